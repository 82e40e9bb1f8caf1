#pragma once
// The key table of the on-screen keyboard (":/images/configDir/softKeyInfoNormalUS.config"):
// a JSON text whose rows 1 to 6 place the keys of a 1000 x 245 keyboard, each with its key
// code ("Dec"), its Windows virtual-key code ("qtDec") and its legend. Reading it also
// gives the program's two key maps: key code to key name, and virtual-key code to key code.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

struct SoftKeyEntry
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int keyDec = 0;
    int virtualKey = 0;
    QString caption;
};

struct SoftKeyTable
{
    QList<SoftKeyEntry> keys;      // rows 1..6 in reading order
    QMap<int, QString> keyNames;   // key code to caption, with -10 "Fn"
    QMap<int, int> virtualKeys;    // virtual-key code to key code
};

namespace SoftKeyTables {

constexpr int UsLayoutId = 31;
constexpr int FnKeyCode = -10;

// The resource of a layout id: 31 the US table, any other "softKeyInfoNormal_<id>.config".
QString resourcePath(int layoutId);

// Reads a table text; false when it is not a JSON object. A key object lacking one of the
// members read is skipped; a missing row is skipped. Captions go through the translator
// (context "QObject") for the Chinese and Korean keys.
bool parse(const QByteArray &text, SoftKeyTable *table);

} // namespace SoftKeyTables
