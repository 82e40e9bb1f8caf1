// An all-keys calibration as the user sees it on the X display: the keys the keyboard has
// calibrated so far are marked and the strip runs. Saved as PNG with ZEBLIN_SHOT_DIR.
#include "ZeblinTestMain.h"

#include "TextMoveWidget.h"
#include "TriggerFixture.h"
#include "trigger/DTriggerSettingPage.h"

#include <QDir>

using namespace TriggerTest;

class TriggerShotsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { hub().unplugAll(); }
    void markedKeys();
};

void TriggerShotsTest::markedKeys()
{
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    // The keyboard stops half-way: the first eight columns are done.
    QList<ZeblinEmu::CalibrationStep> steps;
    ZeblinEmu::ColumnMasks done {};
    const QList<int> keys = kb->modelEntry().keyColumns;
    for (int c = 0; c < 8; ++c)
        done[size_t(c)] = uint8_t(keys.at(c));
    steps.append({0, 1, done});
    ZeblinEmu::setAllKeysCalibrationScript(*kb, steps);

    DDataManager::getInstance()->loadTheme(0);
    auto page = openPage();
    QVERIFY(page);
    page->applyTheme();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    showPage(*page, DDevicePage::PageTrigger);
    page->triggerSettingPage()->clickAllKeysCalibration();
    QTRY_COMPARE(page->calibratedKeys().size(), 5 + 3 + 5 + 4 + 5 + 4 + 4 + 4);
    QVERIFY(page->findChild<TextMoveWidget *>(QStringLiteral("widget_MoveTip"))->isVisible());
    QTest::qWait(300); // the toast fades a little, the strip scrolls

    const QImage shot = page->grab().toImage();
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        QVERIFY(shot.save(QStringLiteral("%1/trigger_calibration_marks.png").arg(dir)));
    }
    // A marked key is drawn in the current-key colours.
    keyboardButCustom *marked = page->keyAt(1, 0);
    QVERIFY(marked->isCurrentKey());
    QVERIFY(!page->keyAt(1, 10)->isCurrentKey());
    const QImage markedLook = marked->grab().toImage();
    marked->setCurrentKey(false, true);
    QVERIFY(marked->grab().toImage() != markedLook);
}

ZEBLIN_TEST_MAIN(TriggerShotsTest)
#include "tst_triggershots.moc"
