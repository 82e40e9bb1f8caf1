#include "KeyTextLimit.h"

namespace KeyTextLimit {

namespace {

// The UTF-8 size of the character ending at unit `end` (exclusive), and its units.
struct Char
{
    int units;
    int bytes;
};

Char charBefore(const QString &text, int end)
{
    const QChar c = text.at(end - 1);
    if (c.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return {2, 4};
    const ushort u = c.unicode();
    return {1, u < 0x80 ? 1 : u < 0x800 ? 2 : 3};
}

Char charAt(const QString &text, int at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {2, 4};
    const ushort u = c.unicode();
    return {1, u < 0x80 ? 1 : u < 0x800 ? 2 : 3};
}

// Units of the longest prefix of `text` within both limits.
int fittingPrefix(const QString &text)
{
    int units = 0;
    int bytes = 0;
    while (units < text.size()) {
        const Char c = charAt(text, units);
        if (units + c.units > MaxUnits || bytes + c.bytes > MaxBytes)
            break;
        units += c.units;
        bytes += c.bytes;
    }
    return units;
}

} // namespace

int utf8Bytes(const QString &text)
{
    int bytes = 0;
    for (int i = 0; i < text.size();) {
        const Char c = charAt(text, i);
        bytes += c.bytes;
        i += c.units;
    }
    return bytes;
}

Cut overflow(const QString &text, int cursor)
{
    const int units = text.size();
    const int bytes = units <= MaxBytes / 3 ? units * 3 : utf8Bytes(text); // short texts fit whatever they hold
    if (units <= MaxUnits && bytes <= MaxBytes)
        return {};

    cursor = qBound(0, cursor, units);
    int from = cursor;
    int keptUnits = units;
    int keptBytes = bytes;
    while (from > 0 && (keptUnits > MaxUnits || keptBytes > MaxBytes)) {
        const Char c = charBefore(text, from);
        from -= c.units;
        keptUnits -= c.units;
        keptBytes -= c.bytes;
    }
    if (keptUnits <= MaxUnits && keptBytes <= MaxBytes)
        return {from, cursor - from};
    const int prefix = fittingPrefix(text);
    return {prefix, units - prefix};
}

QString fitted(const QString &text)
{
    return text.left(fittingPrefix(text));
}

} // namespace KeyTextLimit
