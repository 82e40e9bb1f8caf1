#pragma once
// The limits of a key's text: at most 5,000 UTF-16 units, and at most 5,119 bytes of UTF-8
// so that the text fits the record's 5,120-byte data field whole. What is cut is always whole
// characters (a surrogate pair goes or stays as one).

#include <QString>

namespace KeyTextLimit {

constexpr int MaxUnits = 5000;
constexpr int MaxBytes = 5119;

// The units to take out of `text` so that it keeps to both limits, given the cursor after
// an edit: the units just before the cursor (what was just typed or pasted beyond the
// limit), or, when those are not enough, the tail behind the longest prefix that fits.
// `count` is 0 when the text fits.
struct Cut
{
    int from = 0;
    int count = 0;
};
Cut overflow(const QString &text, int cursor);

// The UTF-8 size of `text`; a lone surrogate counts three bytes, never less than it is encoded to.
int utf8Bytes(const QString &text);
// `text` cut to the limits at a character boundary.
QString fitted(const QString &text);

} // namespace KeyTextLimit
