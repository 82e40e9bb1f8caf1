#pragma once
// The one reading of the store's fixed text fields and of a key record (KeyOperateInfo):
// a field ends at its first zero byte or at its end; numbers are read as C's atoi reads
// them (leading blanks, a sign, leading digits, 0 when there are none), clamped to int.

#include "sdk/ZeblinSdkXml.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace KeyRecord {

// A number read from a text as atoi does; values beyond the int range are clamped.
int toNumber(const QByteArray &text);

template<size_t N>
QByteArray text(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

template<size_t N>
int number(const char (&field)[N])
{
    return toNumber(text(field));
}

template<size_t N>
QString utf8(const char (&field)[N])
{
    return QString::fromUtf8(text(field));
}

// The two numbers of a text "a,b" split at its first comma, each read as toNumber reads it;
// without a comma the second is 0. Nothing past the text is read.
void numberPair(const QByteArray &text, int *first, int *second);

// The fields of a key record.
inline bool isPresent(const KeyOperateInfo &info) { return number(info.present) != -1; }
inline int type(const KeyOperateInfo &info) { return number(info.type); }
inline int value1(const KeyOperateInfo &info) { return number(info.value1); }
inline int value2(const KeyOperateInfo &info) { return number(info.value2); }
inline int dataNumber(const KeyOperateInfo &info) { return number(info.data); }
inline QString dataText(const KeyOperateInfo &info) { return utf8(info.data); }

// Zeroes the record and writes "-1" into every field the store may leave unwritten
// (present, type, value1, value2, data), so a missing key reads as no record.
void preset(KeyOperateInfo *info);

} // namespace KeyRecord
