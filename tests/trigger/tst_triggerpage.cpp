// The trigger settings page on its own, fed through the data manager as the keyboard's
// answers would feed it: the loaded markers, the modes Apply sends, the quick-trigger and
// report-rate controls, the calibration controls, the help pop-ups and the texts.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/MySlider.h"
#include "app/widgets/sliderCustomWidget.h"
#include "trigger/DKeyCalibrationExplainDia.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"
#include "trigger/TriggerSettingsLogic.h"

#include <QCheckBox>
#include <QLabel>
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
    std::unique_ptr<DTriggerSettingPage> page;
    DSensitivityShowWidget *bar = nullptr;

    explicit PageFixture(int travelRange, int rate = 1, int antiShake = 0)
    {
        DDataManager *data = DDataManager::getInstance();
        data->setTriggerLevelCount(travelRange);
        data->setKeyRateOfReturnNum(rate);
        data->setKeyAntiShakeNum(antiShake);
        page.reset(new DTriggerSettingPage);
        page->resize(1096, 251);
        page->show();
        (void)QTest::qWaitForWindowExposed(page.get());
        page->loadInitData();
        bar = page->sensitivityShowWidget();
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
    void quickSlidersTakeNoFocus();
    void rateSlider();
    void storedRate_data();
    void storedRate();
    void calibrationControls();
    void wrongMarkerKind();
    void helpPopups();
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
    DDataManager::getInstance()->setTriggerLevelCount(39);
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
    auto v = f.page->travelValues();
    QCOMPARE(v.press, 20);
    QCOMPARE(v.release, 19);
    for (const char *name : {"horizontalSlider_PressReleaseJourney", "horizontalSlider_PressJourney",
                             "horizontalSlider_ReleaseJourney"})
        QCOMPARE(f.slider(name)->value(), 1);
    for (const char *label : {"label_Journey3", "label_PressJourneySecond4", "label_ReleaseJourneySecond5"})
        QCOMPARE(f.text(label), QStringLiteral("0.1mm"));
    QCOMPARE(f.apply(), QList<ApplyConfig>({{12, 20, 20, 1, 1}}));

    quick->click();
    QVERIFY(!stack->isVisible());
    QVERIFY(!f.bar->isQuickTriggerMode());
    v = f.page->travelValues();
    QCOMPARE(v.press, 19);
    QCOMPARE(v.release, 20);
    QCOMPARE(f.apply(), QList<ApplyConfig>({{0, 20, 20, 1, 1}}));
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

void TriggerPageTest::quickSlidersTakeNoFocus()
{
    // Arrow and page keys would change value and label without a release, so Apply would
    // send a value the page no longer shows: the sliders never take the keyboard focus.
    PageFixture f(39);
    f.box("checkBox_QuickTrigger")->click();
    f.box("checkBox_SecondarySensitivity")->click();
    f.page->activateWindow();
    for (const char *name : {"horizontalSlider_PressReleaseJourney", "horizontalSlider_PressJourney",
                             "horizontalSlider_ReleaseJourney"}) {
        MySlider *s = f.slider(name);
        QCOMPARE(s->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(s->handlePosition() + 2, s->height() / 2));
        QVERIFY(!s->hasFocus());
    }
    // Tabbing round the page never lands on them.
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    for (int i = 0; i < 30; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : f.page.get(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<MySlider *>(QApplication::focusWidget()));
    }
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
