// The device page on the X display as the user sees it: with an emulated keyboard and
// with none ("Device not connected"). The pictures are saved as PNG with ZEBLIN_SHOT_DIR.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DDevicePage.h"
#include "ui/mainwidget/devicePage/lightDeal/LightingController.h"
#include "DevicePageFixture.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "lightDeal/DCustomLightListItem.h"
#include "lightDeal/DLightsConfigPage.h"
#include "lightDeal/SVColorArea.h"
#include "lightDeal/lightDealMain.h"

#include <QAbstractButton>

#include <QLabel>
#include <QStackedWidget>

#include <memory>

using ZeblinEmu::EmulatorHub;

class DevicePageShotsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { EmulatorHub::instance().unplugAll(); }
    void pageWithKeyboard_data();
    void pageWithKeyboard();
    void pageWithoutKeyboard();
    void lightingPage_data();
    void lightingPage();
    void lightPreviewAnimates();

private:
    static QImage shoot(DDevicePage &page, const QString &name)
    {
        const QImage shot = page.grab().toImage();
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            shot.save(QStringLiteral("%1/devicepage_%2.png").arg(dir, name));
        }
        return shot;
    }
    static std::unique_ptr<DDevicePage> showPage()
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
};

void DevicePageShotsTest::pageWithKeyboard_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("ZK98S") << "ZK98S";
    QTest::newRow("ZM68HE") << "ZM68HE";
}

void DevicePageShotsTest::pageWithKeyboard()
{
    QFETCH(QString, model);
    QVERIFY(EmulatorHub::instance().plug(model));
    auto page = showPage();
    QVERIFY(page);
    QVERIFY(QTest::qWaitFor([&] { return page->keyboardFrame() && page->getCurrentHidInterface(); }, 10000));
    QTest::qWait(400); // the list's late style and the first paint
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_3"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_HaveDevice"));
    QVERIFY(page->keyboardFrame()->isVisible());

    const QImage shot = shoot(*page, model.toLower());
    // The keyboard picture is drawn: the middle of the picture frame is not the page's
    // plain right-hand background.
    hidDeviceJoinFrame *frame = page->keyboardFrame();
    const QPoint centre = frame->mapTo(page.get(), frame->rect().center());
    QVERIFY(!sameColour(shot.pixelColor(centre), QColor(26, 27, 49)));

    // The light page in the custom mode: the overlay is on top and keys can be chosen.
    page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    colorInfoData custom {};
    custom.ledType = 10;
    emit page->lightsConfigPage()->sigSelectCurrentLightTypeIndex_KB(10, custom);
    frame->selectKeysInRect(1, 1, 400, 120);
    QVERIFY(!frame->getSelectedKeys().isEmpty());
    QTest::qWait(100);
    shoot(*page, model.toLower() + QStringLiteral("_lights"));
}

void DevicePageShotsTest::pageWithoutKeyboard()
{
    auto page = showPage();
    QVERIFY(page);
    QTest::qWait(600); // the first enumeration finds nothing
    auto *tip = page->findChild<QLabel *>(QStringLiteral("label_Tip"));
    QTRY_VERIFY(tip->isVisible());
    QTRY_COMPARE(tip->text(), QStringLiteral("Device not connected"));
    const QImage shot = shoot(*page, QStringLiteral("nodevice"));
    auto *picture = page->findChild<QWidget *>(QStringLiteral("frame_30"));
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->size(), QSize(160, 160));
    const QPoint centre = picture->mapTo(page.get(), picture->rect().center());
    QVERIFY(!sameColour(shot.pixelColor(centre), QColor(26, 27, 49)));
}

void DevicePageShotsTest::lightingPage_data()
{
    QTest::addColumn<bool>("sideView");
    QTest::addColumn<QString>("mode");
    QTest::newRow("key") << false << QStringLiteral("toolButton_Wave");
    QTest::newRow("side") << true << QString();
    QTest::newRow("custom") << false << QStringLiteral("toolButton_CustomLed");
}

// The lighting tab with a keyboard that has side lights, in the key and the side view:
// the whole page, and the lighting page at its form's size; Custom with its preset rows
// and the colour picker.
void DevicePageShotsTest::lightingPage()
{
    QFETCH(bool, sideView);
    QFETCH(QString, mode);
    QVERIFY(EmulatorHub::instance().plug(QStringLiteral("ZK98S")));
    auto page = showPage();
    QVERIFY(page);
    QVERIFY(QTest::qWaitFor([&] { return page->keyboardFrame() && page->getCurrentHidInterface(); }, 10000));
    page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    DLightsConfigPage *lights = page->lightsConfigPage();
    if (sideView)
        lights->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"))->click();
    else
        lights->findChild<QAbstractButton *>(mode)->click();
    QCOMPARE(lights->isKeyView(), !sideView);
    QTest::qWait(400); // the list's late style sheet
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    shoot(*page, QStringLiteral("lights_") + tag);
    const QImage own = lights->grab(QRect(QPoint(0, 0), QSize(1098, 272))).toImage();
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty())
        own.save(QStringLiteral("%1/lightspage_%2.png").arg(dir, tag));
    if (mode == QLatin1String("toolButton_CustomLed")) {
        QCOMPARE(lights->customLightRows().size(), 5);
        for (DCustomLightListItem *row : lights->customLightRows())
            QVERIFY(row->isVisible());
    }
    QVERIFY(lights->colorPicker()->isVisible() || sideView);
    // Every control the view offers lies inside the page, none clipped.
    for (QWidget *w : lights->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() == 0 || !w->parentWidget()->isVisible())
            continue;
        const QRect r(w->mapTo(lights, QPoint(0, 0)), w->size());
        QVERIFY2(lights->rect().contains(r), qPrintable(w->objectName()));
    }
    QVERIFY(lights->findChild<QWidget *>(QStringLiteral("frame_B"))->isVisible());
}

// In Wave the keyboard picture follows the effect frames: two grabs of the picture 100 ms
// apart differ.
void DevicePageShotsTest::lightPreviewAnimates()
{
    QVERIFY(EmulatorHub::instance().plug(QStringLiteral("ZK98S")));
    auto page = showPage();
    QVERIFY(page);
    QVERIFY(QTest::qWaitFor([&] { return page->keyboardFrame() && page->getCurrentHidInterface(); }, 10000));
    page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    page->lightsConfigPage()->findChild<QAbstractButton *>(QStringLiteral("toolButton_Wave"))->click();
    QTRY_COMPARE(page->lightingController()->lighting()->keyboardSettings().ledType, 2);
    QVERIFY(page->lightingController()->lighting()->isLightSyncRunning());
    QTest::qWait(300);
    hidDeviceJoinFrame *frame = page->keyboardFrame();
    const QImage first = frame->grab().toImage();
    // A busy machine may skip a tick or two: wait for the next frame rather than a fixed time.
    QImage second;
    QTRY_VERIFY_WITH_TIMEOUT((second = frame->grab().toImage()) != first, 15000);
    QCOMPARE(first.size(), second.size());
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty())
        first.save(QStringLiteral("%1/devicepage_lightpreview_wave.png").arg(dir));
    shoot(*page, QStringLiteral("lightpreview_wave_page"));
}

ZEBLIN_TEST_MAIN(DevicePageShotsTest)
#include "tst_devicepageshots.moc"
