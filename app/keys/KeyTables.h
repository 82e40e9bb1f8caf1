#pragma once
// The key tables of a keyboard layout, read from the layout's on-screen keyboard table
// (SoftKeyTable): key code to key name, virtual-key code to key code, and the keys' places.
// A layout's table is read from its resource once and shared by every copy.
//
// The tables of the keyboard shown are current(): the current keyboard
// (device/CurrentKeyboard) hands them over whenever its model changes; before that (no
// keyboard yet) current() gives those of no model, read on first need. The hooks
// (GlobalHooks) translate the keys they hear with them, and the key names are taken from
// them. On the GUI thread.

#include "app/keys/SoftKeyTable.h"

#include <memory>

class KeyTables
{
public:
    // No keys.
    KeyTables() = default;

    // The tables of a layout id (SoftKeyTables::resourcePath); no keys when its resource
    // is missing or unreadable.
    static KeyTables ofLayout(int layoutId);
    // The tables of a model's layout (DDataManager::getSoftKeyboardLayoutId); an empty name
    // is no model.
    static KeyTables ofModel(const QString &modelName);

    static KeyTables current();
    static void setCurrent(const KeyTables &tables);

    // The layout id read (-1 for no keys).
    int layoutId() const { return m_layoutId; }
    bool isEmpty() const { return !m_table || m_table->keys.isEmpty(); }
    const QList<SoftKeyEntry> &keys() const;
    const QMap<int, QString> &names() const;
    const QMap<int, int> &virtualKeys() const;
    // The key code of a virtual-key code, -1 for one the table does not know.
    int keyCodeOf(int virtualKey) const { return virtualKeys().value(virtualKey, -1); }
    // The name of a key code, empty for one the table does not know.
    QString nameOf(int keyCode) const { return names().value(keyCode); }

private:
    std::shared_ptr<const SoftKeyTable> m_table;
    int m_layoutId = -1;
};
