#pragma once
// Small helpers shared by the store tests: files in a temporary folder, record builders.

#include "ZeblinSdkXml.h"

#include <QByteArray>
#include <QDir>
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

// Everything the store calls show of a file, as text, for comparing two files.
inline QString dumpStore(const QByteArray &path)
{
    const char *p = path.constData();
    QString out;
    std::vector<SeniorKeyInfo> senior;
    if (CZeblinXML_SeniorKey_SelectAllInfoItem(p, &senior)) {
        for (const SeniorKeyInfo &k : senior)
            out += QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(&k), sizeof k).toHex()) + "\n";
        return out;
    }
    std::vector<IndexNamePair> profiles, macros;
    if (!CZeblinXML_SelectProFileAllNodes(p, &profiles) || !CZeblinXML_SelectMacroAllNodes(p, &macros))
        return QStringLiteral("unreadable");
    out += QString::number(CZeblinXML_GetCreateXMLFileProfileIndex(p)) + "\n";
    for (const IndexNamePair &pair : profiles) {
        const char *idx = pair.index.c_str();
        out += QString::fromStdString("profile " + pair.index + " " + pair.name + "\n");
        std::vector<std::string> codes;
        CZeblinXML_ProFileKeyInfoSelectAll(p, idx, &codes);
        for (const std::string &code : codes) {
            KeyOperateInfo k;
            CZeblinXML_SelectProFileKeyOperateInfo(p, idx, code.c_str(), &k);
            out += QStringLiteral("key %1 %2 %3 %4 %5\n")
                       .arg(QString::fromStdString(code), QString::fromLatin1(k.type), QString::fromLatin1(k.value1),
                            QString::fromLatin1(k.value2), QString::fromUtf8(k.data));
        }
        for (int target = 0; target < 3; ++target) {
            const int mode = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(p, idx, target);
            colorInfoData rec{};
            CZeblinXML_SelectProfileColorDataInfo(p, idx, target, mode, &rec);
            out += QStringLiteral("light %1 %2 %3\n").arg(target).arg(mode).arg(
                QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(&rec), sizeof rec).toHex()));
        }
        std::vector<CustomLightNode> nodes;
        CZeblinXML_SelectProFileCustomLightAllNodes(p, idx, &nodes);
        for (const CustomLightNode &n : nodes) {
            std::vector<CustomLightItem> items;
            CZeblinXML_ProFileCustomLightInfoSelectAll(p, idx, n.index, &items);
            out += QStringLiteral("custom %1 %2 %3 %4 %5\n")
                       .arg(QString::fromUtf8(n.index), QString::fromUtf8(n.name), QString::fromUtf8(n.isUsing))
                       .arg(n.usingFlagIndex)
                       .arg(int(items.size()));
        }
        char flags[4][8] = {"-", "-", "-", "-"};
        int times[2] = {-1, -1};
        CZeblinXML_GetProFileFunctionInfo(p, idx, flags);
        CZeblinXML_GetProFileIntoSleepTimeInfo(p, idx, times);
        out += QStringLiteral("settings %1%2%3%4 %5 %6\n").arg(flags[0], flags[1], flags[2], flags[3]).arg(times[0]).arg(times[1]);
    }
    for (const IndexNamePair &pair : macros) {
        std::vector<MacroEventItem> events;
        CZeblinXML_SelectAllKeyOrMouseEvent(p, pair.index.c_str(), &events);
        out += QString::fromStdString("macro " + pair.index + " " + pair.name + " ") + QString::number(int(events.size())) + "\n";
        for (const MacroEventItem &e : events)
            out += QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(&e), sizeof e).toHex()) + "\n";
    }
    return out;
}

// Every store file in `dir` reads back from the disk as the store showed it: what the
// cache holds was written, whole.
inline void verifyFilesOnDisk(const QTemporaryDir &dir)
{
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.xml")}, QDir::Files);
    for (const QString &name : files) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const QString cached = dumpStore(path);
        if (cached == QLatin1String("unreadable"))
            continue;
        const QByteArray copy = QFile::encodeName(dir.filePath(QStringLiteral("verify.copy")));
        QFile::remove(QFile::decodeName(copy));
        QVERIFY(QFile::copy(QFile::decodeName(path), QFile::decodeName(copy)));
        QCOMPARE(dumpStore(copy), cached);
    }
}

} // namespace storetest
