#pragma once
// The rules of an advanced-key record (SeniorKeyInfo) shared by the advanced-key editor,
// its widgets and the list rows: kinds, the limit, numbering and naming of a new record,
// its defaults, the two key-text forms and how a key text is shown.

#include "sdk/ZeblinSdkXml.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The kind of a record; also the second argument of the store calls.
enum SeniorKeyType : int32_t {
    SeniorKeyDks = 1,
    SeniorKeyMt = 2,
    SeniorKeyTgl = 3,
};

namespace SeniorKeyRecord {

// The most records the store holds, over all kinds together.
constexpr int maxSeniorKeys = 40;

// Bit n of a combination's mask stands for the modifier with usage 224 + n.
enum ModifierMask : int {
    ModLeftCtrl = 1,
    ModLeftShift = 2,
    ModLeftAlt = 4,
    ModLeftWin = 8,
    ModRightCtrl = 16,
    ModRightShift = 32,
    ModRightAlt = 64,
    ModRightWin = 128,
};

// The names of mask bits 0 to 7 ("L_CTRL" ... "R_WIN").
const QStringList &modifierNames();

// The name prefix of a kind ("DKS", "MT", "TGL"); empty for other values.
QString prefix(int type);

// The records by id, as the store holds them; of two records with one id the later one.
using RecordMap = QMap<int, SeniorKeyInfo>;

// The id of the next new record: the largest id of `records` plus 1, 1 when there are none.
int nextId(const RecordMap &records);
// The kind's prefix followed by the id in decimal ("DKS1", "MT2").
QString recordName(int type, int id);
// A new record of that kind and id with its name and the defaults: no keys, an empty grid,
// trigger points 15, 36, 36, 15, a hold of 10 ms, tglKeySet 0; every other byte 0.
SeniorKeyInfo newRecord(int type, int id);

// The key text of a single key ("4") and of a combination ("3,4").
QByteArray singleKeyText(int keyCode);
QByteArray combinationKeyText(int mask, int keyCode);
// Copies a key text (cut to 15 bytes) into slot 0..3 of the record; other slots are ignored.
void setKeyText(SeniorKeyInfo *record, int slot, const QByteArray &text);
// The key text of slot 0..3, read up to its end; empty for other slots.
QByteArray keyText(const SeniorKeyInfo &record, int slot);

// What a key slot shows: for "mask,code" the names of mask bits 0 to 7 in bit order, then
// the code's label when the map holds it, joined with "+"; for a plain code its label. Empty
// when nothing is known.
QString keyTextToDisplayName(const QByteArray &keyText, const QMap<int, QString> &keyNames);

// The records of a store answer by id, each name and key text ending within its field; of
// two records with one id the later one.
RecordMap recordsById(const std::vector<SeniorKeyInfo> &list);
// Every record of the store file by id. False (and an empty map) when the file cannot be
// read. Name and key texts of each record end within their fields.
bool loadAll(const char *path, RecordMap *records);

} // namespace SeniorKeyRecord
