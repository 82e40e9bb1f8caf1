#include "MacroKeyBinding.h"

#include "app/keyfunction/BoundMacroCopy.h"

#include <vector>

void MacroKeyBinding::load(const KeyFunctionStore &store, const QByteArray &macroXmlPath, int keyDec)
{
    m_store = store;
    m_macroXmlPath = macroXmlPath;
    m_playMode = PlayOnce;
    m_playCount = 1;
    m_macroIndex = 0;
    m_bound = false;

    m_macros.clear();
    std::vector<IndexNamePair> list;
    CZeblinXML_SelectMacroAllNodes(m_macroXmlPath.constData(), &list);
    for (const IndexNamePair &m : list)
        m_macros.append({KeyRecord::toNumber(QByteArray::fromStdString(m.index)), QString::fromStdString(m.name)});

    KeyOperateInfo info;
    if (keyDec == -1 || !m_store.read(keyDec, &info) || KeyRecord::type(info) != KeyFunctionType::Macro)
        return;
    m_playMode = modeFrom(KeyRecord::value2(info));
    m_playCount = m_playMode == PlayCount ? KeyRecord::value1(info) : 1;
    m_macroIndex = KeyRecord::dataNumber(info);
    m_bound = true;
}

int MacroKeyBinding::shownEntry() const
{
    for (int i = 0; i < m_macros.size(); ++i) {
        if (m_macros[i].index == m_macroIndex)
            return i;
    }
    return -1;
}

void MacroKeyBinding::pickEntry(int entry)
{
    if (entry >= 0 && entry < m_macros.size())
        m_macroIndex = m_macros[entry].index;
}

MacroKeyBinding::Result MacroKeyBinding::prepareSave(PlayMode mode, int count, Binding *out)
{
    if (m_macros.isEmpty() || m_macroIndex == 0)
        return Result::NoMacro;
    m_playMode = mode;
    m_playCount = mode == PlayCount ? count : 1;
    *out = {m_playCount, m_playMode, m_macroIndex};

    // Counted before the key's own record is replaced: a key that already plays this
    // macro counts itself, and the copy stays as it is.
    if (BoundMacroCopy::carriers(m_store, QByteArray::number(m_macroIndex)) < 1
        && !BoundMacroCopy::make(m_store, m_macroXmlPath.constData(), m_macroIndex))
        return Result::StoreFailed;
    return Result::Ready;
}

int MacroKeyBinding::countFrom(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= MinCount && value <= MaxCount ? value : 0;
}

MacroKeyBinding::PlayMode MacroKeyBinding::modeFrom(int value)
{
    return value >= PlayOnce && value <= PlayWhileHeld ? PlayMode(value) : PlayOnce;
}
