// Store speed on a full store: 3 layer files of 10 profiles with 132 keys each, a macro file
// of 10 macros of 40 events, 40 advanced keys. Prints the median and 95th percentile of
// single calls, read and write, in milliseconds.

#include "BenchTiming.h"
#include "ZeblinSdkXml.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QByteArray num(int n)
{
    return QByteArray::number(n);
}

MacroEventItem macroEvent(int mark, bool down)
{
    MacroEventItem e;
    std::memset(&e, 0, sizeof e);
    std::snprintf(e.mark, sizeof e.mark, "%d", mark);
    std::snprintf(e.delay, sizeof e.delay, "%d", 10 + mark);
    std::strcpy(e.type, "key");
    std::snprintf(e.keyCode, sizeof e.keyCode, "%d", 4 + mark);
    std::strcpy(e.codeName, "A");
    std::strcpy(e.operateExplain, down ? "down" : "up");
    return e;
}

void fillProfileFile(const QByteArray &path)
{
    const char *p = path.constData();
    CZeblinXML_CreateXMLFile(p);
    for (int profile = 1; profile <= 10; ++profile) {
        const QByteArray idx = num(profile);
        CZeblinXML_CreateProFileXmlParentNode(p, idx.constData(), ("Profile" + idx).constData(), 0);
        for (int target = 0; target < 3; ++target)
            CZeblinXML_AddProFileLightInfoItem(p, idx.constData(), colorInfoData{target, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
        for (int node = 0; node < 5; ++node)
            CZeblinXML_AddProFileCustomLightNode(p, idx.constData(), num(node).constData(), "Custom", node < 2 ? "Using" : "UnUsing",
                                                 node < 2 ? node : -1);
        for (int i = 0; i < 34; ++i) {
            CustomLightItem item;
            std::memset(&item, 0, sizeof item);
            std::snprintf(item.keyCode, sizeof item.keyCode, "%d", 4 + i);
            std::strcpy(item.codeName, "K");
            item.indexX = 2 + i / 12;
            item.indexY = i % 12;
            item.colorB = 255;
            item.transparentNum = 128;
            CZeblinXML_AddProFileCustomLightDataInfo(p, idx.constData(), "0", item);
        }
        CZeblinXML_AddProFileFunctionInfo(p, idx.constData(), "0", "0", "0", "0");
        CZeblinXML_SetProFileIntoSleepTimeInfo(p, idx.constData(), 600, 30);
        for (int key = 0; key < 132; ++key) {
            const QByteArray code = num(key < 120 ? 4 + key : 800 + key);
            CZeblinXML_AddProFileMacroWithKeyInfoItem(p, idx.constData(), code.constData(), "Key", key % 3 ? "0" : "1",
                                                      "1", "1", num(key % 10 + 1).constData());
        }
        std::vector<MacroEventItem> events;
        for (int i = 0; i < 20; ++i) {
            events.push_back(macroEvent(i, true));
            events.push_back(macroEvent(i, false));
        }
        CZeblinXML_AddProFileBindMacroItem(p, idx.constData(), events, "1", "Macro1");
    }
    CZeblinXML_ModifyXMLFileProfileIndex(p, 1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray layers[3] = {QFile::encodeName(dir.filePath("appProfile_Default.xml")),
                                  QFile::encodeName(dir.filePath("appProfile_FN.xml")),
                                  QFile::encodeName(dir.filePath("appProfile_Magnetic.xml"))};
    const QByteArray macroPath = QFile::encodeName(dir.filePath("appMacro.xml"));
    const QByteArray seniorPath = QFile::encodeName(dir.filePath("SeniorKeyConfig.xml"));
    const char *def = layers[0].constData();
    const char *mac = macroPath.constData();
    const char *sen = seniorPath.constData();

    for (const QByteArray &layer : layers)
        fillProfileFile(layer);
    CZeblinXML_CreateXMLFile(mac);
    for (int m = 1; m <= 10; ++m) {
        CZeblinXML_CreateMacroXmlParentNode(mac, num(m).constData(), ("Macro" + num(m)).constData());
        std::vector<MacroEventItem> events;
        for (int i = 0; i < 20; ++i) {
            events.push_back(macroEvent(i, true));
            events.push_back(macroEvent(i, false));
        }
        CZeblinXML_AddKeyOrMouseEventItem(mac, events, num(m).constData());
    }
    CZeblinXML_SeniorKey_CreateXMLFile(sen);
    CZeblinXML_SeniorKey_CreateProFileXmlParentNode(sen);
    for (int id = 1; id <= 40; ++id) {
        SeniorKeyInfo k;
        std::memset(&k, 0, sizeof k);
        k.id = id;
        k.type = 1 + id % 3;
        std::snprintf(k.name, sizeof k.name, "DKS%d", id);
        std::strcpy(k.key[0], "4");
        k.stroke[0] = 15;
        k.holdMs = 10;
        CZeblinXML_SeniorKey_AddInfoItem(sen, k.type, k);
    }
    std::printf("file sizes: profile layer %lld bytes, macros %lld bytes, advanced keys %lld bytes\n",
                QFile(QFile::decodeName(layers[0])).size(), QFile(macroPath).size(), QFile(seniorPath).size());

    std::printf("\nreads (cached documents)\n");
    Bench::report("SelectProFileKeyOperateInfo", 5000, 0, [&](int i) {
        KeyOperateInfo info;
        std::strcpy(info.present, "-1");
        CZeblinXML_SelectProFileKeyOperateInfo(layers[i % 3].constData(), num(1 + i % 10).constData(),
                                               num(4 + i % 120).constData(), &info);
    });
    Bench::report("ProFileKeyInfoSelectAll (132 keys)", 2000, 0, [&](int i) {
        std::vector<std::string> codes;
        CZeblinXML_ProFileKeyInfoSelectAll(def, num(1 + i % 10).constData(), &codes);
    });
    Bench::report("GetProFileValueNum", 2000, 0, [&](int i) { CZeblinXML_GetProFileValueNum(def, num(1 + i % 10).constData(), "1", "3"); });
    Bench::report("SelectProfileColorDataInfo", 5000, 0, [&](int i) {
        colorInfoData rec;
        CZeblinXML_SelectProfileColorDataInfo(def, num(1 + i % 10).constData(), 0, 2, &rec);
    });
    Bench::report("ProFileCustomLightInfoSelectAll (34 items)", 2000, 0, [&](int i) {
        std::vector<CustomLightItem> items;
        CZeblinXML_ProFileCustomLightInfoSelectAll(def, num(1 + i % 10).constData(), "0", &items);
    });
    Bench::report("SelectProFileAllNodes", 2000, 0, [&](int) {
        std::vector<IndexNamePair> list;
        CZeblinXML_SelectProFileAllNodes(def, &list);
    });
    Bench::report("GetCreateXMLFileProfileIndex", 5000, 0, [&](int i) { CZeblinXML_GetCreateXMLFileProfileIndex(layers[i % 3].constData()); });
    Bench::report("SelectAllKeyOrMouseEvent (40 events)", 2000, 0, [&](int i) {
        std::vector<MacroEventItem> list;
        CZeblinXML_SelectAllKeyOrMouseEvent(mac, num(1 + i % 10).constData(), &list);
    });
    Bench::report("SelectMacroAllNodes", 2000, 0, [&](int) {
        std::vector<IndexNamePair> list;
        CZeblinXML_SelectMacroAllNodes(mac, &list);
    });
    Bench::report("SeniorKey_SelectAllInfoItem (40 records)", 2000, 0, [&](int) {
        std::vector<SeniorKeyInfo> list;
        CZeblinXML_SeniorKey_SelectAllInfoItem(sen, &list);
    });

    std::printf("\nwrites (whole file rewritten through a save file, fsync included)\n");
    Bench::report("AddProFileMacroWithKeyInfoItem", 200, 0, [&](int i) {
        CZeblinXML_AddProFileMacroWithKeyInfoItem(def, num(1 + i % 10).constData(), "20", "Q", "0", "1", "1",
                                                  num(i).constData());
    });
    Bench::report("DeleteProFileMacroWithKeyInfoItem + Add", 100, 0, [&](int i) {
        CZeblinXML_DeleteProFileMacroWithKeyInfoItem(def, "1", "21", "R");
        CZeblinXML_AddProFileMacroWithKeyInfoItem(def, "1", "21", "R", "6", "1", "1", num(i).constData());
    });
    Bench::report("ModifyProFileLightInfoItem", 200, 0, [&](int i) {
        CZeblinXML_ModifyProFileLightInfoItem(def, "1", 0, 2, colorInfoData{0, 2, 3, 3, i % 256, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    });
    Bench::report("UpdateEventItem", 200, 0, [&](int i) {
        MacroEventItem e = macroEvent(3, true);
        std::snprintf(e.delay, sizeof e.delay, "%d", i);
        CZeblinXML_UpdateEventItem(mac, "5", "3", 0, e);
    });
    Bench::report("SeniorKey_ModifyInfoItem", 200, 0, [&](int i) {
        SeniorKeyInfo k;
        std::memset(&k, 0, sizeof k);
        k.id = 7;
        k.type = 2;
        std::strcpy(k.name, "MT7");
        k.holdMs = 10 * (1 + i % 100);
        CZeblinXML_SeniorKey_ModifyInfoItem(sen, 2, k);
    });

    std::printf("\ncold read (file changed on disk, parsed again)\n");
    // Each round replaces the file as another process would (same bytes, new inode), so the
    // call parses it again.
    const QString fnFile = QFile::decodeName(layers[1]);
    QFile source(fnFile);
    source.open(QIODevice::ReadOnly);
    const QByteArray fnBytes = source.readAll();
    source.close();
    std::vector<double> parse;
    for (int i = 0; i < 50; ++i) {
        QFile::remove(fnFile);
        QFile out(fnFile);
        out.open(QIODevice::WriteOnly);
        out.write(fnBytes);
        out.close();
        const auto start = Clock::now();
        CZeblinXML_GetCreateXMLFileProfileIndex(layers[1].constData());
        parse.push_back(msSince(start));
    }
    Bench::report("GetCreateXMLFileProfileIndex after a change", parse);
    return 0;
}
