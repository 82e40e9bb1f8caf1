#include "app/keys/KeyTables.h"

#include "app/DDataManager.h"
#include "platform/ZeblinLog.h"

#include <QFile>
#include <QHash>

namespace {

const SoftKeyTable &emptyTable()
{
    static const SoftKeyTable table;
    return table;
}

KeyTables &currentTables()
{
    static KeyTables tables;
    return tables;
}

bool g_currentSet = false;

} // namespace

KeyTables KeyTables::ofLayout(int layoutId)
{
    // Read once per layout: every keyboard of a layout shares its table.
    static QHash<int, KeyTables> read;
    const auto found = read.constFind(layoutId);
    if (found != read.constEnd())
        return found.value();
    KeyTables tables;
    QFile file(SoftKeyTables::resourcePath(layoutId));
    auto table = std::make_shared<SoftKeyTable>();
    if (file.open(QIODevice::ReadOnly) && SoftKeyTables::parse(file.readAll(), table.get())) {
        tables.m_table = std::move(table);
        tables.m_layoutId = layoutId;
    } else {
        qCDebug(zeblinLog, "------------------------ Softkeyboard loadKeyboardInfo => fp == NULL -------------------------");
    }
    read.insert(layoutId, tables);
    return tables;
}

KeyTables KeyTables::ofModel(const QString &modelName)
{
    return ofLayout(DDataManager::getInstance()->getSoftKeyboardLayoutId(modelName));
}

KeyTables KeyTables::current()
{
    if (!g_currentSet)
        setCurrent(ofModel(QString()));
    return currentTables();
}

void KeyTables::setCurrent(const KeyTables &tables)
{
    currentTables() = tables;
    g_currentSet = true;
}

const QList<SoftKeyEntry> &KeyTables::keys() const
{
    return (m_table ? *m_table : emptyTable()).keys;
}

const QMap<int, QString> &KeyTables::names() const
{
    return (m_table ? *m_table : emptyTable()).keyNames;
}

const QMap<int, int> &KeyTables::virtualKeys() const
{
    return (m_table ? *m_table : emptyTable()).virtualKeys;
}
