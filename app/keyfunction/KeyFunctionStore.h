#pragma once
// The stored function of one key on one layer of one profile (KeyOperateInfo in the store),
// the one way it is read and the one way a key-function page replaces it.
//
//   KeyFunctionStore store = KeyFunctionStore::currentLayer();   // when a page is loaded
//   KeyOperateInfo info;
//   if (store.read(keyDec, &info) && KeyRecord::type(info) == KeyFunctionType::Macro) ...
//   if (!store.write(keyDec, keyName, KeyFunctionType::Macro, 1, 1, "3"))   // delete, then add
//       ...the store refused it: tell the user, the old record may stay
//
// Nothing here sends anything to the keyboard; the on-board download does that.

#include <QByteArray>
#include <QString>

#include "app/keyfunction/KeyFunctionType.h"
#include "app/keyfunction/KeyRecord.h"
#include "sdk/ZeblinSdkXml.h"

// Where a page reads and writes its key's record: a store file and a profile index.
class KeyFunctionStore
{
public:
    static constexpr int PathBufferSize = 256;

    // The current layer's profile file and the current profile index (CurrentProfile).
    static KeyFunctionStore currentLayer();
    // The heavy-press file of a two-level board; its index is always "1".
    static KeyFunctionStore heavyPress();
    KeyFunctionStore(const char *path, int profileIndex);

    const char *path() const { return m_path.constData(); }
    QByteArray profileIndex() const { return m_profileIndex; }

    // Presets "-1" in present (and in type when alsoType is set), reads the key's record and
    // tells whether the key has one. The one reading of a key's record: the pages, the
    // on-board download and the PC-side key functions all read through it.
    bool read(int keyDec, KeyOperateInfo *info, bool alsoType = false) const;
    // Replaces the key's record: removes any record of the key, then adds the new one.
    // True when the store took both steps (a full disk or a missing profile fails).
    bool write(int keyDec, const QString &keyName, int type, int value1, int value2,
               const QByteArray &data) const;
    // Returns the key to its default function; true when the store took it (also when the
    // key had no record).
    bool remove(int keyDec, const QString &keyName) const;

private:
    QByteArray m_path;
    QByteArray m_profileIndex;
};
