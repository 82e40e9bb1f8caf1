#include "StoreText.h"

#include <cstring>

namespace zeblin::store {

namespace {

bool xmlAllowed(ushort c)
{
    return c >= 0x20 ? (c != 0xFFFE && c != 0xFFFF) : (c == 0x09 || c == 0x0A || c == 0x0D);
}

} // namespace

QString xmlSafe(const QString &text)
{
    const int n = text.size();
    const QChar *d = text.constData();
    bool clean = true;
    for (int i = 0; i < n && clean; ++i) {
        const QChar c = d[i];
        if (c.isHighSurrogate())
            clean = i + 1 < n && d[i + 1].isLowSurrogate() && (++i, true);
        else
            clean = !c.isLowSurrogate() && xmlAllowed(c.unicode());
    }
    if (clean)
        return text;
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QChar c = d[i];
        if (c.isHighSurrogate()) {
            if (i + 1 < n && d[i + 1].isLowSurrogate()) {
                out.append(c);
                out.append(d[++i]);
            }
        } else if (!c.isLowSurrogate() && xmlAllowed(c.unicode())) {
            out.append(c);
        }
    }
    return out;
}

QString fromUtf8Arg(const char *text)
{
    return text ? xmlSafe(QString::fromUtf8(text)) : QString();
}

QString fromLatin1Arg(const char *text)
{
    return text ? xmlSafe(QString::fromLatin1(text)) : QString();
}

QString fromUtf8Arg(const char *text, int maxBytes)
{
    return fitUtf8(fromUtf8Arg(text), maxBytes);
}

QString fromLatin1Arg(const char *text, int maxBytes)
{
    return fitLatin1(fromLatin1Arg(text), maxBytes);
}

QString fromUtf8Field(const char *field, std::size_t size)
{
    return xmlSafe(QString::fromUtf8(field, int(strnlen(field, size))));
}

QString fromLatin1Field(const char *field, std::size_t size)
{
    return xmlSafe(QString::fromLatin1(field, int(strnlen(field, size))));
}

void copyUtf8(char *field, std::size_t size, const QString &text)
{
    if (!field || size == 0)
        return;
    std::memset(field, 0, size);
    const QByteArray bytes = fitUtf8(text, int(size - 1)).toUtf8();
    std::memcpy(field, bytes.constData(), std::size_t(bytes.size()));
}

void copyLatin1(char *field, std::size_t size, const QString &text)
{
    if (!field || size == 0)
        return;
    std::memset(field, 0, size);
    const QByteArray bytes = text.toLatin1();
    const std::size_t n = std::min(std::size_t(bytes.size()), size - 1);
    std::memcpy(field, bytes.constData(), n);
}

QString fitUtf8(const QString &text, int maxBytes)
{
    if (text.size() * 3 <= maxBytes)
        return text;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return text;
    int n = maxBytes;
    while (n > 0 && (uchar(bytes[n]) & 0xC0) == 0x80)
        --n;
    bytes.truncate(n);
    return QString::fromUtf8(bytes);
}

QString fitLatin1(const QString &text, int maxBytes)
{
    return text.left(maxBytes);
}

bool isCanonicalInt(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok || QString::number(v) != text)
        return false;
    if (value)
        *value = v;
    return true;
}

} // namespace zeblin::store
