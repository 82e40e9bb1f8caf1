// The device page in Musical Rhythm, as a user tries it: an emulated keyboard, the lighting
// tab, the mode button, and a tone playing into the test server's default sink; then the
// same without any sound server. PNGs with ZEBLIN_SHOT_DIR.
#include "ZeblinTestMain.h"

#include "MusicTestSupport.h"

#include "DDataManager.h"
#include "DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/LightingController.h"
#include "tests/device/DeviceTestSupport.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QAbstractButton>
#include <QDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using ZeblinEmu::EmulatorHub;

namespace {

std::unique_ptr<DDevicePage> showPage()
{
    DDataManager::getInstance()->loadTheme(0);
    std::unique_ptr<DDevicePage> page(new DDevicePage);
    page->resize(1280, 700);
    page->applyTheme();
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

void shoot(QWidget &page, const QString &name)
{
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    page.grab().toImage().save(QStringLiteral("%1/music_%2.png").arg(dir, name));
}

// The bottom-row key widgets of a band's columns, and of the other columns.
QList<keyboardButCustom *> bottomKeys(const lightDealMain &lighting, bool ofBand, int band)
{
    QList<keyboardButCustom *> keys;
    const QMap<int, int> &bands = lighting.music().musicLevels().columnBands();
    const QList<int> &perBand = lighting.music().musicLevels().columnsPerBand();
    int first = 0;
    for (int b = 0; b < band; ++b)
        first += perBand.value(b);
    for (int column = 0; column < 22; ++column) {
        const bool inBand = column >= first && column < first + perBand.value(band) && bands.value(column) == band;
        if (inBand == ofBand && lighting.keyButton(5, column))
            keys << lighting.keyButton(5, column);
    }
    return keys;
}

// A key lit by a bar (black bottom): its band's colour at alpha 200. The start colours
// (alpha 180) and the blank preview (black, alpha 128) do not count.
bool lit(const keyboardButCustom *key)
{
    const QColor c = key->getShowLightColor();
    return c.alpha() == 200 && (c.red() > 0 || c.green() > 0 || c.blue() > 0);
}

bool anyLit(const QList<keyboardButCustom *> &keys)
{
    return std::any_of(keys.begin(), keys.end(), lit);
}

} // namespace

class MusicPageTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { EmulatorHub::instance().unplugAll(); }
    void toneLightsItsBand();
    void withoutSoundServer();
};

void MusicPageTest::toneLightsItsBand()
{
    QString sink;
    if (!DSoundCardAudioCapture::defaultOutputName(&sink, 2000) || sink.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("no sound server: the test command starts one");
        QSKIP("no sound server (the test command starts one)");
    }
    QVERIFY(EmulatorHub::instance().plug(QStringLiteral("ZK87")));
    auto page = showPage();
    QVERIFY(page);
    QVERIFY(QTest::qWaitFor([&] { return page->keyboardFrame() && page->getCurrentHidInterface(); }, 10000));
    page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    lightDealMain *lighting = page->lightingController()->lighting();
    // ZK87 (layout 87): 18 columns, band 4 on two of them.
    QCOMPARE(lighting->music().musicLevels().columnsPerBand().mid(0, 11), QList<int>({1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1}));

    MusicTest::Tone tone(sink, MusicTest::binFrequency(37), 0.5);
    QVERIFY(tone.isRunning());
    page->lightsConfigPage()->findChild<QAbstractButton *>(QStringLiteral("toolButton_MusicalRhythm"))->click();
    QVERIFY(lighting->music().isOn());
    QVERIFY(lighting->music().soundCapture()->isCaptureRunning());
    const QList<keyboardButCustom *> band4 = bottomKeys(*lighting, true, 4);
    QVERIFY(!band4.isEmpty());
    const QList<keyboardButCustom *> others = bottomKeys(*lighting, false, 4);
    // The tone lights band 4 while bands 0 and 1 stay dark. The tone's start, or a gap in
    // the capture on a busy machine, spreads over every band for a frame or two, so the
    // test waits for a frame that shows the tone alone.
    QTRY_VERIFY_WITH_TIMEOUT(anyLit(band4) && !anyLit(others.mid(0, 2)), 15000);
    const QColor shown = band4.first()->getShowLightColor(); // band 4's green, darkened by the brightness
    QVERIFY(shown.red() == 0 && shown.blue() == 0 && shown.green() > 100);
    QTest::qWait(200);
    shoot(*page, QStringLiteral("zk87_tone"));

    // Leaving the mode stops the capture.
    page->lightsConfigPage()->findChild<QAbstractButton *>(QStringLiteral("toolButton_Wave"))->click();
    QVERIFY(!lighting->music().isOn());
    QVERIFY(!lighting->music().soundCapture()->isCaptureRunning());
}

void MusicPageTest::withoutSoundServer()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/zeblin-no-server");
    ZeblinEmu::DevicePtr kb = EmulatorHub::instance().plug(QStringLiteral("ZK87"));
    QVERIFY(kb);
    auto page = showPage();
    QVERIFY(page);
    QVERIFY(QTest::qWaitFor([&] { return page->keyboardFrame() && page->getCurrentHidInterface(); }, 10000));
    page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    lightDealMain *lighting = page->lightingController()->lighting();
    page->lightsConfigPage()->findChild<QAbstractButton *>(QStringLiteral("toolButton_MusicalRhythm"))->click();
    QVERIFY(lighting->music().isOn());
    QVERIFY(!lighting->music().soundCapture()->isCaptureRunning());
    QTest::qWait(1500); // a watcher retry or so
    shoot(*page, QStringLiteral("zk87_noserver"));
    QVERIFY(!anyLit(bottomKeys(*lighting, true, 4)));
    // The page keeps working: the next mode reaches the keyboard.
    const int before = DeviceTest::receivedWithCommand(kb, 0x06).size();
    page->lightsConfigPage()->findChild<QAbstractButton *>(QStringLiteral("toolButton_Wave"))->click();
    QTRY_VERIFY(DeviceTest::receivedWithCommand(kb, 0x06).size() > before);
    QVERIFY(!lighting->music().isOn());
    qunsetenv("PULSE_SERVER");
}

ZEBLIN_TEST_MAIN(MusicPageTest)
#include "tst_musicpage.moc"
