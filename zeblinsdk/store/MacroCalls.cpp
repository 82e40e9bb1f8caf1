// The macro file: macros and their events.

#include "StoreCalls.h"

using namespace zeblin::store;

namespace {

template <class F> ZeblinBool editMacro(const char *path, const char *index, F &&fn)
{
    const QString key = fromLatin1Arg(index);
    return editStore(path, [&](StoreDoc &doc) {
        MacroNode *m = doc.findMacro(key);
        return m ? fn(*m) : Edit::Failed;
    });
}

// Position of the event of press `mark` and half (0 the down, 1 the up); -1 when none.
int findEvent(const MacroNode &m, const QString &mark, int half)
{
    const QLatin1String explain(half == 0 ? "down" : "up");
    for (int i = 0; i < m.events.size(); ++i)
        if (m.events[i].mark == mark && m.events[i].operateExplain == explain)
            return i;
    return -1;
}

} // namespace

ZeblinBool CZeblinXML_SelectAllKeyOrMouseEvent(const char *path, const char *index, std::vector<MacroEventItem> *list)
{
    if (!list)
        return 0;
    const QString key = fromLatin1Arg(index);
    return readStore(path, ZeblinBool(0), [&](const StoreDoc &doc) {
        const MacroNode *m = const_cast<StoreDoc &>(doc).findMacro(key);
        if (!m)
            return ZeblinBool(0);
        appendEvents(m->events, list);
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_AddKeyOrMouseEventItem(const char *path, const std::vector<MacroEventItem> &list,
                                             const char *index)
{
    QVector<EventRecord> events;
    events.reserve(int(list.size()));
    for (const MacroEventItem &item : list)
        events.append(eventFromItem(item));
    return editMacro(path, index, [&](MacroNode &m) {
        if (events.isEmpty())
            return Edit::Unchanged;
        m.events += events;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_CreateMacroXmlParentNode(const char *path, const char *index, const char *name)
{
    MacroNode fresh;
    fresh.index = fromLatin1Arg(index, width::macroIndex);
    fresh.name = fromUtf8Arg(name, width::macroName);
    if (fresh.index.isEmpty())
        return 0;
    return editStore(path, [&](StoreDoc &doc) {
        if (doc.findMacro(fresh.index))
            return Edit::Failed;
        doc.macros.push_back(fresh);
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_DeleteMacroNode(const char *path, const char *index)
{
    const QString key = fromLatin1Arg(index);
    return editStore(path, [&](StoreDoc &doc) {
        return eraseFirst(doc.macros, [&](const MacroNode &m) { return m.index == key; }) ? Edit::Changed
                                                                                           : Edit::Failed;
    });
}

ZeblinBool CZeblinXML_ModifyMacroNodeName(const char *path, const char *index, const char *name)
{
    const QString text = fromUtf8Arg(name, width::macroName);
    return editMacro(path, index, [&](MacroNode &m) {
        if (m.name == text)
            return Edit::Unchanged;
        m.name = text;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_DeleteEventItem(const char *path, const char *index, const char *mark)
{
    const QString key = fromLatin1Arg(mark);
    return editMacro(path, index, [&](MacroNode &m) {
        const int before = m.events.size();
        m.events.erase(std::remove_if(m.events.begin(), m.events.end(),
                                      [&](const EventRecord &e) { return e.mark == key; }),
                       m.events.end());
        return m.events.size() == before ? Edit::Failed : Edit::Changed;
    });
}

ZeblinBool CZeblinXML_UpdateEventItem(const char *path, const char *index, const char *mark, int half,
                                      MacroEventItem item)
{
    const QString key = fromLatin1Arg(mark);
    const EventRecord fresh = eventFromItem(item);
    return editMacro(path, index, [&](MacroNode &m) {
        const int at = findEvent(m, key, half);
        if (at < 0)
            return Edit::Failed;
        m.events[at] = fresh;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_MacroEventItemUpOrDownOperate(const char *path, const char *index, const char *mark,
                                                    int direction, int half)
{
    const QString key = fromLatin1Arg(mark);
    return editMacro(path, index, [&](MacroNode &m) {
        const int at = findEvent(m, key, half);
        if (at < 0)
            return Edit::Failed;
        const int to = direction == 1 ? at - 1 : at + 1;
        if (to < 0 || to >= m.events.size())
            return Edit::Unchanged;
        std::swap(m.events[at], m.events[to]);
        return Edit::Changed;
    });
}
