#pragma once
// Shared by the download tests and the download benchmark: a keyboard's profile folder
// with its three layer files, the advanced-key file, and emulated keyboards behind real
// keyboard links.

#include "CurrentKeyboard.h"
#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "ZeblinSdkXml.h"
#include "download/OnboardDownload.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"
#include "zeblinsdk/emulator/OnboardMemory.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace DownloadTest {

using ZeblinEmu::DevicePtr;
using ZeblinEmu::EmulatorHub;
using ZeblinEmu::Report;

constexpr int kKeyCount = 132;

// The key list of the keyboard view: 132 entries, usage 0 for the placeholders (every
// 11th entry), the others 4, 5, 6, ...
inline QList<int> keyUsages(int count = kKeyCount)
{
    QList<int> keys;
    int usage = 4;
    for (int i = 0; i < count; ++i)
        keys << (i % 11 == 10 ? 0 : usage++);
    return keys;
}

inline MacroEventItem macroEvent(int usage, bool down, int delay)
{
    MacroEventItem e;
    std::memset(&e, 0, sizeof e);
    qsnprintf(e.mark, sizeof e.mark, "%d", usage);
    qsnprintf(e.delay, sizeof e.delay, "%d", delay);
    qstrcpy(e.type, "key");
    qsnprintf(e.keyCode, sizeof e.keyCode, "%d", usage);
    qstrcpy(e.operateExplain, down ? "down" : "up");
    return e;
}

// A key function stored for `usage` in profile `index` of a layer file.
inline void setKeyIn(const QByteArray &file, const QByteArray &index, int usage, int type, int value1, int value2,
                     const QByteArray &data)
{
    const QByteArray key = QByteArray::number(usage);
    if (!CZeblinXML_AddProFileMacroWithKeyInfoItem(file.constData(), index.constData(), key.constData(), "key",
                                                   QByteArray::number(type).constData(),
                                                   QByteArray::number(value1).constData(),
                                                   QByteArray::number(value2).constData(), data.constData()))
        qFatal("could not store a key function");
}
// A key bound to macro `macroIndex` (played once) and the profile's copy of the macro:
// `presses` key presses of usages 4, 5, ... with 20 ms between the events.
inline void bindMacroIn(const QByteArray &file, const QByteArray &index, int usage, int macroIndex, int presses)
{
    const QByteArray macro = QByteArray::number(macroIndex);
    setKeyIn(file, index, usage, 1, 1, 1, macro);
    std::vector<MacroEventItem> events;
    for (int i = 0; i < presses; ++i) {
        events.push_back(macroEvent(4 + i, true, i == 0 ? 0 : 20));
        events.push_back(macroEvent(4 + i, false, 20));
    }
    const QByteArray name = "Macro" + macro;
    CZeblinXML_DeleteProFileBindMacroNode(file.constData(), index.constData(), macro.constData(), name.constData());
    if (!CZeblinXML_AddProFileBindMacroItem(file.constData(), index.constData(), events, macro.constData(),
                                            name.constData()))
        qFatal("could not bind a macro");
}
// A DKS advanced key with id `id` whose key 1 is `keyUsage`, in an advanced-key file (made
// when it is not there yet).
inline void addSeniorKeyTo(const QByteArray &seniorKeyFile, int id, int keyUsage)
{
    if (!QFile::exists(QFile::decodeName(seniorKeyFile)) &&
        (!CZeblinXML_SeniorKey_CreateXMLFile(seniorKeyFile.constData()) ||
         !CZeblinXML_SeniorKey_CreateProFileXmlParentNode(seniorKeyFile.constData())))
        qFatal("could not create the advanced-key file");
    SeniorKeyInfo s;
    std::memset(&s, 0, sizeof s);
    s.id = id;
    qsnprintf(s.name, sizeof s.name, "DKS%d", id);
    s.type = 1;
    qsnprintf(s.key[0], sizeof s.key[0], "%d", keyUsage);
    const int strokes[4] = {15, 36, 36, 15};
    std::memcpy(s.stroke, strokes, sizeof strokes);
    if (!CZeblinXML_SeniorKey_AddInfoItem(seniorKeyFile.constData(), 1, s))
        qFatal("could not store an advanced key");
}

// The profile folder of one keyboard: appProfile_Default.xml, appProfile_FN.xml and
// appProfile_Magnetic.xml, each with profile "1" current, and SeniorKeyConfig.xml.
struct ProfileFolder
{
    QTemporaryDir dir;

    ProfileFolder()
    {
        for (int layer = 0; layer < 3; ++layer) {
            const QByteArray p = file(layer);
            if (!CZeblinXML_CreateXMLFile(p.constData()) ||
                !CZeblinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0) ||
                !CZeblinXML_ModifyXMLFileProfileIndex(p.constData(), 1))
                qFatal("could not create a profile file");
        }
        const QByteArray s = seniorKeyFile();
        if (!CZeblinXML_SeniorKey_CreateXMLFile(s.constData()) || !CZeblinXML_SeniorKey_CreateProFileXmlParentNode(s.constData()))
            qFatal("could not create the advanced-key file");
    }
    QString folder() const { return dir.path(); }
    QByteArray file(int layer) const
    {
        static const char *names[] = {"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml"};
        return QFile::encodeName(dir.filePath(QLatin1String(names[layer])));
    }
    QByteArray seniorKeyFile() const { return QFile::encodeName(dir.filePath(QStringLiteral("SeniorKeyConfig.xml"))); }

    void setKey(int layer, int usage, int type, int value1, int value2, const QByteArray &data) const
    {
        setKeyIn(file(layer), "1", usage, type, value1, value2, data);
    }
    void bindMacro(int layer, int usage, int macroIndex, int presses) const
    {
        bindMacroIn(file(layer), "1", usage, macroIndex, presses);
    }
    void addSeniorKey(int id, int keyUsage) const { addSeniorKeyTo(seniorKeyFile(), id, keyUsage); }
    void bindSeniorKey(int layer, int usage, int id) const { setKey(layer, usage, 40, 1, 1, QByteArray::number(id)); }

    OnboardDownload::Target target(CurrentKeyboard *keyboard, bool heavyPress, const QList<int> &keys = keyUsages()) const
    {
        OnboardDownload::Target t;
        t.keyboard = keyboard;
        t.profileFolder = folder();
        t.keyUsages = keys;
        t.heavyPress = heavyPress;
        t.seniorKeyXmlPath = seniorKeyFile();
        return t;
    }
};

// What the keyboard keeps of a download, one entry per packet it stores: the key layers
// (Default, FN, heavy press) by packet, the ten macro slots by packet and the 40
// advanced-key store indices; a packet that never came reads "-".
inline QStringList onboardMemory(const ZeblinEmu::EmulatedKeyboard &kb)
{
    QStringList entries;
    const auto add = [&entries](const QString &name, const QByteArray &bytes) {
        entries << name + QLatin1String(": ") + (bytes.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(bytes.toHex()));
    };
    for (const int layer : {0, 2, 1}) {
        for (int packet = 0; packet <= (kKeyCount - 1) / 14; ++packet)
            add(QStringLiteral("layer %1 packet %2").arg(layer).arg(packet), ZeblinEmu::onboardLayerPacket(kb, layer, packet));
    }
    for (int slot = 0; slot < 10; ++slot) {
        for (int packet = 0; packet < 5; ++packet)
            add(QStringLiteral("macro %1 packet %2").arg(slot).arg(packet), ZeblinEmu::onboardMacroPacket(kb, slot, packet));
    }
    for (int index = 0; index < 40; ++index)
        add(QStringLiteral("advanced key %1").arg(index), ZeblinEmu::onboardSeniorKey(kb, index));
    return entries;
}

inline hidStructInfoAll recordFor(const DevicePtr &kb)
{
    hidStructInfoAll info {};
    std::strncpy(info.modelName, kb->model().toUtf8().constData(), sizeof(info.modelName) - 1);
    std::strncpy(info.hidPath, kb->path().toLatin1().constData(), sizeof(info.hidPath) - 1);
    std::strcpy(info.deviceKind, "keyboard");
    return info;
}

// The wait for each macro acknowledgement in tests that count the packets exactly: long
// enough that a busy machine's late answer is no lost one.
constexpr int PatientAckWaitMs = 1000;

// An emulated keyboard behind a real link, current in a CurrentKeyboard of its own as the
// device page makes the keyboard it shows current: a download handed `keyboard` writes to
// it and hears its answers.
struct LinkedKeyboard
{
    DevicePtr kb;
    CurrentKeyboard keyboard;
    QPointer<DDeviceKeyboardLink> link; // owned; a test may delete it

    LinkedKeyboard(const QString &model, int threadIndex)
    {
        kb = EmulatorHub::instance().plug(model);
        link = new DDeviceKeyboardLink;
        link->openHid(threadIndex, recordFor(kb));
        keyboard.select(link);
    }
    ~LinkedKeyboard()
    {
        delete link.data();
        EmulatorHub::instance().unplug(kb);
    }
    bool waitReady() { return QTest::qWaitFor([&] { return link && link->isReady(); }, 15000); }

    // Reports of the download the keyboard took, in order (commands 0x17, 0x18, 0x2A).
    QList<Report> downloadReports() const
    {
        QList<Report> out;
        for (const Report &r : kb->receivedReports()) {
            if (r[0] == 0x01 && (r[1] == 0x17 || r[1] == 0x18 || r[1] == 0x2A))
                out << r;
        }
        return out;
    }
    int count(int command) const { return countIn(downloadReports(), command); }
    // ... in the last attempt only: from the last first key-layer packet of the Default
    // layer on, where every attempt starts its layers again.
    int countInLastAttempt(int command) const
    {
        QList<Report> reports = downloadReports();
        for (int i = reports.size() - 1; i >= 0; --i) {
            const Report &r = reports[i];
            if (r[1] == 0x17 && r[2] == 0 && r[4] == 0) {
                reports = reports.mid(i);
                break;
            }
        }
        return countIn(reports, command);
    }
    static int countIn(const QList<Report> &reports, int command)
    {
        int n = 0;
        for (const Report &r : reports)
            n += r[1] == command ? 1 : 0;
        return n;
    }

};

} // namespace DownloadTest
