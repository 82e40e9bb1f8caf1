// The profiles of the device page against emulated keyboards: what a selection creates,
// the profile list and the menu operations with their toasts, and a keyboard whose serial
// number comes late.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "app/CurrentProfile.h"
#include "DDeviceKeyboardLink.h"
#include "app/LightModes.h"
#include "device/reports/ReportCommands.h"
#include "device/reports/Report.h"
#include "device/DeviceRegistry.h"
#include "devicePage/keyboardView/keyboardButCustom.h"
#include "devicePage/lightDeal/DLightsConfigPage.h"
#include "devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lightDeal/LightingController.h"
#include "profiles/DKeyboardProfiles.h"
#include "DFileChooser.h"

#include "NotAFile.h"
#include "SmallFilesystem.h"
#include "WindowSession.h"
#include "zeblinsdk/emulator/LinkReports.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

namespace {

const QByteArray kSerial = "fedcba9876543210fedcba9876543210";

QStringList comboTexts(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QString modelFolder(const QString &model)
{
    return DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + model;
}

// A Default layer file written by hand: profiles as "index=name" in file order, and the
// currentProfile attribute (none when empty).
bool writeHandMadeFile(const QString &folder, const QStringList &profiles, const QString &current)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\"";
    if (!current.isEmpty())
        xml += " currentProfile=\"" + current.toLatin1() + "\"";
    xml += ">\n";
    for (const QString &profile : profiles) {
        const QStringList parts = profile.split(QLatin1Char('='));
        xml += "  <profile index=\"" + parts.value(0).toUtf8() + "\" name=\"" + parts.value(1).toUtf8() + "\" flag=\"0\"/>\n";
    }
    xml += "</zeblinStore>\n";
    QFile f(folder + "/appProfile_Default.xml");
    return QDir().mkpath(folder) && f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size();
}

QStringList fileIndexes(const QByteArray &path)
{
    std::vector<IndexNamePair> list;
    CZeblinXML_SelectProFileAllNodes(path.constData(), &list);
    QStringList out;
    for (const IndexNamePair &p : list)
        out << QString::fromStdString(p.index);
    return out;
}

// The main window with one emulated keyboard plugged before it starts, answering after
// replyDelayMs.
struct Session : ZeblinTest::WindowSession
{
    Session(const QString &model, const QByteArray &serial, int replyDelayMs = 0,
            const std::function<void(ZeblinEmu::EmulatedKeyboard &)> &prepare = {}, bool receiver = false)
        : WindowSession(model, serial, [&](ZeblinEmu::EmulatedKeyboard &kb) {
            if (replyDelayMs)
                kb.setReplyDelayMs(replyDelayMs);
            if (prepare)
                prepare(kb);
        }, receiver)
    {
    }
    // The program started again on a keyboard that stayed plugged.
    explicit Session(const ZeblinEmu::DevicePtr &plugged) : WindowSession(plugged) {}
    QComboBox *combo() const { return page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList")); }
    // A button of the page or of one of its tabs, clicked.
    void click(const char *name) const
    {
        auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        button->click();
    }
};

// What the keyboard keeps of a profile and reports back at start: key light mode, side light
// mode, light sleep in seconds, keyboard sleep in minutes, the Win key locked.
QList<int> keptOnKeyboard(const ZeblinEmu::DevicePtr &kb)
{
    auto lock = kb->lock();
    return {kb->keyLight.bytes[0], kb->sideLight.bytes[0], kb->lightSleepSeconds, kb->keyboardSleepSeconds / 60,
            kb->winLock};
}

// The same of profile `index` as the file holds it (-1 for sleep times it holds none of).
QList<int> keptInProfile(const QByteArray &path, int index)
{
    const QByteArray idx = QByteArray::number(index);
    int times[2] = {-1, -1};
    CZeblinXML_GetProFileIntoSleepTimeInfo(path.constData(), idx.constData(), times);
    char flags[4][8] = {"0", "0", "0", "0"};
    CZeblinXML_GetProFileFunctionInfo(path.constData(), idx.constData(), flags);
    return {CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), idx.constData(), 0),
            CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), idx.constData(), 1), times[0], times[1],
            QByteArray(flags[3]).toInt()};
}

// The keyboard's answers of one command held back (a keyboard slow to answer) until they are
// let go, then handed out as they came.
struct HeldReplies
{
    std::mutex mutex;
    bool holding = true;
    QList<ZeblinEmu::Report> held;

    static std::shared_ptr<HeldReplies> on(ZeblinEmu::EmulatedKeyboard &kb, int command)
    {
        const auto replies = std::make_shared<HeldReplies>();
        kb.setReplyFilter([replies, command](ZeblinEmu::Report &r) {
            std::lock_guard<std::mutex> lock(replies->mutex);
            if (r[1] != command || !replies->holding)
                return true;
            replies->held << r;
            return false;
        });
        return replies;
    }
    bool any()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return !held.isEmpty();
    }
    void letGo(ZeblinEmu::EmulatedKeyboard &kb)
    {
        std::lock_guard<std::mutex> lock(mutex);
        holding = false;
        for (const ZeblinEmu::Report &r : held)
            kb.inject(r);
    }
};

} // namespace

class TestDeviceProfiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_exports;

private slots:
    void cleanup()
    {
        DFileChooser::setFolderChooser(nullptr);
        DFileChooser::setFileChooser(nullptr);
    }

    void firstSelectionCreatesTheFolderSecondNothing()
    {
        const QString folder = modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(kSerial);
        QVERIFY(!QDir(folder).exists());
        {
            Session s("ZK87", kSerial);
            QVERIFY(s.waitProfiles());
            QCOMPARE(s.page->getProfileFolder(), folder);
            QCOMPARE(s.page->getProfileXmlPath(), folder + "/appProfile_Default.xml");
            QVERIFY(QFileInfo::exists(folder + "/appProfile_FN.xml"));
            QVERIFY(!QFileInfo::exists(folder + "/appProfile_Magnetic.xml"));
            QCOMPARE(comboTexts(s.combo()), QStringList { "Profile1" });
            QCOMPARE(s.combo()->currentData().toInt(), 1);
            QCOMPARE(s.page->getProfileIndex(), 1);
            QCOMPARE(s.page->getCurrentLayer(), 0);
            const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
            if (!shots.isEmpty()) {
                s.window->resize(1280, 720);
                s.window->show();
                QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
                QVERIFY(s.window->grab().save(shots + "/profiles_ZK87_window.png"));
            }

            // The current profile reached the link and the core's reading of it.
            DDeviceKeyboardLink *link = s.page->getCurrentHidLink();
            QVERIFY(link);
            QCOMPARE(link->profilePath(), s.path());
            QCOMPARE(CurrentProfile::path(), s.path());
            QCOMPARE(CurrentProfile::index(), 1);

            std::vector<CustomLightNode> nodes;
            QVERIFY(CZeblinXML_SelectProFileCustomLightAllNodes(s.path().constData(), "1", &nodes));
            QCOMPARE(int(nodes.size()), 5);
            QVERIFY(CZeblinXML_IsProFileAlreadyHaveLightInfo(s.path().constData(), "1", 2, 2));

            // Make profile 2 current, then select the keyboard again.
            s.invoke("onProfileCreate");
            QCOMPARE(s.toast(), QString("Create profile successful"));
            QCOMPARE(comboTexts(s.combo()), (QStringList { "Profile1", "Profile2" }));
            QCOMPARE(s.page->getProfileIndex(), 1); // creating does not switch
            s.combo()->setCurrentIndex(1);          // a user choice applies it
            QCOMPARE(s.page->getProfileIndex(), 2);
            QCOMPARE(DKeyboardProfiles::currentProfile(s.path()), 2);
            QCOMPARE(link->profileIndex(), 2);
        }
        const QDateTime written = QFileInfo(folder + "/appProfile_FN.xml").lastModified();
        Session again("ZK87", kSerial);
        QVERIFY(again.waitProfiles());
        QCOMPARE(again.page->getProfileIndex(), 2);
        QCOMPARE(again.combo()->currentText(), QString("Profile2"));
        QCOMPARE(QFileInfo(folder + "/appProfile_FN.xml").lastModified(), written);
        QCOMPARE(QDir(modelFolder("ZK87")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    // Profile 1 set on the tabs as a user does (Breath, side Neon, 120 s and 10 min, the Win
    // key locked), profile 2 new (Wave, side Wave, no times: the tab's 600 s and 30 min, no
    // lock); one made current in each way a user has, then the program quit and started
    // again. The keyboard got the current profile at once, so the start-up exchange, which
    // stores what the keyboard reports into the current profile, leaves both as they were.
    void chosenProfileKeptOverARestart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("current");
        QTest::newRow("chosen in the list") << "list" << 2;
        QTest::newRow("switched by a key of the keyboard") << "key" << 2;
        QTest::newRow("the one shown deleted") << "delete" << 1;
    }
    void chosenProfileKeptOverARestart()
    {
        QFETCH(QString, how);
        QFETCH(int, current);
        const QList<int> first {1, 4, 120, 10, 1};
        const QList<int> second {2, 2, 600, 30, 0};
        const ZeblinEmu::DevicePtr kb =
            ZeblinEmu::EmulatorHub::instance().plug("ZK98S", ZeblinTest::serialOfTest(how.toLatin1()));
        QVERIFY(kb);
        const auto unplug = qScopeGuard([kb] { ZeblinEmu::EmulatorHub::instance().unplug(kb); });
        QByteArray path;
        {
            Session s(kb);
            QVERIFY(s.waitLinked());
            QTRY_VERIFY(s.page->getCurrentHidLink()->isReady());
            path = s.path();
            s.click("toolButton_LightConfig");
            s.click("toolButton_Breath");
            s.click("toolButton_LightSelectTypeChanged");
            s.click("toolButton_SideNeon");
            s.click("toolButton_Performance");
            s.click("checkBox_disableWindowsKey");
            s.page->findChild<QLineEdit *>("lineEdit_LightSleep")->setText("120");
            s.page->findChild<QLineEdit *>("lineEdit_KeyboardSleep")->setText("10");
            s.click("pushButton_SubmitSleepTime");
            QCOMPARE(s.toast(), QString("Sleep time has been set"));
            s.click("toolButton_CustomKey");
            s.invoke("onProfileCreate");
            QCOMPARE(keptInProfile(path, 1), first);
            QTRY_COMPARE(keptOnKeyboard(kb), first);

            if (how == "key") {
                // F2 of profile 1 switches to profile 2.
                QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "59", "F2", "7", "0", "0", "2")
                        & 0xFF);
                ZeblinEmu::pressPcFunctionKey(*kb, 59, true);
                ZeblinEmu::pressPcFunctionKey(*kb, 59, false);
            } else {
                s.combo()->setCurrentIndex(1);
            }
            if (how == "delete") {
                // Profile 2 shown on the lighting tab, then deleted: profile 1 is current again.
                s.click("toolButton_LightConfig");
                s.click("toolButton_CustomKey");
                QTRY_COMPARE(keptOnKeyboard(kb).first(), second.first());
                s.invoke("onProfileDelete");
                QCOMPARE(s.toast(), QString("Delete profile successful"));
            }
            QTRY_COMPARE(s.page->getProfileIndex(), current);
            QTRY_COMPARE(keptOnKeyboard(kb), current == 1 ? first : second);
        }

        Session again(kb);
        QVERIFY(again.waitLinked());
        QCOMPARE(again.path(), path);
        QTRY_VERIFY(again.page->getCurrentHidLink()->isLightConfigSaved());
        QCOMPARE(again.page->getProfileIndex(), current);
        // The sleep times the keyboard answers with are stored once they come (profile 2 had none).
        QTRY_COMPARE(keptInProfile(path, current), current == 1 ? first : second);
        QCOMPARE(keptOnKeyboard(kb), current == 1 ? first : second);
        if (current == 2)
            QCOMPARE(keptInProfile(path, 1), first);
    }

    // The keyboard keeps one light setting, one pair of sleep times and one Win lock for all
    // its key layers. The Default layer's profile holds Radar and side Neon, the FN layer's
    // file Neon, 300 s, 20 min and the Win key locked (as an older file may); with the FN
    // layer shown the lighting and settings tabs are shown, or a mode, the Win lock and sleep
    // times set on them, or an FN profile chosen in the list, or the FN profile reset (the
    // keyboard back to its factory settings); then the program quits and starts again. The
    // keyboard shows the Default profile's all along, the start-up exchange stores it back
    // into that profile, and the FN file keeps its own.
    void settingsOfTheDefaultLayerOnEveryLayer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tabs shown on the FN layer") << "shown";
        QTest::newRow("set on the FN layer") << "set";
        QTest::newRow("FN profile chosen in the list") << "list";
        QTest::newRow("FN profile reset") << "reset";
    }
    void settingsOfTheDefaultLayerOnEveryLayer()
    {
        QFETCH(QString, how);
        const ZeblinEmu::DevicePtr kb =
            ZeblinEmu::EmulatorHub::instance().plug("ZK98S", ZeblinTest::serialOfTest(how.toLatin1()));
        QVERIFY(kb);
        const auto unplug = qScopeGuard([kb] { ZeblinEmu::EmulatorHub::instance().unplug(kb); });
        QByteArray defaultPath;
        QByteArray fnPath;
        QList<int> fnKept;
        QList<int> kept;
        {
            Session s(kb);
            QVERIFY(s.waitLinked());
            QTRY_VERIFY(s.page->getCurrentHidLink()->isLightConfigSaved());
            defaultPath = s.path();
            fnPath = QFile::encodeName(s.page->getProfileFolder() + "/appProfile_FN.xml");
            s.click("toolButton_LightConfig");
            s.click("toolButton_Radar");
            s.click("toolButton_LightSelectTypeChanged");
            s.click("toolButton_SideNeon");
            s.click("toolButton_CustomKey");
            QVERIFY(CZeblinXML_ModifyProFileMouseLightUsingIndex(fnPath.constData(), "1", 0, LightNeon) & 0xFF);
            QVERIFY(CZeblinXML_SetProFileIntoSleepTimeInfo(fnPath.constData(), "1", 300, 20) & 0xFF);
            QVERIFY(CZeblinXML_AddProFileFunctionInfo(fnPath.constData(), "1", "0", "0", "0", "1") & 0xFF);
            fnKept = keptInProfile(fnPath, 1);
            QTRY_COMPARE(keptOnKeyboard(kb).mid(0, 2), (QList<int> {LightRadar, SideNeon}));
            QTRY_COMPARE(keptInProfile(defaultPath, 1), keptOnKeyboard(kb));
            kept = keptOnKeyboard(kb);

            s.click("pushButton_FnLayer");
            QCOMPARE(s.page->getCurrentLayer(), 1);
            QCOMPARE(s.path(), fnPath);
            if (how == "list") {
                s.invoke("onProfileCreate");
                QCOMPARE(s.toast(), QString("Create profile successful"));
                s.combo()->setCurrentIndex(1);
                QCOMPARE(s.page->getProfileIndex(), 2);
            } else if (how == "reset") {
                // The keyboard goes back to its own defaults, then gets the Default profile's
                // again; the FN profile is made anew.
                const int resets = kb->resetCount;
                s.page->setResetQuestion([](QWidget *) { return true; });
                s.click("pushButton_Reset");
                QTRY_COMPARE(s.toast(), QString("Operate successful"));
                QTRY_COMPARE(kb->resetCount, resets + 1);
                fnKept = QList<int> {LightWave, SideWave, -1, -1, 0};
            } else {
                s.click("toolButton_LightConfig");
                if (how == "set")
                    s.click("toolButton_Static");
                s.click("toolButton_Performance");
                if (how == "set") {
                    QVERIFY(!s.page->findChild<QAbstractButton *>("checkBox_disableWindowsKey")->isChecked());
                    s.click("checkBox_disableWindowsKey");
                    s.page->findChild<QLineEdit *>("lineEdit_LightSleep")->setText("120");
                    s.page->findChild<QLineEdit *>("lineEdit_KeyboardSleep")->setText("10");
                    s.click("pushButton_SubmitSleepTime");
                    QCOMPARE(s.toast(), QString("Sleep time has been set"));
                    kept = QList<int> {LightStatic, kept[1], 120, 10, 1};
                } else {
                    QCOMPARE(s.page->findChild<QLineEdit *>("lineEdit_LightSleep")->text(), QString::number(kept[2]));
                }
                s.click("toolButton_CustomKey");
            }
            // Whatever the page queued has reached the keyboard when a query queued after it has.
            const int sent = kb->receivedReports().size();
            QVERIFY(s.page->lightsConfigPage()->currentKeyboard()->send(Reports::frame(ToKeyboard::InquireLayoutCustom),
                                                                        "marker")
                    >= 0);
            QTRY_VERIFY([&] {
                const QList<ZeblinEmu::Report> got = kb->receivedReports();
                for (int i = sent; i < got.size(); ++i)
                    if (got[i][1] == ToKeyboard::InquireLayoutCustom)
                        return true;
                return false;
            }());
            QCOMPARE(keptOnKeyboard(kb), kept);
            QCOMPARE(keptInProfile(defaultPath, 1), kept);
            QCOMPARE(keptInProfile(fnPath, 1), fnKept);
        }

        Session again(kb);
        QVERIFY(again.waitLinked());
        QTRY_VERIFY(again.page->getCurrentHidLink()->isLightConfigSaved());
        QCOMPARE(again.path(), defaultPath);
        QTRY_COMPARE(keptOnKeyboard(kb), kept);
        QTRY_COMPARE(keptInProfile(defaultPath, 1), kept);
        QCOMPARE(keptInProfile(fnPath, 1), fnKept);
    }

    // A ZK98S whose light-mode lists come only after its profiles were loaded (the page waits
    // 1500 ms for them and goes on): the lighting tab shown offers its key and side-light
    // modes as soon as they come, and the lighting takes its side strip.
    void lightSupportAfterTheProfilesLoaded()
    {
        std::shared_ptr<HeldReplies> held;
        Session s("ZK98S", ZeblinTest::serialOfTest("late"), 0,
                  [&held](ZeblinEmu::EmulatedKeyboard &kb) { held = HeldReplies::on(kb, 0x0A); });
        QVERIFY(s.waitLinked());
        DDeviceKeyboardLink *link = s.page->getCurrentHidLink();
        QVERIFY(!link->isReady());
        DLightsConfigPage *lights = s.page->lightsConfigPage();
        const auto offered = [lights](const char *name) {
            return lights->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(lights);
        };
        s.click("toolButton_LightConfig");
        QVERIFY(!offered("frame_B"));
        QVERIFY(!offered("toolButton_Breath"));
        QVERIFY(!s.page->lightingController()->lighting()->hasSide());

        QVERIFY(held->any());
        held->letGo(*s.kb);
        QTRY_VERIFY(link->isReady());
        QTRY_VERIFY(offered("frame_B"));
        QVERIFY(offered("toolButton_Breath") && offered("toolButton_Fireworks"));
        QVERIFY(s.page->lightingController()->lighting()->hasSide());
        s.click("toolButton_LightSelectTypeChanged");
        QVERIFY(!lights->isKeyView());
        for (const char *side : {"toolButton_SideStatic", "toolButton_SideNeon", "toolButton_SideBreath",
                                 "toolButton_SideWave", "toolButton_SideCollision", "toolButton_SideClose"})
            QVERIFY2(offered(side), side);
        const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!shots.isEmpty()) {
            s.window->resize(1280, 720);
            s.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            QVERIFY(s.window->grab().save(shots + "/lights_late_support_side.png"));
        }
    }

    // A key light mode the Light page does not know (13) in the profile shown: no mode
    // button checked and no mode named, at a fresh start (the keyboard in that mode) and
    // after a profile in Neon.
    void unknownKeyLightModeNamesNone_data()
    {
        QTest::addColumn<bool>("afterNeon");
        QTest::newRow("fresh start") << false;
        QTest::newRow("after Neon") << true;
    }
    void unknownKeyLightModeNamesNone()
    {
        QFETCH(bool, afterNeon);
        const QByteArray serial = ZeblinTest::serialOfTest(QTest::currentDataTag());
        const QString folder = modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial);
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + "/appProfile_Default.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\" currentProfile=\"")
                   + (afterNeon ? "1" : "2") + "\">\n"
                   "  <profile index=\"1\" name=\"Glow\" flag=\"0\">\n"
                   "    <activeLight target=\"0\" mode=\"3\"/>\n"
                   "    <light target=\"0\" mode=\"3\" values=\"0 3 3 3 255 0 0 0 0 0 0 1 0 0\"/>\n"
                   "  </profile>\n"
                   "  <profile index=\"2\" name=\"Odd\" flag=\"0\">\n"
                   "    <activeLight target=\"0\" mode=\"13\"/>\n"
                   "    <light target=\"0\" mode=\"13\" values=\"0 13 3 3 255 0 0 0 0 0 0 1 0 0\"/>\n"
                   "  </profile>\n</zeblinStore>\n");
        file.close();
        Session s("ZK87", serial, 0, [&](ZeblinEmu::EmulatedKeyboard &kb) { kb.keyLight.bytes[0] = afterNeon ? 3 : 13; });
        QVERIFY(s.waitLinked());
        QTRY_VERIFY(s.page->getCurrentHidLink()->isReady());
        s.click("toolButton_LightConfig");
        DLightsConfigPage *lights = s.page->lightsConfigPage();
        QVERIFY(lights->isShown());
        auto *label = lights->findChild<QLabel *>(QStringLiteral("label_LightMode"));
        if (afterNeon) {
            QCOMPARE(label->text(), QString("Neon"));
            s.combo()->setCurrentIndex(1);
            QCOMPARE(s.page->getProfileIndex(), 2);
            s.click("toolButton_LightConfig"); // a profile chosen shows the key tab
        }
        QCOMPARE(s.combo()->currentText(), QString("Odd"));
        QCOMPARE(lights->keyMode(), 13);
        QCOMPARE(label->text(), QString());
        for (QAbstractButton *b : lights->findChildren<QAbstractButton *>(QRegularExpression("^toolButton_(?!Side|Light)")))
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    }

    void heavyPressKeyboardGetsItsThirdFile()
    {
        Session s("ZM68HE", kSerial);
        QVERIFY(s.waitProfiles());
        const QString heavy = s.page->getProfileFolder() + "/appProfile_Magnetic.xml";
        QVERIFY(QFileInfo::exists(heavy));
        QCOMPARE(QFile::decodeName(CurrentProfile::heavyPress()), heavy);
    }

    void limitsAndDeleteOfTheCurrentProfile()
    {
        Session s("ZK98S", "limits0000000000limits0000000000");
        QVERIFY(s.waitProfiles());
        s.invoke("onProfileDelete");
        QCOMPARE(s.toast(), QString("Need keep at least one profile"));
        QCOMPARE(s.combo()->count(), 1);
        for (int i = 2; i <= 10; ++i)
            s.invoke("onProfileCreate");
        QCOMPARE(s.combo()->count(), 10);
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("The number of profile has reached the maximum"));
        QCOMPARE(s.combo()->count(), 10);
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
            return s.page->getProfileFolder() + "/appProfile_FN.xml";
        });
        s.invoke("onProfileImport");
        QCOMPARE(s.toast(), QString("The number of profile has reached the maximum"));

        // Deleting the current profile makes the first listed one current.
        s.combo()->setCurrentIndex(4);
        QCOMPARE(s.page->getProfileIndex(), 5);
        s.invoke("onProfileDelete");
        QCOMPARE(s.toast(), QString("Delete profile successful"));
        QCOMPARE(s.combo()->count(), 9);
        QCOMPARE(s.page->getProfileIndex(), 1);
        QCOMPARE(s.combo()->currentText(), QString("Profile1"));
        QCOMPARE(s.page->getCurrentPage(), int(DDevicePage::PageCustomKeys));
    }

    // The export and import choosers start in the desktop folder the user's desktop names
    // (XDG_DESKTOP_DIR, or user-dirs.dirs) when it exists, else in the home folder.
    void choosersStartInAnExistingDesktopFolder_data()
    {
        QTest::addColumn<QString>("environment"); // relative to home; empty: not set
        QTest::addColumn<QString>("userDirs");    // the user-dirs.dirs entry; empty: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_DESKTOP_DIR") << "Schreibtisch" << "" << "Schreibtisch";
        QTest::newRow("XDG_DESKTOP_DIR missing, user-dirs.dirs") << "Gone" << "Bureau" << "Bureau";
        QTest::newRow("user-dirs.dirs") << "" << "Bureau" << "Bureau";
        QTest::newRow("nothing there") << "Gone" << "" << "";
    }
    void choosersStartInAnExistingDesktopFolder()
    {
        QFETCH(QString, environment);
        QFETCH(QString, userDirs);
        QFETCH(QString, expected);
        const QString home = QDir::homePath();
        QVERIFY(QDir().mkpath(home + "/Schreibtisch") && QDir().mkpath(home + "/Bureau"));
        const QString dirsFile = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/user-dirs.dirs";
        QFile::remove(dirsFile);
        if (!userDirs.isEmpty()) {
            QDir().mkpath(QFileInfo(dirsFile).absolutePath());
            QFile f(dirsFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/%1\"\n").arg(userDirs).toUtf8());
        }
        if (environment.isEmpty())
            qunsetenv("XDG_DESKTOP_DIR");
        else
            qputenv("XDG_DESKTOP_DIR", QFile::encodeName(home + "/" + environment));
        QString seenStart;
        DFileChooser::setFolderChooser([&](QWidget *, const QString &, const QString &start) {
            seenStart = start;
            return QString();
        });
        {
            Session s("ZK87", "desk0000000000000000000000desk00");
            QVERIFY(s.waitProfiles());
            s.invoke("onProfileExport");
        }
        qunsetenv("XDG_DESKTOP_DIR");
        QFile::remove(dirsFile);
        QCOMPARE(seenStart, expected.isEmpty() ? home : home + "/" + expected);
    }

    void renameExportAndImportThroughTheMenu()
    {
        Session s("ZK87", "menu00000000000000000000menu0000");
        QVERIFY(s.waitProfiles());
        auto *edit = s.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"));
        auto *stack = s.page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"));
        auto *save = s.page->findChild<QPushButton *>(QStringLiteral("pushButton_Save"));
        QVERIFY(edit && stack && save);

        s.invoke("onProfileModifyName");
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(edit->text(), QString("Profile1"));
        edit->clear();
        save->click();
        QCOMPARE(s.toast(), QString("Profile name can't empty"));
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
        edit->setText("../Night mode");
        save->click();
        QCOMPARE(s.toast(), QString("Modify profile info successful"));
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ProfileList"));
        QCOMPARE(comboTexts(s.combo()), QStringList { "../Night mode" });

        // Export: a cancelled dialog, then a folder; the file name is made safe.
        DFileChooser::setFolderChooser([](QWidget *, const QString &title, const QString &) {
            return title == QLatin1String("Save directory") ? QString() : QStringLiteral("/wrong");
        });
        s.invoke("onProfileExport");
        QCOMPARE(s.toast(), QString("Please select save directory first"));
        const QString out = m_exports.path();
        DFileChooser::setFolderChooser([&](QWidget *, const QString &, const QString &) { return out; });
        s.invoke("onProfileExport");
        QCOMPARE(s.toast(), QString("Export profile successful"));
        const QString file = out + "/_Night mode.xml";
        QVERIFY(QFileInfo::exists(file));

        // Import: a cancelled dialog shows its toast at the page centre; then the file.
        QString seenFilter, seenStart;
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &start, const QString &filter) {
            seenFilter = filter;
            seenStart = start;
            return QString();
        });
        s.invoke("onProfileImport");
        QCOMPARE(s.toast(), QString("Please select import file first"));
        QCOMPARE(seenFilter, QString("Profile files(*.xml)"));
        QCOMPARE(seenStart, QDir::homePath()); // this user has no desktop folder
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return file; });
        s.invoke("onProfileImport");
        QCOMPARE(s.toast(), QString("Import profile successful"));
        QCOMPARE(comboTexts(s.combo()), (QStringList { "../Night mode", "../Night mode" }));
        QCOMPARE(s.page->getProfileIndex(), 1);

        // A hostile file is refused and changes nothing.
        const QString hostile = out + "/hostile.xml";
        QFile f(hostile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                "<zeblinStore version=\"1\"><profile index=\"1\" name=\"&e;\" flag=\"0\"/></zeblinStore>");
        f.close();
        QFile profile(s.page->getProfileXmlPath());
        QVERIFY(profile.open(QIODevice::ReadOnly));
        const QByteArray before = profile.readAll();
        profile.close();
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return hostile; });
        s.invoke("onProfileImport");
        QCOMPARE(s.toast(), QString("Import profile failed"));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QCOMPARE(profile.readAll(), before);
        QCOMPARE(s.combo()->count(), 2);
    }

    // The rename field, named for a screen reader, is left from the keyboard: Return and the
    // keypad's Enter save as the tick does, Escape cancels as the cross does, and the focus
    // goes back to the profile menu's button. A refused name keeps the form and the focus.
    void renameFieldKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("toast");
        QTest::newRow("Return saves") << "kb" << int(Qt::Key_Return) << 0 << "kb" << "Modify profile info successful";
        QTest::newRow("keypad Enter saves") << "kb" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "kb"
                                            << "Modify profile info successful";
        QTest::newRow("Escape cancels") << "kb" << int(Qt::Key_Escape) << 0 << "Profile1" << "";
        QTest::newRow("empty name refused") << "" << int(Qt::Key_Return) << 0 << "" << "Profile name can't empty";
    }
    void renameFieldKeys()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shownAfter);
        QFETCH(QString, toast);
        Session s("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(s.waitProfiles());
        s.window->show();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        auto *edit = s.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"));
        auto *stack = s.page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"));
        QVERIFY(edit && stack);
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), QString("Profile name"));
        s.page->pageNotice()->showNoticeText(QString());

        s.invoke("onProfileModifyName");
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Backspace); // the whole name is selected
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(s.toast(), toast);
        if (shownAfter.isEmpty()) {
            QCOMPARE(stack->currentWidget()->objectName(), QString("page_ModifyName"));
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(s.combo()->currentText(), QString("Profile1"));
            return;
        }
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_ProfileList"));
        QCOMPARE(s.combo()->currentText(), shownAfter);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("pushButton_ProfileOperate"));
        QVERIFY(s.window->isVisible());
    }

    // A profile from elsewhere whose keys start a program or type a text: Import asks first,
    // naming each of them; kept, they arrive as they were; declined, those keys arrive at
    // their default and the others as they were. Such keys set on this computer are not
    // asked about.
    void importAsksAboutKeysThatStartPrograms_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept") << true;
        QTest::newRow("declined") << false;
    }
    void importAsksAboutKeysThatStartPrograms()
    {
        QFETCH(bool, keep);
        Session s("ZK87", keep ? "launchkept0000000000000000000000" : "launchdeclined000000000000000000");
        QVERIFY(s.waitProfiles());
        const QByteArray own = s.path();
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(own.constData(), "1", "4", "A", "8", "1", "1", "/usr/bin/mine"));
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(own.constData(), "1", "6", "C", "3", "0", "0", "5"));
        QStringList asked;
        s.page->setImportQuestion([&](QWidget *, const QString &text) {
            asked << text;
            return keep;
        });
        // This computer's own launch key is not asked about.
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
            return QFile::decodeName(own);
        });
        s.invoke("onProfileImport");
        QCOMPARE(s.toast(), QString("Import profile successful"));
        QVERIFY(asked.isEmpty());

        // The other computer's profile: a program, a text with a line break, a plain key.
        const QString other = m_exports.filePath("other-computer.xml");
        QFile::remove(other);
        const QByteArray otherPath = QFile::encodeName(other);
        QVERIFY(CZeblinXML_CreateXMLFile(otherPath.constData()));
        QVERIFY(CZeblinXML_CreateProFileXmlParentNode(otherPath.constData(), "1", "Theirs", 0));
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(otherPath.constData(), "1", "4", "A", "8", "1", "1",
                                                          "/tmp/evil <b>run</b>.sh"));
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(otherPath.constData(), "1", "5", "B", "6", "1", "1",
                                                          "rm -rf ~\n"));
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(otherPath.constData(), "1", "6", "C", "3", "0", "0", "7"));
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return other; });
        s.invoke("onProfileImport");
        QCOMPARE(s.toast(), QString("Import profile successful"));
        QCOMPARE(asked, QStringList {"The imported profile has keys that start a program or type a text:\n"
                                     "/tmp/evil <b>run</b>.sh\n\"rm -rf ~\"\n"
                                     "Keep these keys? If not, they keep their default function."});
        QCOMPARE(comboTexts(s.combo()), (QStringList {"Profile1", "Profile1", "Theirs"}));
        auto key = [&](const char *code) {
            KeyOperateInfo info {};
            qstrcpy(info.present, "-1");
            const bool present = CZeblinXML_SelectProFileKeyOperateInfo(own.constData(), "3", code, &info);
            return present ? QString::fromUtf8(info.type) + ":" + QString::fromUtf8(info.data) : QString();
        };
        QCOMPARE(key("4"), keep ? QString("8:/tmp/evil <b>run</b>.sh") : QString());
        QCOMPARE(key("5"), keep ? QString("6:rm -rf ~\n") : QString());
        QCOMPARE(key("6"), QString("3:7"));
    }

    // The question about many such keys, as the user sees it: the list scrolls in a box that
    // fits the screen, No is the default, Return and Escape answer No; Yes keeps the keys.
    void importQuestionFitsTheScreenAndDefaultsToNo_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Return") << "Return" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("Yes") << "Yes" << true;
    }
    void importQuestionFitsTheScreenAndDefaultsToNo()
    {
        QFETCH(QString, answer);
        QFETCH(bool, kept);
        Session s("ZK87", ZeblinTest::serialOfTest(answer.toLatin1()));
        QVERIFY(s.waitProfiles());
        const int keys = 102;
        const QString other = m_exports.filePath("many-programs.xml");
        QFile::remove(other);
        const QByteArray otherPath = QFile::encodeName(other);
        QVERIFY(CZeblinXML_CreateXMLFile(otherPath.constData()));
        QVERIFY(CZeblinXML_CreateProFileXmlParentNode(otherPath.constData(), "1", "Theirs", 0));
        for (int code = 1; code <= keys; ++code) {
            const QByteArray program = "/opt/their/tools/program-number-" + QByteArray::number(code) + ".sh";
            QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(otherPath.constData(), "1",
                                                              QByteArray::number(code).constData(), "K", "8", "1",
                                                              "1", program.constData()));
        }
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return other; });

        bool asked = false;
        QSize size, available;
        QString defaultText, escapeText;
        int listed = 0;
        QTimer answering;
        answering.setInterval(20);
        connect(&answering, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || asked)
                return;
            asked = true;
            size = box->frameGeometry().size();
            available = box->screen()->availableGeometry().size();
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
            if (auto *list = box->findChild<QPlainTextEdit *>("questionList"))
                listed = list->document()->blockCount();
            const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
            if (!shots.isEmpty() && answer == QLatin1String("Return"))
                box->grab().save(shots + "/profiles_import_question.png");
            QWidget *focused = box->focusWidget() ? box->focusWidget() : box;
            if (answer == QLatin1String("Return"))
                QTest::keyClick(focused, Qt::Key_Return);
            else if (answer == QLatin1String("Escape"))
                QTest::keyClick(focused, Qt::Key_Escape);
            else
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) == QMessageBox::YesRole)
                        button->click();
        });
        answering.start();
        s.invoke("onProfileImport");
        answering.stop();
        QVERIFY(asked);
        QCOMPARE(s.toast(), QString("Import profile successful"));
        QVERIFY2(size.width() <= available.width() && size.height() <= available.height(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(size.width()).arg(size.height())
                                .arg(available.width()).arg(available.height())));
        QCOMPARE(defaultText, QString("No"));
        QCOMPARE(escapeText, QString("No"));
        QCOMPARE(listed, keys);
        const QByteArray own = s.path();
        for (int code : {1, 51, keys}) {
            KeyOperateInfo info {};
            const bool present =
                CZeblinXML_SelectProFileKeyOperateInfo(own.constData(), "2", QByteArray::number(code).constData(), &info);
            QCOMPARE(present, kept);
        }
    }

    // A profile file whose profiles are not in the order of their indexes (a hand-made one):
    // a new profile takes the largest index + 1.
    void newProfileTakesTheLargestIndexPlusOne()
    {
        const QByteArray serial = "order0000000000000000000000order";
        const QString folder = modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial);
        QVERIFY(QDir().mkpath(folder));
        for (const char *name : { "/appProfile_Default.xml", "/appProfile_FN.xml" }) {
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\" currentProfile=\"1\">\n"
                    "  <profile index=\"-1\" name=\"Profile-1\" flag=\"0\"/>\n"
                    "  <profile index=\"1\" name=\"Profile1\" flag=\"0\"/>\n"
                    "  <profile index=\"0\" name=\"Profile0\" flag=\"0\"/>\n</zeblinStore>\n");
        }
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        QCOMPARE(comboTexts(s.combo()), (QStringList { "Profile-1", "Profile1", "Profile0" }));
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("Create profile successful"));
        QCOMPARE(comboTexts(s.combo()), (QStringList { "Profile-1", "Profile1", "Profile0", "Profile2" }));
        QVERIFY(CZeblinXML_IsExistenceSelectProfileNode(s.path().constData(), "2"));
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("Create profile successful"));
        QVERIFY(CZeblinXML_IsExistenceSelectProfileNode(s.path().constData(), "3"));
    }

    // Profile files made by hand or by another program, started with as a user starts the
    // program: the list, the choice, the toasts and the file after each profile action.
    void handMadeProfileFiles_data()
    {
        QTest::addColumn<QStringList>("profiles"); // "index=name" in file order
        QTest::addColumn<QString>("current");      // the file's currentProfile; empty: none
        QTest::addColumn<QString>("shownAtStart");
        QTest::addColumn<int>("fileCurrentAtStart");
        QTest::addColumn<QStringList>("actions");  // create, rename, delete
        QTest::addColumn<QStringList>("toasts");   // one per action
        QTest::addColumn<QStringList>("listAfter");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<int>("fileCurrentAfter"); // also the page's profile
        QTest::addColumn<QStringList>("fileIndexesAfter");
        const QString deleted = "Delete profile successful";
        const QString renamed = "Modify profile info successful";
        const QString created = "Create profile successful";
        QTest::newRow("delete leaves index 0 first")
            << QStringList {"0=Zero", "2=Two"} << "2" << "Two" << 2 << QStringList {"delete"} << QStringList {deleted}
            << QStringList {"Zero"} << "Zero" << 0 << QStringList {"0"};
        QTest::newRow("delete leaves a negative index first")
            << QStringList {"-3=Minus", "2=Two"} << "2" << "Two" << 2 << QStringList {"delete", "rename"}
            << QStringList {deleted, renamed} << QStringList {"Renamed"} << "Renamed" << -3 << QStringList {"-3"};
        QTest::newRow("delete leaves an index without number first")
            << QStringList {"abc=Letters", "2=Two", "5=Five"} << "5" << "Five" << 5 << QStringList {"delete"}
            << QStringList {deleted} << QStringList {"Letters", "Two"} << "Two" << 2 << QStringList {"abc", "2"};
        QTest::newRow("delete would leave no numbered profile")
            << QStringList {"=Nothing", "2=Two"} << "2" << "Two" << 2 << QStringList {"delete"}
            << QStringList {"Need keep at least one profile"} << QStringList {"Nothing", "Two"} << "Two" << 2
            << QStringList {"", "2"};
        QTest::newRow("current profile not in the file")
            << QStringList {"1=One", "2=Two", "3=Three"} << "7" << "One" << 1 << QStringList {"rename", "delete"}
            << QStringList {renamed, deleted} << QStringList {"Two", "Three"} << "Two" << 2 << QStringList {"2", "3"};
        QTest::newRow("no current profile")
            << QStringList {"3=Three", "4=Four"} << "" << "Three" << 3 << QStringList {"rename"} << QStringList {renamed}
            << QStringList {"Renamed", "Four"} << "Renamed" << 3 << QStringList {"3", "4"};
        QTest::newRow("index 9999")
            << QStringList {"1=One", "9999=Last"} << "9999" << "Last" << 9999 << QStringList {"create", "create"}
            << QStringList {created, created} << QStringList {"One", "Profile2", "Profile3", "Last"} << "Last" << 9999
            << QStringList {"1", "2", "3", "9999"};
        QTest::newRow("index beyond 9999")
            << QStringList {"12000=Far"} << "12000" << "Far" << 12000 << QStringList {"create"} << QStringList {created}
            << QStringList {"Profile1", "Far"} << "Far" << 12000 << QStringList {"1", "12000"};
        QTest::newRow("no profile at all")
            << QStringList {} << "1" << "" << 1 << QStringList {"create"} << QStringList {created}
            << QStringList {"Profile1"} << "Profile1" << 1 << QStringList {"1"};
    }
    void handMadeProfileFiles()
    {
        QFETCH(QStringList, profiles);
        QFETCH(QString, current);
        QFETCH(QString, shownAtStart);
        QFETCH(int, fileCurrentAtStart);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, listAfter);
        QFETCH(QString, shownAfter);
        QFETCH(int, fileCurrentAfter);
        QFETCH(QStringList, fileIndexesAfter);
        const QByteArray serial = ZeblinTest::serialOfTest(QTest::currentDataTag());
        QVERIFY(writeHandMadeFile(modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial), profiles, current));
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        QCOMPARE(s.combo()->currentText(), shownAtStart);
        QCOMPARE(DKeyboardProfiles::currentProfile(s.path()), fileCurrentAtStart);
        QCOMPARE(s.page->getProfileIndex(), fileCurrentAtStart);
        auto *edit = s.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"));
        auto *save = s.page->findChild<QPushButton *>(QStringLiteral("pushButton_Save"));
        QVERIFY(edit && save);
        for (int i = 0; i < actions.size(); ++i) {
            s.page->pageNotice()->showNoticeText(QString());
            if (actions[i] == QLatin1String("rename")) {
                s.invoke("onProfileModifyName");
                QCOMPARE(edit->text(), s.combo()->currentText());
                edit->setText("Renamed");
                save->click();
            } else {
                s.invoke(actions[i] == QLatin1String("create") ? "onProfileCreate" : "onProfileDelete");
            }
            QCOMPARE(s.toast(), toasts[i]);
        }
        QCOMPARE(comboTexts(s.combo()), listAfter);
        QCOMPARE(s.combo()->currentText(), shownAfter);
        QCOMPARE(s.page->getProfileIndex(), fileCurrentAfter);
        QCOMPARE(CurrentProfile::index(), fileCurrentAfter);
        QCOMPARE(DKeyboardProfiles::currentProfile(s.path()), fileCurrentAfter);
        QCOMPARE(fileIndexes(s.path()), fileIndexesAfter);
        const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!shots.isEmpty()) {
            s.window->resize(1280, 720);
            s.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            s.page->pageNotice()->showNoticeText(toasts.last());
            QTest::qWait(200); // the toast is drawn
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            QVERIFY(s.window->grab().save(shots + "/profiles_handmade_" + tag + ".png"));
        }
    }

    // A currentProfile that is empty or no number names no profile, as a missing one: the
    // file's profiles stay listed (nothing is set aside), the first is shown and named current
    // in the file, and a rename acts on it.
    void currentProfileThatIsNoNumber_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("letters") << QByteArray("abc");
        QTest::newRow("number and letter") << QByteArray(" 2x");
        QTest::newRow("fraction") << QByteArray("3.0");
        QTest::newRow("hexadecimal") << QByteArray("0x3");
        QTest::newRow("blank") << QByteArray("  ");
    }
    void currentProfileThatIsNoNumber()
    {
        QFETCH(QByteArray, current);
        const QByteArray serial = ZeblinTest::serialOfTest(QTest::currentDataTag());
        const QString folder = modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial);
        QVERIFY(writeHandMadeFile(folder, {"3=Three", "4=Four"}, "4"));
        QFile file(folder + "/appProfile_Default.xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll().replace("currentProfile=\"4\"", "currentProfile=\"" + current + '"');
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(xml) == xml.size());
        file.close();
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        QCOMPARE(comboTexts(s.combo()), (QStringList {"Three", "Four"}));
        QCOMPARE(s.combo()->currentText(), QString("Three"));
        QCOMPARE(s.page->getProfileIndex(), 3);
        QCOMPARE(DKeyboardProfiles::currentProfile(s.path()), 3);
        QCOMPARE(QDir(folder).entryList({"appProfile_Default*"}, QDir::Files), QStringList {"appProfile_Default.xml"});
        QVERIFY2(!s.toast().contains("kept as"), qPrintable(s.toast()));
        s.invoke("onProfileModifyName");
        s.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"))->setText("Renamed");
        s.page->findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->click();
        QCOMPARE(s.toast(), QString("Modify profile info successful"));
        QCOMPARE(comboTexts(s.combo()), (QStringList {"Renamed", "Four"}));
        QCOMPARE(fileIndexes(s.path()), (QStringList {"3", "4"}));
    }

    // A hand-made file that holds no profile the page can show gets one by Create or Import:
    // that one is the profile shown from then on, named current in the file, and its light
    // mode is on the keyboard at once (before, an imported one was listed but not chosen:
    // the file named none, the tabs kept the empty profile and the keyboard its own mode).
    void firstProfileOfAFileBecomesCurrent_data()
    {
        QTest::addColumn<QStringList>("profiles"); // "index=name" in file order
        QTest::addColumn<QString>("current");      // the file's currentProfile; empty: none
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("keyMode");
        QTest::newRow("create, no profile") << QStringList {} << "" << "create" << "Profile1" << 2;
        QTest::newRow("import, no profile") << QStringList {} << "" << "import" << "Outside" << 9;
        QTest::newRow("import, a current profile the file lacks") << QStringList {} << "5" << "import" << "Outside" << 9;
        QTest::newRow("create, only an unnumbered profile") << QStringList {"abc=Letters"} << "" << "create" << "Profile1" << 2;
        QTest::newRow("import, only an unnumbered profile") << QStringList {"abc=Letters"} << "" << "import" << "Outside" << 9;
    }
    void firstProfileOfAFileBecomesCurrent()
    {
        QFETCH(QStringList, profiles);
        QFETCH(QString, current);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QFETCH(int, keyMode);
        // A profile from elsewhere in Twinkle (9).
        const QString outside = m_exports.filePath(QStringLiteral("outside.xml"));
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\" currentProfile=\"3\">\n"
                   "  <profile index=\"3\" name=\"Outside\" flag=\"0\">\n"
                   "    <activeLight target=\"0\" mode=\"9\"/>\n"
                   "    <light target=\"0\" mode=\"9\" values=\"0 9 3 3 255 0 0 0 0 0 0 1 0 0\"/>\n"
                   "  </profile>\n</zeblinStore>\n");
        file.close();
        const QByteArray serial = ZeblinTest::serialOfTest(QTest::currentDataTag());
        QVERIFY(writeHandMadeFile(modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial), profiles, current));
        Session s("ZK87", serial);
        QVERIFY(s.waitLinked());
        QTRY_VERIFY(s.page->getCurrentHidLink()->isReady());
        QCOMPARE(s.combo()->currentText(), profiles.isEmpty() ? QString() : QStringLiteral("Letters"));
        const int before = keptOnKeyboard(s.kb).first();
        QVERIFY(before != keyMode);
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return outside; });
        s.invoke(action == QLatin1String("create") ? "onProfileCreate" : "onProfileImport");
        QCOMPARE(s.toast(), action == QLatin1String("create") ? QString("Create profile successful")
                                                            : QString("Import profile successful"));
        QCOMPARE(s.combo()->currentText(), shown);
        QCOMPARE(s.page->getProfileIndex(), 1);
        QCOMPARE(DKeyboardProfiles::currentProfile(s.path()), 1);
        QTRY_COMPARE(keptOnKeyboard(s.kb).first(), keyMode);
    }

    // A file holding every index from 1 to 9999: no new profile, and the toast says why.
    void fileWithEveryIndexTaken()
    {
        const QByteArray serial = "every000000000000000000000every0";
        QStringList profiles;
        for (int i = 1; i <= ZeblinMaxProfileIndex; ++i)
            profiles << QStringLiteral("%1=P%1").arg(i);
        QVERIFY(writeHandMadeFile(modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial), profiles, "1"));
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        QCOMPARE(s.combo()->count(), ZeblinMaxProfileIndex);
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("The number of profile has reached the maximum"));
        QCOMPARE(fileIndexes(s.path()).size(), ZeblinMaxProfileIndex);
        QCOMPARE(s.page->getProfileIndex(), 1);
    }

    // What is no regular file, chosen for Import: refused at once with the import's failure,
    // the profiles untouched. No one ever writes to the FIFO.
    void importOfWhatIsNoRegularFileFails()
    {
        const ZeblinTest::NotAFile notAFile;
        Session s("ZK87", "notafile000000000000000000000000");
        QVERIFY(s.waitProfiles());
        QFile profile(s.page->getProfileXmlPath());
        QVERIFY(profile.open(QIODevice::ReadOnly));
        const QByteArray before = profile.readAll();
        profile.close();
        for (const QString &kind : ZeblinTest::NotAFile::kinds()) {
            QString chosen; // cancelled first, so that each refusal shows its own toast
            DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
                return chosen;
            });
            s.invoke("onProfileImport");
            QCOMPARE(s.toast(), QString("Please select import file first"));
            chosen = notAFile.path(kind);
            s.invoke("onProfileImport");
            QVERIFY2(s.toast() == QString("Import profile failed"), qPrintable(kind + ": " + s.toast()));
            QCOMPARE(s.combo()->count(), 1);
        }
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QCOMPARE(profile.readAll(), before);
    }

    // The selected custom light is rewritten from the key colours; black keys are left out.
    // Before a preset is selected nothing is rewritten.
    void customLightFromTheKeys()
    {
        Session s("ZK87", "keys0000000000000000000000000000");
        QVERIFY(s.waitProfiles());
        DLightsConfigPage *lights = s.page->lightsConfigPage();
        QByteArray nodeText = "0";
        auto items = [&] {
            std::vector<CustomLightItem> out;
            CZeblinXML_ProFileCustomLightInfoSelectAll(s.path().constData(), "1", nodeText.constData(), &out);
            return out;
        };
        const size_t preset = items().size();
        QVERIFY(preset > 0); // the default preset
        QCOMPARE(lights->currentCustomLightIndex(), -1);
        s.page->lightingController()->saveCustomLightFromKeys();
        QCOMPARE(items().size(), preset);

        // Custom selects the preset of use slot 0 and shows it on the keys.
        lights->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"))->click();
        const int node = lights->currentCustomLightIndex();
        QCOMPARE(node, 0);
        nodeText = QByteArray::number(node);
        for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonList())
            key->setKeyLightColor(QColor(0, 0, 0));
        s.page->lightingController()->saveCustomLightFromKeys();
        QVERIFY(items().empty());

        keyboardButCustom *q = s.page->keyAt(2, 1);
        QVERIFY(q);
        q->setKeyLightColor(QColor(10, 200, 30));
        s.page->lightingController()->saveCustomLightFromKeys();
        const std::vector<CustomLightItem> one = items();
        QCOMPARE(int(one.size()), 1);
        QCOMPARE(QByteArray(one[0].keyCode), QByteArray("20"));
        QCOMPARE(QByteArray(one[0].codeName), QByteArray("Q"));
        QCOMPARE(one[0].indexX, 2);
        QCOMPARE(one[0].indexY, 1);
        QCOMPARE(QColor(one[0].colorR, one[0].colorG, one[0].colorB), QColor(10, 200, 30));
        QCOMPARE(one[0].transparentNum, 128);
    }

    // A keyboard whose serial number is not known when the wait ends gets no folder until
    // the number arrives; then its profiles are loaded.
    void noFolderWhileTheSerialIsEmpty()
    {
        const QByteArray late = "late0000000000000000000000000000";
        // The keyboard keeps its serial number back until the checks below are done; the
        // link asks again meanwhile.
        auto withheld = std::make_shared<std::atomic<bool>>(true);
        Session s("ZK75W", late, 0, [withheld](ZeblinEmu::EmulatedKeyboard &kb) {
            kb.setReplyFilter([withheld](ZeblinEmu::Report &r) { return !(r[1] == 0x15 && withheld->load()); });
        });
        QVERIFY(QTest::qWaitFor([&] { return s.page->getCurrentHidLink() != nullptr; }, 15000));
        QPointer<DDeviceKeyboardLink> link = s.page->getCurrentHidLink();
        // The selection (and its 1500 ms wait) ran inside the wait above.
        QTest::qWait(300);
        QVERIFY(link);
        QVERIFY(link->getSerialNumber().isEmpty());
        QVERIFY(s.page->getProfileXmlPath().isEmpty());
        QCOMPARE(s.combo()->count(), 0);
        // Nothing keeps the profile of the keyboard of the previous session.
        QCOMPARE(CurrentProfile::path(), QByteArray());
        QVERIFY(link->profilePath().isEmpty());
        QVERIFY(!QDir(modelFolder("ZK75W")).exists());
        withheld->store(false);
        QVERIFY(s.waitProfiles(15000));
        QCOMPARE(s.page->getProfileFolder(), modelFolder("ZK75W") + QLatin1Char('/') + QString::fromLatin1(late));
        QCOMPARE(comboTexts(s.combo()), QStringList { "Profile1" });
        QCOMPARE(QDir(modelFolder("ZK75W")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList { QString::fromLatin1(late) });
    }

    // A lost serial reply is asked again: the keyboard gets its own folder, not a new
    // serial and not none.
    void lostSerialReplyIsAskedAgain()
    {
        const QByteArray serial = "lost0000000000000000000000000000";
        int seen = 0;
        Session s("ZK87", serial, 0, [&seen](ZeblinEmu::EmulatedKeyboard &kb) {
            kb.setReplyFilter([&seen](ZeblinEmu::Report &r) { return !(r[1] == 0x15 && seen++ == 0); });
        });
        QVERIFY(s.waitProfiles(20000));
        QCOMPARE(s.page->getProfileFolder(), modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial));
        QCOMPARE(comboTexts(s.combo()), QStringList { "Profile1" });
        QCOMPARE(s.kb->serial(), serial);
    }

    // Serial replies garbled for longer than the first tries last: the keyboard is asked
    // on, the menu says that it is not ready yet (rather than failing), and its profiles
    // come once a good reply does.
    void garbledSerialRepliesForLong()
    {
        const QByteArray serial = "garb0000000000000000000000000000";
        int seen = 0;
        Session s("ZK87", serial, 0, [&seen](ZeblinEmu::EmulatedKeyboard &kb) {
            kb.setReplyFilter([&seen](ZeblinEmu::Report &r) {
                if (r[1] == 0x15 && seen++ < DDeviceKeyboardLink::SerialRequestTries + 1)
                    r[5] = 0x11; // a wrong length field
                return true;
            });
        });
        QVERIFY(QTest::qWaitFor([&] { return s.page->getCurrentHidLink() != nullptr; }, 15000));
        QTRY_VERIFY_WITH_TIMEOUT(seen >= DDeviceKeyboardLink::SerialRequestTries, 15000);
        QVERIFY(s.page->getProfileXmlPath().isEmpty());
        const QString notReady = "The keyboard is not ready yet, please try again in a moment";
        for (const char *slot : {"onProfileCreate", "on_pushButton_Save_clicked", "onProfileDelete"}) {
            s.page->pageNotice()->showNoticeText(QString());
            s.invoke(slot);
            QCOMPARE(s.toast(), notReady);
        }
        const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!shots.isEmpty()) {
            s.window->resize(1280, 720);
            s.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            s.invoke("onProfileCreate");
            QTest::qWait(200); // the toast is drawn
            QVERIFY(s.window->grab().save(shots + "/profiles_not_ready.png"));
        }
        QVERIFY(s.waitProfiles(30000));
        QCOMPARE(s.page->getProfileFolder(), modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial));
        QCOMPARE(comboTexts(s.combo()), QStringList { "Profile1" });
        QCOMPARE(s.kb->serial(), serial);
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("Create profile successful"));
    }

    // Every profile action chosen while the page still waits for the keyboard's first answers
    // (before it asks for the serial number) says that the keyboard is not ready: on a first
    // start, and with the profiles of the keyboard chosen before still shown, which stay as
    // they were. No dialog or question is opened meanwhile.
    void profileActionsBeforeTheKeyboardAnswered_data()
    {
        QTest::addColumn<bool>("afterAnother");
        QTest::addColumn<bool>("receiver");
        QTest::newRow("first keyboard") << false << false;
        QTest::newRow("after another keyboard") << true << false;
        QTest::newRow("receiver answering late") << false << true;
    }
    void profileActionsBeforeTheKeyboardAnswered()
    {
        QFETCH(bool, afterAnother);
        QFETCH(bool, receiver);
        const QByteArray slowSerial = ZeblinTest::serialOfTest(QByteArray(QTest::currentDataTag()) + "/slow");
        // The slow keyboard never lists its side lights, so the page waits its whole time for it.
        const auto slowly = [](ZeblinEmu::EmulatedKeyboard &kb) {
            kb.setReplyFilter([](ZeblinEmu::Report &r) { return r[1] != 0x02; });
        };
        ZeblinEmu::DevicePtr slow;
        std::unique_ptr<Session> s;
        if (afterAnother) {
            s = std::make_unique<Session>("ZK87", ZeblinTest::serialOfTest("other"));
            QVERIFY(s->waitLinked());
            slow = ZeblinEmu::EmulatorHub::instance().plug("ZK75W", slowSerial);
            QVERIFY(slow);
            slowly(*slow);
            QTRY_VERIFY_WITH_TIMEOUT(s->page->getHidItemMap().value(slow->path()) && s->page->getHidLinkMap().value(slow->path()), 15000);
            QCOMPARE(s->page->getCurrentHidLink(), s->page->getHidLinkMap().value(s->kb->path()));
            s->invoke("onProfileCreate");
            QCOMPARE(s->toast(), QString("Create profile successful"));
        } else if (receiver) {
            // A receiver whose keyboard answers everything 3 s late.
            s = std::make_unique<Session>("ZK75W", slowSerial, 3000, nullptr, true);
        } else {
            s = std::make_unique<Session>("ZK75W", slowSerial, 0, slowly);
        }
        Session &page = *s;
        const QByteArray before = afterAnother ? page.path() : QByteArray();
        bool asked = false;
        DFileChooser::setFolderChooser([&](QWidget *, const QString &, const QString &) {
            asked = true;
            return m_exports.path();
        });
        DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
            asked = true;
            return QString();
        });
        page.page->setResetQuestion([&](QWidget *) { return asked = true; });
        page.page->findChild<QLineEdit *>(QStringLiteral("lineEdit_profileName"))->setText("Renamed");

        QStringList toasts;
        bool tried = false;
        const auto tryEveryAction = [&] {
            for (const char *slot : {"onProfileCreate", "onProfileModifyName", "on_pushButton_Save_clicked",
                                     "onProfileDelete", "onProfileExport", "onProfileImport",
                                     "on_pushButton_Reset_clicked", "onResetoreCurrentProfile"}) {
                page.page->pageNotice()->showNoticeText(QString());
                QMetaObject::invokeMethod(page.page, slot);
                toasts << QString::fromLatin1(slot) + ": " + page.toast();
            }
            if (afterAnother) {
                page.page->pageNotice()->showNoticeText(QString());
                page.combo()->setCurrentIndex(1); // the other keyboard's list is still shown
                toasts << "choice: " + page.toast() + " " + page.combo()->currentText();
            }
        };
        QTimer during;
        during.setInterval(10);
        connect(&during, &QTimer::timeout, [&] {
            if (tried)
                return;
            if (receiver) {
                // No keyboard is current until the receiver tells that its keyboard is
                // there: tried as soon as the receiver is listed, and again once the list
                // is complete (the receiver still silent).
                if (!page.page->getHidItemMap().value(page.kb->path()))
                    return;
                tried = true;
                QVERIFY(page.page->getProfileXmlPath().isEmpty());
                tryEveryAction();
                return;
            }
            DDeviceKeyboardLink *link = page.page->getCurrentHidLink();
            if (!link || link != page.page->getHidLinkMap().value(afterAnother ? slow->path() : page.kb->path())
                || !page.page->deviceRegistry()->isSelecting())
                return;
            tried = true;
            tryEveryAction();
        });
        bool listed = false;
        if (receiver) {
            connect(page.page, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, &during, [&] {
                listed = true;
                QVERIFY(page.page->getProfileXmlPath().isEmpty() && !page.page->getCurrentHidLink());
                tryEveryAction();
            });
        }
        during.start();
        if (afterAnother) {
            DDeviceListItem *entry = page.page->getHidItemMap().value(slow->path());
            emit entry->sigHidItemMouseClicked(entry->getHidInfo());
        }
        QTRY_VERIFY_WITH_TIMEOUT(tried && (listed || !receiver), 15000);
        during.stop();
        const QString notReady = "The keyboard is not ready yet, please try again in a moment";
        QStringList expected;
        for (const QString &toast : toasts)
            expected << toast.section(QLatin1Char(':'), 0, 0) + ": " + notReady;
        if (afterAnother)
            expected.last() += " Profile1";
        QCOMPARE(toasts, expected);
        QCOMPARE(toasts.size(), afterAnother ? 9 : receiver ? 16 : 8);
        QVERIFY(!asked);

        // The slow keyboard's profiles come after the wait; those of the other are untouched.
        QTRY_COMPARE_WITH_TIMEOUT(page.page->getProfileFolder(),
                                  modelFolder("ZK75W") + QLatin1Char('/') + QString::fromLatin1(slowSerial), 15000);
        QCOMPARE(comboTexts(page.combo()), QStringList { "Profile1" });
        if (afterAnother) {
            QCOMPARE(fileIndexes(before), (QStringList { "1", "2" }));
            QCOMPARE(DKeyboardProfiles::currentProfile(before), 1);
            ProfileNodeInfo node {};
            QVERIFY(CZeblinXML_SelectProfileNodeInfo(before.constData(), "1", &node));
            QCOMPARE(QByteArray(node.name), QByteArray("Profile1"));
        }
        page.invoke("onProfileCreate");
        QCOMPARE(page.toast(), QString("Create profile successful"));
        s.reset();
        if (slow)
            ZeblinEmu::EmulatorHub::instance().unplug(slow);
    }

    // While a keyboard slow to answer is being chosen (its side-light list held back, so the
    // page waits for its first answers), the tabs hold no profile: a key function, the Win
    // lock, sleep times, a light mode, the FN layer and a download chosen meanwhile are each
    // refused with the not-ready notice. Nothing lands in the profiles of the keyboard shown
    // before, nothing reaches the keyboard chosen, and its own profiles open as they were made
    // once it has answered.
    void editsWhileASlowKeyboardIsChosen()
    {
        Session s("ZK87", ZeblinTest::serialOfTest("shown"));
        s.window->resize(1280, 720);
        s.window->show(); // keys are picked on the picture
        QVERIFY(s.waitLinked());
        const QString shownFolder = s.page->getProfileFolder();
        const auto files = [&shownFolder] {
            QList<QByteArray> out;
            for (const char *name : {"/appProfile_Default.xml", "/appProfile_FN.xml"}) {
                QFile f(shownFolder + QLatin1String(name));
                out << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            }
            return out;
        };
        const ZeblinEmu::DevicePtr slow =
            ZeblinEmu::EmulatorHub::instance().plug("ZK98S", ZeblinTest::serialOfTest("slow"));
        QVERIFY(slow);
        const auto unplug = qScopeGuard([slow] { ZeblinEmu::EmulatorHub::instance().unplug(slow); });
        const std::shared_ptr<HeldReplies> held = HeldReplies::on(*slow, 0x02);
        QTRY_VERIFY_WITH_TIMEOUT(s.page->getHidItemMap().value(slow->path()) && s.page->getHidLinkMap().value(slow->path()), 15000);
        QTRY_VERIFY(held->any());
        const QList<QByteArray> shownFiles = files();
        const QList<int> slowKept = keptOnKeyboard(slow);
        const int slowTook = slow->receivedReports().size();

        const QString notReady = "The keyboard is not ready yet, please try again in a moment";
        QStringList toasts;
        bool tried = false;
        QTimer during;
        during.setInterval(10);
        connect(&during, &QTimer::timeout, [&] {
            if (tried || s.page->getCurrentHidLink() != s.page->getHidLinkMap().value(slow->path())
                || !s.page->deviceRegistry()->isSelecting())
                return;
            tried = true;
            const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
            const auto toast = [&](const char *what) {
                toasts << QString::fromLatin1(what) + ": " + s.toast();
                if (!shots.isEmpty()) {
                    QTest::qWait(200); // the toast is drawn
                    s.window->grab().save(shots + "/profiles_not_ready_" + QString::fromLatin1(what).replace(' ', '_') + ".png");
                }
                s.page->pageNotice()->showNoticeText(QString());
            };
            QVERIFY(s.pickKey("A"));
            s.click("toolButton_Disable");
            s.click("pushButton_OK");
            toast("key function");
            s.click("toolButton_Performance");
            s.click("checkBox_disableWindowsKey");
            toast("Win lock");
            QVERIFY(!s.page->findChild<QAbstractButton *>("checkBox_disableWindowsKey")->isChecked());
            s.page->findChild<QLineEdit *>("lineEdit_LightSleep")->setText("120");
            s.page->findChild<QLineEdit *>("lineEdit_KeyboardSleep")->setText("10");
            s.click("pushButton_SubmitSleepTime");
            toast("sleep times");
            s.click("toolButton_LightConfig");
            s.click("toolButton_Static");
            toast("light mode");
            s.click("toolButton_CustomKey");
            s.click("pushButton_FnLayer");
            toast("FN layer");
            QCOMPARE(s.page->getCurrentLayer(), 0);
            QVERIFY(s.page->findChild<QAbstractButton *>("pushButton_DefaultLayer")->isChecked());
            s.click("pushButton_Download");
            toast("download");
            held->letGo(*slow); // the keyboard answers now
        });
        during.start();
        DDeviceListItem *entry = s.page->getHidItemMap().value(slow->path());
        emit entry->sigHidItemMouseClicked(entry->getHidInfo());
        QTRY_VERIFY_WITH_TIMEOUT(tried, 15000);
        during.stop();
        QStringList expected;
        for (const char *what : {"key function", "Win lock", "sleep times", "light mode", "FN layer", "download"})
            expected << QString::fromLatin1(what) + ": " + notReady;
        QCOMPARE(toasts, expected);

        QTRY_COMPARE_WITH_TIMEOUT(s.page->getProfileFolder(),
                                  modelFolder("ZK98S") + QLatin1Char('/') + QString::fromLatin1(ZeblinTest::serialOfTest("slow")),
                                  15000);
        QTRY_VERIFY(s.page->getCurrentHidLink()->isReady());
        QCOMPARE(files(), shownFiles);
        // The chosen keyboard took none of it; its profile holds what it reported, and no key function.
        QCOMPARE(keptOnKeyboard(slow), slowKept);
        const QList<ZeblinEmu::Report> took = slow->receivedReports();
        for (int i = slowTook; i < took.size(); ++i)
            QVERIFY2(took[i][1] != ToKeyboard::KeyLayer && !(took[i][1] == ToKeyboard::Settings && took[i][2] != 2)
                         && !(took[i][1] == ToKeyboard::SetKeyLight && took[i][2] == 0),
                     QByteArray::number(took[i][1], 16).constData());
        QTRY_COMPARE(keptInProfile(s.path(), 1), slowKept);
        std::vector<std::string> codes;
        CZeblinXML_ProFileKeyInfoSelectAll(s.path().constData(), "1", &codes);
        QVERIFY(codes.empty());
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("Create profile successful"));
    }

    // A serial with control bytes or a zero byte inside is the keyboard's own: it gets its
    // profiles under an escaped folder name, and no new serial.
    void serialWithControlBytesGetsAFolder_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("control bytes") << QByteArray("ctl\x07\x1b" "000000000000000000000000000")
                                       << "ctl_07_1B000000000000000000000000000";
        QTest::newRow("embedded zero byte") << QByteArray("nul\0" "0000000000000000000000000001", 32)
                                            << "nul_000000000000000000000000000001";
    }
    void serialWithControlBytesGetsAFolder()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QString, folder);
        QCOMPARE(serial.size(), 32);
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        QCOMPARE(s.page->getProfileFolder(), modelFolder("ZK87") + QLatin1Char('/') + folder);
        QCOMPARE(comboTexts(s.combo()), QStringList { "Profile1" });
        QCOMPARE(s.kb->serial(), serial);
    }

    // A serial whose escaped name would not fit a path gets a folder named by its digest.
    void longSerialGetsAFolder()
    {
        const QByteArray serial(32, '\xfe');
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        const QString name = QFileInfo(s.page->getProfileFolder()).fileName();
        QVERIFY2(name.startsWith("sn-") && name.size() == 35, qPrintable(name));
        QCOMPARE(comboTexts(s.combo()), QStringList { "Profile1" });
        QVERIFY(s.path().size() <= DKeyboardProfiles::MaxPathBytes);
    }

    // Profile files the store refuses: each is kept aside unchanged beside a new default
    // file, and the page says where.
    void unreadableProfileFileIsKeptAside_data()
    {
        QTest::addColumn<QString>("layerFile");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << "appProfile_Default.xml" << QByteArray();
        QTest::newRow("truncated") << "appProfile_Default.xml"
                                   << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\" currentProfile=\"1\">\n  <profile index=\"1\" name=\"Prof");
        QTest::newRow("hostile") << "appProfile_Default.xml"
                                 << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                               "<zeblinStore version=\"1\"><profile index=\"1\" name=\"&e;\" flag=\"0\"/></zeblinStore>");
        QTest::newRow("not ours") << "appProfile_FN.xml" << QByteArray("<?xml version=\"1.0\"?><html/>");
        // Beyond the store's size limit: a profile of a 9 MiB name.
        QTest::newRow("too large") << "appProfile_Default.xml"
                                   << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\" currentProfile=\"1\">"
                                      "<profile index=\"1\" name=\"" + QByteArray(9 * 1024 * 1024, 'n') + "\" flag=\"0\"/></zeblinStore>\n";
    }
    void unreadableProfileFileIsKeptAside()
    {
        QFETCH(QString, layerFile);
        QFETCH(QByteArray, content);
        const QByteArray serial = QCryptographicHash::hash(QTest::currentDataTag(), QCryptographicHash::Md5).toHex();
        const QString folder = modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial);
        QVERIFY(QDir().mkpath(folder));
        {
            QFile f(folder + QLatin1Char('/') + layerFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(content), qint64(content.size()));
        }
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        QCOMPARE(comboTexts(s.combo()), QStringList { "Profile1" });
        const QStringList kept = QDir(folder).entryList({ layerFile + ".unreadable-*" }, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile keptFile(folder + QLatin1Char('/') + kept.first());
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QVERIFY(keptFile.readAll() == content);
        QCOMPARE(s.toast(), DKeyboardProfiles::keptAsideText(keptFile.fileName()));
        QVERIFY(s.toast().startsWith("The profile file could not be read"));
        // The new file works like a first start's.
        std::vector<IndexNamePair> list;
        QVERIFY(CZeblinXML_SelectProFileAllNodes(QFile::encodeName(folder + QLatin1Char('/') + layerFile).constData(), &list));
        QCOMPARE(int(list.size()), 1);
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("Create profile successful"));
    }

    // The profile folder on a disk that is full: creating and renaming fail with the
    // page's failure text, and the file keeps its bytes.
    void fullDiskShowsTheFailure()
    {
        const QByteArray serial = "full0000000000000000000000000000";
        const QString folder = modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial);
        ZeblinTest::SmallFilesystem fs(folder, 512 * 1024);
        ZEBLIN_REQUIRE_MOUNTED(fs);
        // Small layer files of two profiles each (no lights), as a user's may be.
        for (const char *name : { "/appProfile_Default.xml", "/appProfile_FN.xml" }) {
            const QByteArray path = QFile::encodeName(folder + name);
            QVERIFY(CZeblinXML_CreateXMLFile(path.constData()));
            QVERIFY(CZeblinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0));
            QVERIFY(CZeblinXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile2", 0));
            QVERIFY(CZeblinXML_ModifyXMLFileProfileIndex(path.constData(), 1));
        }
        Session s("ZK87", serial);
        QVERIFY(s.waitProfiles());
        QCOMPARE(comboTexts(s.combo()), (QStringList { "Profile1", "Profile2" }));
        // Let the start-up writes (sleep times from the keyboard) land first.
        QTest::qWait(500);
        QFile file(s.page->getProfileXmlPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(before.size() < 16 * 1024);

        QVERIFY(fs.fill());
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("Operate failed"));
        QCOMPARE(comboTexts(s.combo()), (QStringList { "Profile1", "Profile2" }));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        QVERIFY(fs.release());
        s.invoke("onProfileCreate");
        QCOMPARE(s.toast(), QString("Create profile successful"));
        QCOMPARE(s.combo()->count(), 3);
        s.window.reset(); // before the filesystem goes
    }

    // The line cuts the keyboard's first two serial replies, after 22 and then 26 bytes:
    // the keyboard keeps its serial and the next session shows the profiles it had, and
    // nothing is written into it.
    void cutSerialRepliesKeepTheProfiles()
    {
        const QByteArray serial = "cut00000000000000000000000000000";
        const QString folder = modelFolder("ZK87") + QLatin1Char('/') + QString::fromLatin1(serial);
        {
            Session s("ZK87", serial);
            QVERIFY(s.waitProfiles());
            s.invoke("onProfileCreate");
            QCOMPARE(s.toast(), QString("Create profile successful"));
        }
        int cut = 0;
        Session s("ZK87", serial, 0, [&cut](ZeblinEmu::EmulatedKeyboard &kb) {
            kb.setReplyFilter([&cut](ZeblinEmu::Report &r) {
                if (r[1] == 0x15 && cut < 2)
                    std::memset(r.data() + (cut++ == 0 ? 22 : 26), 0, 16);
                return true;
            });
        });
        QVERIFY(s.waitProfiles(20000));
        QCOMPARE(cut, 2);
        QCOMPARE(s.page->getProfileFolder(), folder);
        QCOMPARE(comboTexts(s.combo()), (QStringList { "Profile1", "Profile2" }));
        QCOMPARE(s.kb->serial(), serial);
        for (const ZeblinEmu::Report &r : s.kb->receivedReports())
            QVERIFY2(!(r[0] == 0x01 && r[1] == 0x15), "a serial number was written");
    }

    // A keyboard without a serial number is given one; its model's folder already holds
    // the profiles of another serial. They stay, and the log and a toast say where.
    void newSerialTellsOfTheOtherSerialsFolder()
    {
        const QByteArray had = "had00000000000000000000000000000";
        {
            Session s("ZK98S", had);
            QVERIFY(s.waitProfiles());
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ZK98S was given the new serial number [0-9a-f]{32}; "
                                                              "the profiles of .*had0+.* are not shown"));
        Session s("ZK98S", QByteArray(""));
        QVERIFY(s.waitProfiles(20000));
        DDeviceKeyboardLink *link = s.page->getCurrentHidLink();
        QVERIFY(link);
        QVERIFY(link->wroteNewSerial());
        const QString sn = link->getSerialNumber();
        QCOMPARE(s.kb->serial(), sn.toLatin1());
        QCOMPARE(s.page->getProfileFolder(), modelFolder("ZK98S") + QLatin1Char('/') + sn);
        QCOMPARE(s.toast(), QString("The keyboard had no serial number and was given a new one; earlier profiles of this model are kept"));
        const QStringList folders = QDir(modelFolder("ZK98S")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(folders.contains(QString::fromLatin1(had)));
        QVERIFY(QFileInfo::exists(modelFolder("ZK98S") + "/" + QString::fromLatin1(had) + "/appProfile_Default.xml"));
        const QString shots = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!shots.isEmpty()) {
            s.window->resize(1280, 720);
            s.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            s.page->pageNotice()->showNoticeText(DKeyboardProfiles::newSerialText());
            QTest::qWait(200); // the toast is drawn
            QVERIFY(s.window->grab().save(shots + "/profiles_new_serial.png"));
        }
    }
};

ZEBLIN_TEST_MAIN(TestDeviceProfiles)
#include "tst_deviceprofiles.moc"
