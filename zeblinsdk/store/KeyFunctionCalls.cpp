// Key functions, bound macro copies and keyboard settings of a profile.

#include "StoreCalls.h"

#include <cstring>

using namespace zeblin::store;

namespace zeblin::store {

EventRecord eventFromItem(const MacroEventItem &item)
{
    EventRecord e;
    e.mark = latin1Field(item.mark);
    e.delay = latin1Field(item.delay);
    e.type = latin1Field(item.type);
    e.keyCode = latin1Field(item.keyCode);
    e.codeName = fitUtf8(utf8Field(item.codeName), width::codeName);
    e.operateExplain = latin1Field(item.operateExplain);
    return e;
}

MacroEventItem itemFromEvent(const EventRecord &event)
{
    MacroEventItem item;
    setLatin1(item.mark, event.mark);
    setLatin1(item.delay, event.delay);
    setLatin1(item.type, event.type);
    setLatin1(item.keyCode, event.keyCode);
    setUtf8(item.codeName, event.codeName);
    setLatin1(item.operateExplain, event.operateExplain);
    return item;
}

void appendEvents(const QVector<EventRecord> &events, std::vector<MacroEventItem> *list)
{
    list->reserve(list->size() + std::size_t(events.size()));
    for (const EventRecord &e : events)
        list->push_back(itemFromEvent(e));
}

} // namespace zeblin::store

ZeblinBool CZeblinXML_SelectProFileKeyOperateInfo(const char *path, const char *index, const char *keyDec,
                                                  KeyOperateInfo *info)
{
    if (!info)
        return 0;
    const QString code = fromLatin1Arg(keyDec);
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        const KeyRecord *k = p.findKey(code);
        if (!k)
            return ZeblinBool(0);
        setLatin1(info->present, QStringLiteral("1"));
        setLatin1(info->type, k->type);
        setLatin1(info->value1, k->value1);
        setLatin1(info->value2, k->value2);
        setUtf8(info->data, k->data);
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *index, const char *keyDec,
                                                     const char *keyName, const char *type, const char *value1,
                                                     const char *value2, const char *data)
{
    KeyRecord record;
    record.code = fromLatin1Arg(keyDec, width::keyCode);
    record.name = fromUtf8Arg(keyName, width::keyName);
    record.type = fromLatin1Arg(type, width::number);
    record.value1 = fromLatin1Arg(value1, width::number);
    record.value2 = fromLatin1Arg(value2, width::number);
    record.data = fromUtf8Arg(data, width::data);
    if (record.code.isEmpty())
        return 0;
    return editProfile(path, index, [&](Profile &p) {
        if (KeyRecord *k = p.findKey(record.code))
            *k = record;
        else
            p.keys.push_back(record);
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *index, const char *keyDec,
                                                        const char *keyName)
{
    (void)keyName; // records are matched by key code alone
    const QString code = fromLatin1Arg(keyDec);
    return editProfile(path, index, [&](Profile &p) {
        return eraseFirst(p.keys, [&](const KeyRecord &k) { return k.code == code; }) ? Edit::Changed
                                                                                        : Edit::Unchanged;
    });
}

ZeblinBool CZeblinXML_ProFileKeyInfoSelectAll(const char *path, const char *index, std::vector<std::string> *keyCodes)
{
    if (!keyCodes)
        return 0;
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        for (const KeyRecord &k : p.keys)
            keyCodes->push_back(k.code.toStdString());
        return ZeblinBool(1);
    });
}

int CZeblinXML_GetProFileValueNum(const char *path, const char *index, const char *type, const char *data)
{
    const QString t = fromLatin1Arg(type);
    const QString d = fromUtf8Arg(data);
    return readProfile(path, index, 0, [&](const Profile &p) {
        int count = 0;
        for (const KeyRecord &k : p.keys)
            count += k.type == t && k.data == d;
        return count;
    });
}

ZeblinBool CZeblinXML_AddProFileBindMacroItem(const char *path, const char *index,
                                              const std::vector<MacroEventItem> &events, const char *macroIndex,
                                              const char *name)
{
    MacroNode node;
    node.index = fromLatin1Arg(macroIndex, width::macroIndex);
    node.name = fromUtf8Arg(name, width::macroName);
    node.events.reserve(int(events.size()));
    for (const MacroEventItem &e : events)
        node.events.append(eventFromItem(e));
    return editProfile(path, index, [&](Profile &p) {
        if (MacroNode *old = p.findBound(node.index))
            *old = node;
        else
            p.boundMacros.push_back(node);
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_DeleteProFileBindMacroNode(const char *path, const char *index, const char *macroIndex,
                                                 const char *name)
{
    (void)name; // a profile holds one copy per macro index
    const QString key = fromLatin1Arg(macroIndex);
    return editProfile(path, index, [&](Profile &p) {
        return eraseFirst(p.boundMacros, [&](const MacroNode &m) { return m.index == key; }) ? Edit::Changed
                                                                                              : Edit::Unchanged;
    });
}

ZeblinBool CZeblinXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *index, const char *macroIndex,
                                                       const char *name, std::vector<MacroEventItem> *events)
{
    if (!events)
        return 0;
    const QString key = fromLatin1Arg(macroIndex);
    const QString wanted = fromUtf8Arg(name);
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        for (const MacroNode &m : p.boundMacros) {
            if (m.index == key && (wanted.isEmpty() || m.name == wanted)) {
                appendEvents(m.events, events);
                return ZeblinBool(1);
            }
        }
        return ZeblinBool(0);
    });
}

ZeblinBool CZeblinXML_AddProFileFunctionInfo(const char *path, const char *index, const char *altTab,
                                             const char *altF4, const char *shiftTab, const char *win)
{
    const std::array<QString, 4> flags{fromLatin1Arg(altTab, width::number), fromLatin1Arg(altF4, width::number),
                                       fromLatin1Arg(shiftTab, width::number), fromLatin1Arg(win, width::number)};
    return editProfile(path, index, [&](Profile &p) {
        if (p.hasFunction && p.functionFlags == flags)
            return Edit::Unchanged;
        p.hasFunction = true;
        p.functionFlags = flags;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_GetProFileFunctionInfo(const char *path, const char *index, char (*flags)[8])
{
    if (!flags)
        return 0;
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        if (!p.hasFunction)
            return ZeblinBool(0);
        for (std::size_t i = 0; i < 4; ++i)
            copyLatin1(flags[i], 8, p.functionFlags[i]);
        return ZeblinBool(1);
    });
}

ZeblinBool CZeblinXML_SetProFileIntoSleepTimeInfo(const char *path, const char *index, int lightSeconds,
                                                  int keyboardMinutes)
{
    return editProfile(path, index, [&](Profile &p) {
        if (p.hasSleep && p.lightSleepSeconds == lightSeconds && p.keyboardSleepMinutes == keyboardMinutes)
            return Edit::Unchanged;
        p.hasSleep = true;
        p.lightSleepSeconds = lightSeconds;
        p.keyboardSleepMinutes = keyboardMinutes;
        return Edit::Changed;
    });
}

ZeblinBool CZeblinXML_GetProFileIntoSleepTimeInfo(const char *path, const char *index, int *times)
{
    if (!times)
        return 0;
    return readProfile(path, index, ZeblinBool(0), [&](const Profile &p) {
        if (!p.hasSleep)
            return ZeblinBool(0);
        times[0] = p.lightSleepSeconds;
        times[1] = p.keyboardSleepMinutes;
        return ZeblinBool(1);
    });
}
