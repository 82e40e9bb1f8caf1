#pragma once
// Reading the fixed text fields of the store's records: a field ends at its first zero
// byte or at its end; numbers are read as C atoi reads them.

#include "names/KeyFunctionNames.h"

#include <QByteArray>

#include <cstddef>

namespace RecordFields {

template<size_t N>
QByteArray text(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

template<size_t N>
int number(const char (&field)[N])
{
    return KeyFunctionNames::toNumber(text(field));
}

} // namespace RecordFields
