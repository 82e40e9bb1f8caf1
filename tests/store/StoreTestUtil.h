#pragma once
// Small helpers shared by the store tests: files in a temporary folder, record builders.

#include "ZeblinSdkXml.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace storetest {

inline QByteArray pathIn(const QTemporaryDir &dir, const char *name)
{
    return QFile::encodeName(dir.filePath(QString::fromLatin1(name)));
}

// A profile file holding profile "1" (current) named Profile1, as a keyboard's first
// selection leaves it.
inline QByteArray newProfileFile(const QTemporaryDir &dir, const char *name = "appProfile_Default.xml")
{
    const QByteArray path = pathIn(dir, name);
    if (!CZeblinXML_CreateXMLFile(path.constData()) ||
        !CZeblinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0) ||
        !CZeblinXML_ModifyXMLFileProfileIndex(path.constData(), 1))
        qFatal("could not create a profile file");
    return path;
}

inline QByteArray fileBytes(const QByteArray &path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    QFile f(QFile::decodeName(path));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

inline MacroEventItem macroEvent(const char *mark, const char *delay, const char *type, const char *keyCode,
                            const char *codeName, const char *explain)
{
    MacroEventItem e;
    std::memset(&e, 0, sizeof e);
    std::strncpy(e.mark, mark, sizeof e.mark - 1);
    std::strncpy(e.delay, delay, sizeof e.delay - 1);
    std::strncpy(e.type, type, sizeof e.type - 1);
    std::strncpy(e.keyCode, keyCode, sizeof e.keyCode - 1);
    std::strncpy(e.codeName, codeName, sizeof e.codeName - 1);
    std::strncpy(e.operateExplain, explain, sizeof e.operateExplain - 1);
    return e;
}

inline colorInfoData light(int target, int mode, int r = 255, int g = 0, int b = 0)
{
    return colorInfoData{target, mode, 3, 3, r, g, b, 0, 0, 0, 0, 1, 0, 0};
}

inline CustomLightItem customItem(const char *code, const char *name, int x, int y, int r, int g, int b)
{
    CustomLightItem item;
    std::memset(&item, 0, sizeof item);
    std::strncpy(item.keyCode, code, sizeof item.keyCode - 1);
    std::strncpy(item.codeName, name, sizeof item.codeName - 1);
    item.indexX = x;
    item.indexY = y;
    item.colorR = r;
    item.colorG = g;
    item.colorB = b;
    item.transparentNum = 128;
    return item;
}

// True when `field` holds a NUL within its size and its text is valid UTF-8.
inline bool isTerminatedUtf8(const char *field, std::size_t size)
{
    const std::size_t n = strnlen(field, size);
    if (n == size)
        return false;
    const QByteArray bytes(field, int(n));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace storetest
