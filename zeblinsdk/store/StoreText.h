#pragma once
// Text conversions at the boundary of the store calls: caller texts in, fixed fields out.

#include <QString>

#include <cstddef>

namespace zeblin::store {

// A NUL-terminated caller text (null counts as empty), decoded from UTF-8 or Latin-1.
// Characters that XML 1.0 cannot hold are dropped.
QString fromUtf8Arg(const char *text);
QString fromLatin1Arg(const char *text);
// The same, cut to a stored text's width (see `width` below).
QString fromUtf8Arg(const char *text, int maxBytes);
QString fromLatin1Arg(const char *text, int maxBytes);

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

// The most bytes each stored text may take (terminator excluded): the width of the field it
// is read back into, or a bound of the store's own where no field holds it. Texts are cut to
// these when they come in, and an import refuses anything longer.
namespace width {
constexpr int profileIndex = 7;
constexpr int profileName = 639;
constexpr int keyCode = 15;
constexpr int keyName = 255;
constexpr int number = 7; // type, value1, value2 of a key; Win-lock flags
constexpr int data = 5119;
constexpr int macroIndex = 15;
constexpr int macroName = 255;
constexpr int mark = 63;
constexpr int eventText = 15; // delay, type, keyCode of an event
constexpr int codeName = 63;
constexpr int operateExplain = 63;
constexpr int nodeIndex = 15;
constexpr int nodeName = 63;
constexpr int isUsing = 15;
} // namespace width

// `text` cut to at most `maxBytes` bytes of UTF-8 (or Latin-1) at a character boundary.
QString fitUtf8(const QString &text, int maxBytes);
QString fitLatin1(const QString &text, int maxBytes);

// A decimal integer in canonical form ("7", "-10"; no sign "+", no leading zeros).
bool isCanonicalInt(const QString &text, int *value = nullptr);

} // namespace zeblin::store
