// The trigger page as the user sees it on the X display: a key queried with separate press
// and release quick trigger, in the dark and the light theme; the help pop-up under the real
// pointer and opened from the keyboard; an all-keys calibration with the keys the keyboard
// has calibrated so far marked and the strip running. Saved as PNG with ZEBLIN_SHOT_DIR.
#include "ZeblinTestMain.h"

#include "TextMoveWidget.h"
#include "TriggerFixture.h"
#include "trigger/DTriggerSettingPage.h"
#include "trigger/HallEffectController.h"

#include "app/QtLinguist.h"
#include "app/widgets/ArrowWidget.h"
#include "trigger/DSensitivityShowWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>

namespace {

void save(const QImage &shot, const QString &name)
{
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(shot.save(QStringLiteral("%1/%2.png").arg(dir, name)));
}

} // namespace

using namespace TriggerTest;

class TriggerShotsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { hub().unplugAll(); }
    void queriedKeyPage_data();
    void queriedKeyPage();
    void helpUnderThePointer();
    void helpFromTheKeyboard_data();
    void helpFromTheKeyboard();
    void markedKeys();
};

void TriggerShotsTest::queriedKeyPage_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("name");
    QTest::newRow("dark") << 0 << "trigger_page";
    QTest::newRow("light") << 1 << "trigger_page_light";
}

void TriggerShotsTest::queriedKeyPage()
{
    QFETCH(int, theme);
    QFETCH(QString, name);
    DevicePtr kb = hub().plug(QStringLiteral("ZM68HE"));
    {
        auto l = kb->lock();
        ZeblinEmu::hallState(*kb).keys[2][4] = ZeblinEmu::HallKeyConfig{13, 24, 12, 6, 14};
    }
    DDataManager::getInstance()->loadTheme(theme);
    auto page = openPage();
    QVERIFY(page);
    page->applyTheme();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    QVERIFY(clickKey(*page, page->keyAt(2, 4)));
    QTRY_VERIFY(trigger->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"))->isChecked());
    QTest::qWait(300); // the scroll bar's sheet comes 200 ms after the theme

    // The page as the window draws it, over the device page's background; wide enough for
    // the form's 1096 pixels.
    page->resize(1400, 700);
    QTest::qWait(100);
    const QImage shot = page->grab(QRect(trigger->mapTo(page.get(), QPoint(0, 0)), QSize(1096, 251))).toImage();
    QCOMPARE(shot.size(), QSize(1096, 251));
    save(shot, name);
    save(page->grab().toImage(), name + QStringLiteral("_device"));
    // The two sliders of separate press and release, with the queried values beside them.
    auto *stack = trigger->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_SecondOpen"));
    QCOMPARE(trigger->findChild<QLabel *>(QStringLiteral("label_PressJourneySecond4"))->text(), QStringLiteral("0.6mm"));
    QCOMPARE(trigger->findChild<QLabel *>(QStringLiteral("label_ReleaseJourneySecond5"))->text(),
             QStringLiteral("1.4mm"));
    // Nothing of the page is clipped: every visible control lies inside the page, and what
    // scrolls is no wider than its view.
    QWidget *contents = trigger->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents"));
    QVERIFY(contents->width() <= contents->parentWidget()->width());
    for (QWidget *w : trigger->findChildren<QWidget *>()) {
        if (!w->isVisible() || w == contents || contents->isAncestorOf(w))
            continue;
        const QRect inPage(w->mapTo(trigger, QPoint(0, 0)), w->size());
        QVERIFY2(trigger->rect().contains(inPage), qPrintable(w->objectName()));
    }
    for (QWidget *w : contents->findChildren<QWidget *>()) {
        if (w->isVisible())
            QVERIFY2(w->mapTo(contents, QPoint(w->width(), 0)).x() <= contents->width(), qPrintable(w->objectName()));
    }
}

void TriggerShotsTest::helpUnderThePointer()
{
    hub().plug(QStringLiteral("ZM68HE"));
    DDataManager::getInstance()->loadTheme(0);
    auto page = openPage();
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    auto *button = trigger->findChild<QToolButton *>(QStringLiteral("toolButton_Explain"));
    QTest::mouseMove(page.get(), QPoint(5, 5));
    QTest::qWait(100);
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QTRY_VERIFY(trigger->explainPopup() && trigger->explainPopup()->isVisible());
    ArrowWidget *popup = trigger->explainPopup();
    QCOMPARE(popup->size(), QSize(360, 203));
    // Just above the button, the arrow's tip over its centre.
    QVERIFY(popup->geometry().bottom() < button->mapToGlobal(QPoint(0, button->height())).y());
    QTest::qWait(200);
    const QRect area = popup->geometry().united(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    save(page->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(),
         QStringLiteral("trigger_help_popup"));
    QCursor::setPos(page->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY(!popup->isVisible());
}

void TriggerShotsTest::helpFromTheKeyboard_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// Space on the focused help button opens the tip on the display, the window and the button
// keeping the focus, and Escape closes it.
void TriggerShotsTest::helpFromTheKeyboard()
{
    QFETCH(int, language);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    const auto restore = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    hub().plug(QStringLiteral("ZM68HE"));
    DDataManager::getInstance()->loadTheme(0);
    auto page = openPage();
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    showPage(*page, DDevicePage::PageTrigger);
    DTriggerSettingPage *trigger = page->triggerSettingPage();
    auto *button = trigger->findChild<QToolButton *>(QStringLiteral("toolButton_MagneticKeyExplain"));
    QCursor::setPos(page->mapToGlobal(QPoint(5, 5)));
    button->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Space);
    QTRY_VERIFY(trigger->explainPopup() && trigger->explainPopup()->isVisible());
    QPointer<ArrowWidget> popup = trigger->explainPopup();
    QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
    // Shown a while, it stays open with the focus where it was.
    QTest::qWait(200);
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(QApplication::activeWindow(), page.get());
    const QRect area = popup->geometry().united(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    save(page->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(),
         QStringLiteral("trigger_help_keyboard_%1").arg(QTest::currentDataTag()));
    QTest::keyClick(button, Qt::Key_Escape);
    QTRY_VERIFY(!popup || !popup->isVisible());
    QCOMPARE(QApplication::focusWidget(), button);
}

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
    QTRY_COMPARE(page->hallEffectController()->calibratedKeys().size(), 5 + 3 + 5 + 4 + 5 + 4 + 4 + 4);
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
