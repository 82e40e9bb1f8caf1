// The trigger settings page on its own, given a current keyboard whose link heard the
// keyboard's travel range, report rate and debounce, and fed the keyboard's other answers
// through the data manager: the loaded markers, the modes Apply sends, the quick-trigger and
// report-rate controls, the calibration controls, the help pop-ups and the texts.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/MySlider.h"
#include "app/widgets/sliderCustomWidget.h"
#include "device/CurrentKeyboard.h"
#include "device/reports/HallEffectReports.h"
#include "trigger/DKeyCalibrationExplainDia.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"
#include "trigger/TriggerSettingsLogic.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using TriggerSettingsLogic::ApplyConfig;

Q_DECLARE_METATYPE(ApplyConfig)

namespace {

template <typename T>
T *child(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning() << "no child" << name;
    return w;
}

struct PageFixture
{
    DDeviceKeyboardLink link;
    CurrentKeyboard keyboard;
    std::unique_ptr<DTriggerSettingPage> page;
    DSensitivityShowWidget *bar = nullptr;

    explicit PageFixture(int travelRange, int rate = 1, int antiShake = 0)
    {
        keyboard.select(&link);
        hallReply(HallEffectReports::SubTravelRange, travelRange);
        hallReply(HallEffectReports::SubReportRate, rate);
        hallReply(HallEffectReports::SubAntiShake, antiShake);
        page.reset(new DTriggerSettingPage);
        page->setCurrentKeyboard(&keyboard);
        page->resize(1096, 251);
        page->show();
        (void)QTest::qWaitForWindowExposed(page.get());
        page->loadInitData();
        bar = page->sensitivityShowWidget();
    }
    // The keyboard's 0x21 answer of a Hall-effect sub-command, as its link receives it.
    void hallReply(int sub, int value)
    {
        QByteArray r(64, '\0');
        r[1] = char(0x21);
        r[6] = char(sub);
        r[7] = char(value);
        link.onHidDataArrived(r, r.size(), 0);
    }
    QWidget *w() const { return page.get(); }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(w(), name); }
    QString text(const char *label) const { return child<QLabel>(w(), label)->text(); }
    MySlider *slider(const char *name) const { return child<MySlider>(w(), name); }
    // Apply pressed; what it sent, or nothing.
    QList<ApplyConfig> apply() const
    {
        QSignalSpy spy(page.get(), &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        child<QPushButton>(w(), "pushButton_TriggerApply")->click();
        QList<ApplyConfig> out;
        for (const QList<QVariant> &a : spy)
            out << ApplyConfig{a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt(), a.at(4).toInt()};
        return out;
    }
    // The levels the bar shows, as it reports them when painted.
    QList<int> shownLevels() const
    {
        QSignalSpy spy(bar, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
        (void)bar->grab();
        QList<int> out;
        for (const QList<QVariant> &a : spy)
            out << a.at(1).toInt();
        return out;
    }
    void queryAnswer(int type, int press, int release, int qtPress, int qtRelease) const
    {
        DDataManager *data = DDataManager::getInstance();
        data->querySensitivityNum(1, 0, 0);
        data->emitSensitivityBackInfo(type, press, release, qtPress, qtRelease);
    }
};

} // namespace

class TriggerPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::getInstance()->loadTheme(0); }
    void form();
    void loadedMarkers_data();
    void loadedMarkers();
    void unknownTravelRange();
    void quickTriggerBox();
    void bothBoxesSendMode13();
    void keyQueryShown_data();
    void keyQueryShown();
    void quickSlidersCommitAtTheKeyRelease_data();
    void quickSlidersCommitAtTheKeyRelease();
    void rateSliderByKeys();
    void travelBarByKeys();
    void slidersSayTheirUnits();
    void rateSlider();
    void storedRate_data();
    void storedRate();
    void calibrationControls();
    void wrongMarkerKind();
    void helpPopups();
    void helpFromTheKeyboard_data();
    void helpFromTheKeyboard();
    void explainTexts_data();
    void explainTexts();
    void retranslateKeepsValues();
    void themeScrollSheetLater();
    void applyReportBounds_data();
    void applyReportBounds();
};

void TriggerPageTest::form()
{
    PageFixture f(39);
    QCOMPARE(f.page->objectName(), QStringLiteral("DTriggerSettingPage"));
    auto *stack = child<QStackedWidget>(f.w(), "stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_SecondClose"));
    QCOMPARE(stack->count(), 3);
    QCOMPARE(child<QWidget>(f.w(), "frame_AAA")->width(), 537);
    QCOMPARE(child<QWidget>(f.w(), "frame_BBB")->width(), 285);
    QCOMPARE(child<QWidget>(f.w(), "widget_TriggerKeyBg")->size(), QSize(174, 220));
    QCOMPARE(child<QWidget>(f.w(), "widget_SensitivityShow")->size(), QSize(168, 140));
    QCOMPARE(f.box("checkBox_CalibrationMode")->text(), QStringLiteral("Key calibration mode"));
    QCOMPARE(f.box("checkBox_SecondarySensitivity")->text(), QStringLiteral("Sensitivity of pressing and releasing"));
    QCOMPARE(f.text("label_3"), QStringLiteral("Press(Trigger)/Release(Reset)"));
    // Kept but never offered.
    for (const char *hidden : {"frame_Top", "toolButton_QuickTriggerExplain", "pushButton_ResetSensitivity",
                               "toolButton_LeftIco", "toolButton_RightIco", "checkBox_IntensityTracking"})
        QVERIFY2(!child<QWidget>(f.w(), hidden)->isVisible(), hidden);
    for (const char *name : {"horizontalSlider_PressReleaseJourney", "horizontalSlider_PressJourney",
                             "horizontalSlider_ReleaseJourney"}) {
        QCOMPARE(f.slider(name)->minimum(), 1);
        QCOMPARE(f.slider(name)->maximum(), 20);
        QCOMPARE(f.slider(name)->value(), 1);
    }
    QCOMPARE(f.text("label_Journey3"), QStringLiteral("0.1mm"));
    // A page named before set-up keeps its name.
    QWidget host;
    DTriggerSettingPage named(&host);
    QCOMPARE(named.objectName(), QStringLiteral("DTriggerSettingPage"));
}

void TriggerPageTest::loadedMarkers_data()
{
    QTest::addColumn<int>("travelRange");
    QTest::addColumn<int>("common");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("release");
    QTest::newRow("T 39") << 39 << 20 << 19 << 20;
    QTest::newRow("T 40") << 40 << 20 << 19 << 20;
    QTest::newRow("T 4") << 4 << 2 << 1 << 2;
    // n / 2 - 1 would be 0, a level the bar does not have.
    QTest::newRow("T 2") << 2 << 1 << 1 << 1;
    QTest::newRow("T 1") << 1 << 1 << 1 << 1;
}

void TriggerPageTest::loadedMarkers()
{
    QFETCH(int, travelRange);
    QFETCH(int, common);
    QFETCH(int, press);
    QFETCH(int, release);
    PageFixture f(travelRange);
    QCOMPARE(f.bar->levelCount(), travelRange + 1);
    QVERIFY(!f.bar->isDynamicDisplayShown());
    const auto v = f.page->travelValues();
    QCOMPARE(v.common, common);
    QCOMPARE(v.press, press);
    QCOMPARE(v.release, release);
    QCOMPARE(f.shownLevels(), QList<int>({common}));
    QCOMPARE(f.apply(), QList<ApplyConfig>({{0, common, common, v.quickCommon, v.quickCommon}}));
}

void TriggerPageTest::unknownTravelRange()
{
    PageFixture f(0);
    QVERIFY(f.shownLevels().isEmpty());
    QVERIFY(!child<QPushButton>(f.w(), "pushButton_TriggerApply")->isEnabled());
    QVERIFY(f.apply().isEmpty());
    // A key's answer before the range is known reaches no level either.
    f.queryAnswer(13, 10, 5, 3, 3);
    QVERIFY(f.shownLevels().isEmpty());
    // Once known, the next load offers it.
    f.hallReply(HallEffectReports::SubTravelRange, 39);
    f.page->loadInitData();
    QVERIFY(child<QPushButton>(f.w(), "pushButton_TriggerApply")->isEnabled());
    QCOMPARE(f.shownLevels(), QList<int>({20}));
}

void TriggerPageTest::quickTriggerBox()
{
    PageFixture f(39);
    f.queryAnswer(13, 10, 5, 7, 9); // sliders off 1 first
    QCheckBox *quick = f.box("checkBox_QuickTrigger");
    auto *stack = child<QStackedWidget>(f.w(), "stackedWidget");
    quick->click(); // the answer checked it: now off
    QVERIFY(!quick->isChecked());
    quick->click();
    QVERIFY(quick->isChecked());
    QVERIFY(stack->isVisible());
    QVERIFY(f.box("checkBox_SecondarySensitivity")->isVisible());
    QVERIFY(!f.box("checkBox_SecondarySensitivity")->isChecked());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_SecondClose"));
    QVERIFY(f.bar->isQuickTriggerMode());
    // The travel stays the key's (1.0mm), and a screen reader on the bar reads it.
    auto v = f.page->travelValues();
    QCOMPARE(v.press, 10);
    QCOMPARE(v.release, 9);
    f.bar->grab();
    QCOMPARE(QAccessible::queryAccessibleInterface(f.bar)->text(QAccessible::Value), QStringLiteral("1.0mm"));
    for (const char *name : {"horizontalSlider_PressReleaseJourney", "horizontalSlider_PressJourney",
                             "horizontalSlider_ReleaseJourney"})
        QCOMPARE(f.slider(name)->value(), 1);
    for (const char *label : {"label_Journey3", "label_PressJourneySecond4", "label_ReleaseJourneySecond5"})
        QCOMPARE(f.text(label), QStringLiteral("0.1mm"));
    QCOMPARE(f.apply(), QList<ApplyConfig>({{12, 10, 10, 1, 1}}));

    quick->click();
    QVERIFY(!stack->isVisible());
    QVERIFY(!f.bar->isQuickTriggerMode());
    v = f.page->travelValues();
    QCOMPARE(v.press, 9);
    QCOMPARE(v.release, 10);
    QCOMPARE(f.apply(), QList<ApplyConfig>({{0, 10, 10, 1, 1}}));
}

void TriggerPageTest::bothBoxesSendMode13()
{
    PageFixture f(39);
    f.box("checkBox_QuickTrigger")->click();
    f.box("checkBox_SecondarySensitivity")->click();
    QCOMPARE(child<QStackedWidget>(f.w(), "stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_SecondOpen"));
    QCOMPARE(f.bar->secondarySensitivity(), 1);
    // The bar paints press 20 above release 19 and reports them.
    QCOMPARE(f.shownLevels(), QList<int>({20, 19}));
    QCOMPARE(f.apply(), QList<ApplyConfig>({{13, 20, 19, 1, 1}}));
    // Unticking goes back to the one slider with both members at 1.
    f.box("checkBox_SecondarySensitivity")->click();
    QCOMPARE(f.bar->secondarySensitivity(), 0);
    QCOMPARE(f.apply(), QList<ApplyConfig>({{12, 20, 20, 1, 1}}));
}

void TriggerPageTest::keyQueryShown_data()
{
    QTest::addColumn<QList<int>>("answer"); // type, press, release, qt press, qt release
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("labels"); // Journey3, PressJourneySecond4, ReleaseJourneySecond5
    QTest::addColumn<ApplyConfig>("applied");
    QTest::newRow("plain") << QList<int>{0, 12, 12, 3, 3} << false << "page_SecondClose"
                           << QStringList{"0.1mm", "0.1mm", "0.1mm"} << ApplyConfig{0, 12, 12, 1, 1};
    QTest::newRow("secondary, no quick trigger") << QList<int>{1, 12, 30, 3, 4} << false << "page_SecondOpen"
                                                 << QStringList{"0.1mm", "0.1mm", "0.1mm"} << ApplyConfig{1, 12, 30, 1, 1};
    QTest::newRow("quick trigger 5") << QList<int>{12, 15, 15, 5, 5} << true << "page_SecondClose"
                                     << QStringList{"0.5mm", "0.1mm", "0.1mm"} << ApplyConfig{12, 15, 15, 5, 5};
    QTest::newRow("quick trigger press and release") << QList<int>{13, 25, 10, 4, 12} << true << "page_SecondOpen"
                                                     << QStringList{"0.1mm", "0.4mm", "1.2mm"}
                                                     << ApplyConfig{13, 25, 10, 4, 12};
    // Out of range: travel held to 1 .. T, sensitivity to 1 .. 20, labels as the sliders.
    QTest::newRow("beyond the range") << QList<int>{13, 99, 0, 0, 200} << true << "page_SecondOpen"
                                      << QStringList{"0.1mm", "0.1mm", "2.0mm"} << ApplyConfig{13, 39, 1, 1, 20};
    QTest::newRow("quick trigger beyond 20") << QList<int>{12, 200, 200, 31, 31} << true << "page_SecondClose"
                                             << QStringList{"2.0mm", "0.1mm", "0.1mm"} << ApplyConfig{12, 39, 39, 20, 20};
}

void TriggerPageTest::keyQueryShown()
{
    QFETCH(QList<int>, answer);
    QFETCH(bool, quick);
    QFETCH(QString, page);
    QFETCH(QStringList, labels);
    QFETCH(ApplyConfig, applied);
    PageFixture f(39);
    f.queryAnswer(answer[0], answer[1], answer[2], answer[3], answer[4]);
    QCOMPARE(f.box("checkBox_QuickTrigger")->isChecked(), quick);
    QCOMPARE(f.box("checkBox_SecondarySensitivity")->isVisible(), quick);
    auto *stack = child<QStackedWidget>(f.w(), "stackedWidget");
    QCOMPARE(stack->isVisible(), quick);
    QCOMPARE(stack->currentWidget()->objectName(), page);
    QCOMPARE(f.bar->isQuickTriggerMode(), quick);
    QCOMPARE(QStringList({f.text("label_Journey3"), f.text("label_PressJourneySecond4"),
                          f.text("label_ReleaseJourneySecond5")}),
             labels);
    QCOMPARE(f.apply(), QList<ApplyConfig>({applied}));
}

void TriggerPageTest::quickSlidersCommitAtTheKeyRelease_data()
{
    QTest::addColumn<bool>("separate");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::newRow("press and release") << false << "horizontalSlider_PressReleaseJourney" << "label_Journey3" << "label_3";
    QTest::newRow("press") << true << "horizontalSlider_PressJourney" << "label_PressJourneySecond4" << "label_4";
    QTest::newRow("release") << true << "horizontalSlider_ReleaseJourney" << "label_ReleaseJourneySecond5" << "label_5";
}

void TriggerPageTest::quickSlidersCommitAtTheKeyRelease()
{
    // Tab reaches the sliders and the keys move them; what a key set is taken when the key
    // is let go, not while it repeats (as a drag is taken at the release), so Apply always
    // sends what the label beside the slider shows.
    QFETCH(bool, separate);
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    PageFixture f(39);
    f.box("checkBox_QuickTrigger")->click();
    if (separate)
        f.box("checkBox_SecondarySensitivity")->click();
    MySlider *s = f.slider(slider.toLatin1().constData());
    QVERIFY(s->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(s)->text(QAccessible::Name),
             f.text(caption.toLatin1().constData()));
    f.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    f.box("checkBox_QuickTrigger")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 30 && QApplication::focusWidget() != s; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s);

    const auto quickApplied = [&] {
        const ApplyConfig c = f.apply().value(0);
        return slider.contains(QLatin1String("ReleaseJourney")) && separate ? c.quickRelease : c.quickPress;
    };
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Right, 2}, {Qt::Key_PageUp, 12}, {Qt::Key_End, 20},
                                            {Qt::Key_Left, 19}, {Qt::Key_Home, 1}, {Qt::Key_Up, 2}};
    for (const auto &k : keys) {
        QTest::keyClick(s, k.first);
        QCOMPARE(s->value(), k.second);
        QCOMPARE(f.text(label.toLatin1().constData()), TriggerSettingsLogic::mmText(k.second));
        QCOMPARE(quickApplied(), k.second);
    }
    // Held down: shown at once, taken at the release.
    QSignalSpy committed(s, &MySlider::valueCommitted);
    const auto send = [s](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(s, &event);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    QCOMPARE(f.text(label.toLatin1().constData()), TriggerSettingsLogic::mmText(4));
    QCOMPARE(committed.size(), 0);
    QCOMPARE(quickApplied(), 2);
    send(QEvent::KeyRelease, false);
    QCOMPARE(committed.size(), 1);
    QCOMPARE(quickApplied(), 4);
}

void TriggerPageTest::rateSlider()
{
    PageFixture f(39);
    sliderCustomWidget *rate = f.page->rateSlider();
    QSignalSpy spy(f.page.get(), &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
    QTest::mouseClick(rate, Qt::LeftButton, Qt::NoModifier, QPoint(rate->tickPositions().at(2), rate->lineY()));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QCOMPARE(f.text("label_Rate"), QStringLiteral("4K"));
    QTest::mouseClick(rate, Qt::LeftButton, Qt::NoModifier, QPoint(rate->tickPositions().at(0), rate->lineY()));
    QCOMPARE(spy.last().at(0).toInt(), 1);
}

void TriggerPageTest::storedRate_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("8") << 8 << 3 << "8K";
    QTest::newRow("2") << 2 << 1 << "2K";
    QTest::newRow("3 is no code") << 3 << 0 << "3K";
}

void TriggerPageTest::storedRate()
{
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(QString, shown);
    PageFixture f(39, code, 5);
    QCOMPARE(TriggerSettingsLogic::ratePositionOf(code), position);
    sliderCustomWidget *rate = f.page->rateSlider();
    QCOMPARE(rate->knobX(), rate->tickPositions().at(position));
    QCOMPARE(f.text("label_Rate"), shown);
    QCOMPARE(f.text("label_AntiShake"), QStringLiteral("5"));
}

void TriggerPageTest::calibrationControls()
{
    PageFixture f(39);
    QSignalSpy all(f.page.get(), &DTriggerSettingPage::sigAllKeysCalibrationMode);
    QSignalSpy mode(f.page.get(), &DTriggerSettingPage::sigCalibrationMode);
    QSignalSpy start(f.page.get(), &DTriggerSettingPage::sigKeyCalibrationStartRuning);
    auto *allKeys = child<QPushButton>(f.w(), "pushButton_KeyCalibration_AllKeys");
    allKeys->click();
    allKeys->click();
    f.page->clearAllKeysCalibrationFlag();
    allKeys->click();
    QCOMPARE(all.size(), 3);
    QCOMPARE(QList<int>({all.at(0).at(0).toInt(), all.at(1).at(0).toInt(), all.at(2).at(0).toInt()}),
             QList<int>({1, 0, 1}));
    QCOMPARE(allKeys->text(), QStringLiteral("Start calibration"));
    // Loading forgets the toggle too.
    f.page->loadInitData();
    allKeys->click();
    QCOMPARE(all.last().at(0).toInt(), 1);

    f.box("checkBox_CalibrationMode")->click();
    f.box("checkBox_CalibrationMode")->click();
    QCOMPARE(mode.size(), 2);
    QCOMPARE(mode.at(0).at(0).toInt(), 1);
    QCOMPARE(mode.at(1).at(0).toInt(), 0);
    child<QPushButton>(f.w(), "pushButton_KeyCalibration")->click();
    QCOMPARE(start.size(), 1);

    f.box("checkBox_CalibrationMode")->click();
    DDataManager::getInstance()->setKeyCalibrationRunning(true);
    f.page->clearCalibrationMode();
    QVERIFY(!f.box("checkBox_CalibrationMode")->isChecked());
    QVERIFY(!DDataManager::getInstance()->isKeyCalibrationRunning());
}

void TriggerPageTest::wrongMarkerKind()
{
    PageFixture f(39);
    const auto before = f.page->travelValues();
    QTest::ignoreMessage(QtDebugMsg, "------------------------ [ ERROR ] ----------------------------");
    QVERIFY(QMetaObject::invokeMethod(f.page.get(), "onCurrentStrengthNumBack", Q_ARG(int, 3), Q_ARG(int, 7)));
    const auto after = f.page->travelValues();
    QCOMPARE(after.common, before.common);
    QCOMPARE(after.press, before.press);
    QCOMPARE(after.release, before.release);
}

void TriggerPageTest::helpPopups()
{
    PageFixture f(39);
    struct Help
    {
        const char *button;
        int type;
        QSize size;
        int gap;
    };
    const Help helps[] = {{"toolButton_Explain", 0, {360, 203}, 205},
                          {"toolButton_MagneticKeyExplain", 2, {310, 130}, 132},
                          {"toolButton_Explain_2", 3, {360, 173}, 175},
                          {"toolButton_QuickTriggerExplain", 1, {310, 173}, 175}};
    QPointer<ArrowWidget> previous;
    for (const Help &h : helps) {
        auto *button = child<QToolButton>(f.w(), h.button);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        ArrowWidget *popup = f.page->explainPopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->size(), h.size);
        QCOMPARE(popup->arrowSide(), 1);
        QCOMPARE(popup->arrowStartX(), 30);
        const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
        QCOMPARE(popup->pos(), anchor - QPoint(38, button->height() + h.gap));
        auto *content = popup->findChild<DKeyCalibrationExplainDia *>();
        QVERIFY(content);
        QCOMPARE(content->currentPage(), h.type);
        // The one before is gone: one pop-up at a time.
        QTRY_VERIFY(!previous);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!popup->isVisible());
        previous = popup;
    }
}

void TriggerPageTest::helpFromTheKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("keys"); // typed on the focused button, after Space opened its help
    QTest::addColumn<bool>("open");       // the help still shown afterwards
    QTest::newRow("Space opens") << "toolButton_Explain" << 0 << QList<int>() << true;
    QTest::newRow("Space again closes") << "toolButton_MagneticKeyExplain" << 2 << QList<int>({Qt::Key_Space}) << false;
    QTest::newRow("Escape closes") << "toolButton_Explain_2" << 3 << QList<int>({Qt::Key_Escape}) << false;
    QTest::newRow("Return reopens") << "toolButton_Explain" << 0 << QList<int>({Qt::Key_Escape, Qt::Key_Return}) << true;
    QTest::newRow("Enter closes") << "toolButton_MagneticKeyExplain" << 2 << QList<int>({Qt::Key_Enter}) << false;
    QTest::newRow("Tab leaves, closes") << "toolButton_Explain_2" << 3 << QList<int>({Qt::Key_Tab}) << false;
    QTest::newRow("another key keeps it") << "toolButton_Explain" << 0 << QList<int>({Qt::Key_A}) << true;
}

// A keyboard user reads the help of a question-mark button: its accessible description is
// the help text, and Space or Return on it shows the pop-up a hover shows, with the focus
// left on the button; Escape, the key pressed again or the focus leaving close it.
void TriggerPageTest::helpFromTheKeyboard()
{
    QFETCH(QString, button);
    QFETCH(int, type);
    QFETCH(QList<int>, keys);
    QFETCH(bool, open);
    PageFixture f(39);
    f.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w()));
    auto *help = child<QToolButton>(f.w(), button.toLatin1().constData());
    QVERIFY(help->focusPolicy() & Qt::TabFocus);
    help->setFocus(Qt::TabFocusReason);
    QVERIFY(help->hasFocus());
    QVERIFY(!f.page->explainPopup());
    QTest::keyClick(help, Qt::Key_Space);
    QPointer<ArrowWidget> popup = f.page->explainPopup();
    QVERIFY(popup && popup->isVisible());
    auto *content = popup->findChild<DKeyCalibrationExplainDia *>();
    QVERIFY(content);
    QCOMPARE(content->currentPage(), type);
    QStringList shown;
    for (QLabel *label : content->shownLabels())
        shown << label->text();
    QCOMPARE(help->accessibleDescription(), shown.join(QLatin1Char('\n')));
    QCOMPARE(QAccessible::queryAccessibleInterface(help)->text(QAccessible::Description), shown.join(QLatin1Char('\n')));
    QCOMPARE(QApplication::focusWidget(), help);
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QPointer<ArrowWidget> now = f.page->explainPopup();
    QCOMPARE(bool(now && now->isVisible()), open);
    QCOMPARE(QApplication::focusWidget() == help, !keys.contains(Qt::Key_Tab));
}

void TriggerPageTest::explainTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one key") << 0 << 0
                             << QStringList{"1.Into key calibration mode first;", "2.Select one key;",
                                            "3.Clicked \"Start calibration\";", "4.Press the selected key;",
                                            "5.Return key calibration results;"};
    QTest::newRow("quick trigger")
        << 1 << 1
        << QStringList{"When enabled, the quick trigger will only terminate when you completely release the button.\n"
                       "When disabled, the key is released until the axis triggers the travel and terminates the "
                       "quick trigger."};
    QTest::newRow("press duration") << 2 << 2 << QStringList{"Set the required press key duration for triggering."};
    QTest::newRow("all keys") << 3 << 3
                              << QStringList{"When all keys calibration is enabled, please press all keys to complete "
                                             "the calibration."};
    QTest::newRow("other") << 7 << 0
                           << QStringList{"1.Explain", "2.Explain", "3.Explain", "4.Explain", "5.Explain"};
}

void TriggerPageTest::explainTexts()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(QStringList, texts);
    DKeyCalibrationExplainDia dia(type);
    QCOMPARE(dia.currentPage(), page);
    QStringList shown;
    for (QLabel *label : dia.shownLabels()) {
        QVERIFY(label->wordWrap());
        shown << label->text();
    }
    QCOMPARE(shown, texts);
}

void TriggerPageTest::retranslateKeepsValues()
{
    PageFixture f(39, 4, 3);
    f.queryAnswer(13, 25, 10, 4, 12);
    f.page->retranslatePage();
    QCOMPARE(f.text("label_PressJourneySecond4"), QStringLiteral("0.4mm"));
    QCOMPARE(f.text("label_ReleaseJourneySecond5"), QStringLiteral("1.2mm"));
    QCOMPARE(f.text("label_Rate"), QStringLiteral("4K"));
    QCOMPARE(f.text("label_AntiShake"), QStringLiteral("3"));
    QCOMPARE(f.box("checkBox_CalibrationMode")->text(), QStringLiteral("Key calibration mode"));
    QCOMPARE(f.text("label_4"), QStringLiteral("Press(Trigger)"));
}

void TriggerPageTest::themeScrollSheetLater()
{
    PageFixture f(39);
    QWidget *frame3 = child<QWidget>(f.w(), "frame_3");
    frame3->setStyleSheet(QString());
    f.page->applyTheme();
    QVERIFY(frame3->styleSheet().isEmpty());
    QTRY_VERIFY(frame3->styleSheet().contains(QLatin1String("QScrollBar:vertical")));
}

// What an Apply sends: travel within 1 .. the keyboard's range (1 while the range is
// unknown), sensitivity within 1 .. 20, the single modes with one value for both, and no
// report for a mode that would be another sub-command.
void TriggerPageTest::applyReportBounds_data()
{
    QTest::addColumn<ApplyConfig>("config");
    QTest::addColumn<int>("travelRange");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QList<int>>("bytes"); // bytes 6 and 29 .. 32
    QTest::newRow("within") << ApplyConfig {1, 5, 7, 3, 4} << 39 << true << QList<int> {1, 5, 7, 3, 4};
    QTest::newRow("above the range") << ApplyConfig {13, 60, 40, 25, 0} << 39 << true << QList<int> {13, 39, 39, 20, 1};
    QTest::newRow("range unknown") << ApplyConfig {1, 5, 0, 3, 4} << 0 << true << QList<int> {1, 1, 1, 3, 4};
    QTest::newRow("plain: press for both") << ApplyConfig {0, 5, 9, 3, 8} << 39 << true << QList<int> {0, 5, 5, 3, 3};
    QTest::newRow("quick: press for both") << ApplyConfig {12, 6, 9, 2, 8} << 39 << true << QList<int> {12, 6, 6, 2, 2};
    QTest::newRow("restore defaults is no mode") << ApplyConfig {6, 5, 5, 3, 3} << 39 << false << QList<int> {};
    QTest::newRow("negative mode") << ApplyConfig {-1, 5, 5, 3, 3} << 39 << false << QList<int> {};
}

void TriggerPageTest::applyReportBounds()
{
    QFETCH(ApplyConfig, config);
    QFETCH(int, travelRange);
    QFETCH(bool, sent);
    QFETCH(QList<int>, bytes);
    const HallEffectReports::KeyMask keys = HallEffectReports::keyMask({qMakePair(0, 0), qMakePair(5, 21)});
    const auto report = TriggerSettingsLogic::applyReport(config, keys, travelRange);
    QCOMPARE(bool(report), sent);
    if (!report)
        return;
    const HallEffectReports::Report &r = *report;
    QCOMPARE(r[1], uint8_t(ToKeyboard::HallEffect));
    QCOMPARE(QList<int>({r[6], r[29], r[30], r[31], r[32]}), bytes);
    QCOMPARE(r[7], uint8_t(0x01));
    QCOMPARE(r[7 + 21], uint8_t(1 << 5));
}

ZEBLIN_TEST_MAIN(TriggerPageTest)
#include "tst_triggerpage.moc"

// The report-rate slider from the keyboard reports each step as a click on its tick does,
// and a screen reader reads its name and the rate.
void TriggerPageTest::rateSliderByKeys()
{
    PageFixture f(39);
    sliderCustomWidget *rate = f.page->rateSlider();
    QVERIFY(rate->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(rate);
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->text(QAccessible::Name), f.text("label_2"));
    QSignalSpy spy(f.page.get(), &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Right, 2}, {Qt::Key_End, 8}, {Qt::Key_Up, 8},
                                            {Qt::Key_PageDown, 2}, {Qt::Key_Down, 1}, {Qt::Key_Home, 1}};
    QList<int> sent;
    for (const auto &k : keys) {
        QTest::keyClick(rate, k.first);
        if (sent.isEmpty() || sent.last() != k.second)
            sent << k.second;
        QCOMPARE(f.text("label_Rate"), TriggerSettingsLogic::rateText(k.second));
        QCOMPARE(iface->text(QAccessible::Value), TriggerSettingsLogic::rateText(k.second));
    }
    QList<int> reported;
    for (const QList<QVariant> &a : spy)
        reported << a.at(0).toInt();
    QCOMPARE(reported, sent);
    // The click on the tick of 4K reports what Right from 2K reports.
    QTest::keyClick(rate, Qt::Key_Right);
    QTest::keyClick(rate, Qt::Key_Right);
    QCOMPARE(spy.last().at(0).toInt(), 4);
    QTest::mouseClick(rate, Qt::LeftButton, Qt::NoModifier, QPoint(rate->tickPositions().at(2), rate->lineY()));
    QCOMPARE(spy.last().at(0).toInt(), 4);
}

// The travel bar from the keyboard: Up raises the travel the marker shows by a level and
// Down lowers it, Page Up and Page Down by five, Home and End to the least and the most, and
// Apply sends where the marker landed; with two markers Left and Right choose the marker,
// which keeps the order a drag keeps. A screen reader meets a spin box that reads the
// marker's name and its travel.
void TriggerPageTest::travelBarByKeys()
{
    PageFixture f(39);
    QVERIFY(f.bar->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.bar);
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->text(QAccessible::Name), QObject::tr("Trigger"));
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    const std::pair<Qt::Key, int> plain[] = {{Qt::Key_Up, 21}, {Qt::Key_PageUp, 26}, {Qt::Key_End, 39},
                                             {Qt::Key_Up, 39}, {Qt::Key_Down, 38}, {Qt::Key_Home, 1},
                                             {Qt::Key_PageDown, 1}, {Qt::Key_Right, 2}, {Qt::Key_PageUp, 7}};
    for (const auto &k : plain) {
        QTest::keyClick(f.bar, k.first);
        QCOMPARE(f.page->travelValues().common, k.second);
        QCOMPARE(f.shownLevels(), QList<int>({k.second}));
        QCOMPARE(iface->text(QAccessible::Value), TriggerSettingsLogic::mmText(k.second));
        // (What a screen reader says of a spin box: its text.)
        QCOMPARE(iface->textInterface()->text(0, -1), TriggerSettingsLogic::mmText(k.second));
    }
    QCOMPARE(f.apply(), QList<ApplyConfig>({{0, 7, 7, 1, 1}}));
    // A drag to level 7 reports what the keys reported.
    QSignalSpy dragged(f.bar, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    const int y = f.bar->geometryTable().boundaryY(7);
    QTest::mousePress(f.bar, Qt::LeftButton, Qt::NoModifier, QPoint(f.bar->width() / 2, y));
    QTest::mouseRelease(f.bar, Qt::LeftButton, Qt::NoModifier, QPoint(f.bar->width() / 2, y));
    f.bar->grab();
    QCOMPARE(dragged.last().at(1).toInt(), 7);
    QCOMPARE(f.apply(), QList<ApplyConfig>({{0, 7, 7, 1, 1}}));

    // Quick trigger with separate travel from 2.0mm: press 20, release 19 (read from the
    // bottom: 2.1mm).
    iface->valueInterface()->setCurrentValue(20);
    f.box("checkBox_QuickTrigger")->click();
    f.box("checkBox_SecondarySensitivity")->click();
    QCOMPARE(iface->text(QAccessible::Name), f.text("label_4"));
    QTest::keyClick(f.bar, Qt::Key_Up);
    QCOMPARE(f.page->travelValues().press, 21);
    QTest::keyClick(f.bar, Qt::Key_Right);
    QCOMPARE(iface->text(QAccessible::Name), f.text("label_5"));
    QCOMPARE(iface->text(QAccessible::Value), TriggerSettingsLogic::mmText(21));
    QTest::keyClick(f.bar, Qt::Key_Down);
    QCOMPARE(f.page->travelValues().release, 20);
    QCOMPARE(iface->text(QAccessible::Value), TriggerSettingsLogic::mmText(20));
    // The release marker stays above the press marker, and the press marker below it.
    QTest::keyClick(f.bar, Qt::Key_Down);
    QCOMPARE(f.page->travelValues().release, 20);
    QTest::keyClick(f.bar, Qt::Key_Left);
    QTest::keyClick(f.bar, Qt::Key_Down);
    QCOMPARE(f.page->travelValues().press, 21);
    QCOMPARE(f.apply(), QList<ApplyConfig>({{13, 21, 20, 1, 1}}));
}

// Each slider of the page is a spin box to a screen reader, whose text is its value as the
// page shows it, unit and all (of a slider a screen reader says the bare number); Up raises
// the value, Page Up by more, End to the most.
void TriggerPageTest::slidersSayTheirUnits()
{
    PageFixture f(39);
    f.box("checkBox_QuickTrigger")->click();
    struct Case
    {
        QWidget *control;
        QList<std::pair<Qt::Key, QString>> keys;
    };
    const QList<Case> cases = {
        {f.page->rateSlider(), {{Qt::Key_Up, "2K"}, {Qt::Key_End, "8K"}, {Qt::Key_Down, "4K"}}},
        {f.slider("horizontalSlider_PressReleaseJourney"),
         {{Qt::Key_Up, "0.2mm"}, {Qt::Key_PageUp, "1.2mm"}, {Qt::Key_End, "2.0mm"}, {Qt::Key_Down, "1.9mm"}}},
    };
    for (const Case &c : cases) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c.control);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QVERIFY(iface->textInterface());
        for (const auto &k : c.keys) {
            QTest::keyClick(c.control, k.first);
            QCOMPARE(iface->text(QAccessible::Value), k.second);
            QCOMPARE(iface->textInterface()->text(0, -1), k.second);
            QCOMPARE(iface->textInterface()->characterCount(), k.second.size());
        }
    }
}
