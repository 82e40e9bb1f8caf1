#pragma once
// Text conversions at the boundary of the store calls: caller texts in, fixed fields out.

#include <QString>

#include <cstddef>

namespace zeblin::store {

// A NUL-terminated caller text (null counts as empty), decoded from UTF-8 or Latin-1.
// Characters that XML 1.0 cannot hold are dropped.
QString fromUtf8Arg(const char *text);
QString fromLatin1Arg(const char *text);

// The text of a fixed field of `size` bytes that may lack its terminator.
QString fromUtf8Field(const char *field, std::size_t size);
QString fromLatin1Field(const char *field, std::size_t size);

template <std::size_t N> QString utf8Field(const char (&field)[N]) { return fromUtf8Field(field, N); }
template <std::size_t N> QString latin1Field(const char (&field)[N]) { return fromLatin1Field(field, N); }

// Fills a fixed field: zeroed, then as much of `text` as fits whole characters of the
// field's encoding, always NUL-terminated.
void copyUtf8(char *field, std::size_t size, const QString &text);
void copyLatin1(char *field, std::size_t size, const QString &text);

template <std::size_t N> void setUtf8(char (&field)[N], const QString &text) { copyUtf8(field, N, text); }
template <std::size_t N> void setLatin1(char (&field)[N], const QString &text) { copyLatin1(field, N, text); }

// Drops the characters that XML 1.0 cannot hold (controls other than tab, line feed and
// carriage return, U+FFFE, U+FFFF, unpaired surrogates).
QString xmlSafe(const QString &text);

// A decimal integer in canonical form ("7", "-10"; no sign "+", no leading zeros).
bool isCanonicalInt(const QString &text, int *value = nullptr);

} // namespace zeblin::store
