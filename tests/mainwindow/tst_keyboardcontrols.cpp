// The painted controls and the swatches with the keyboard alone, in the whole window: Tab
// reaches each one and the focus frame shows around it, a screen reader reads its name and
// value, and a key changes what a mouse change changes (the reports the keyboard takes, the
// stored values). PNGs of the framed controls with ZEBLIN_SHOT_DIR.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "FocusFrame.h"
#include "WindowSession.h"
#include "app/keyfunction/SeniorKeyRecord.h"
#include "device/LightModes.h"
#include "device/reports/HallEffectReports.h"
#include "devicePage/lightDeal/DLightsConfigPage.h"
#include "devicePage/lightDeal/SVColorArea.h"
#include "devicePage/trigger/DSensitivityShowWidget.h"
#include "devicePage/trigger/DTriggerSettingPage.h"
#include "seniorKeys/DDksShowWidget.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "sliderCustomWidget.h"
#include "tests/device/DeviceTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Tab from start until one of the controls has the focus; that one, or null after 400 presses.
QWidget *tabTo(QWidget *start, const QList<QWidget *> &controls)
{
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 400 && !controls.contains(QApplication::focusWidget()); ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return nullptr;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return controls.contains(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
}

bool sameStart(const ZeblinEmu::Report &a, const HallEffectReports::Report &b)
{
    return std::equal(b.begin(), b.begin() + 16, a.begin());
}

} // namespace

class TestKeyboardControls : public QObject
{
    Q_OBJECT

private slots:
    void reachedFramedAndSet_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("language");
        for (const char *control : {"brightness", "speed", "colour wheel", "swatch", "direction", "report rate",
                                    "travel bar", "DKS grid"})
            QTest::addRow("%s, English", control) << control << int(QtLinguist::English);
        for (const char *control : {"colour wheel", "swatch", "travel bar", "report rate", "DKS grid"}) {
            QTest::addRow("%s, German", control) << control << int(QtLinguist::German);
            QTest::addRow("%s, Arabic", control) << control << int(QtLinguist::Arabic);
        }
    }

    void reachedFramedAndSet()
    {
        QFETCH(QString, control);
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZM68HE", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        QVERIFY(session.showActive());
        const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });

        const bool light = control == "brightness" || control == "speed" || control == "colour wheel"
                           || control == "swatch" || control == "direction";
        const bool trigger = control == "report rate" || control == "travel bar";
        QWidget *window = w;
        QWidget *start = w->findChild<QPushButton *>("pushButton_Setting");
        QWidget *target = nullptr;
        QList<QWidget *> choices;
        if (light || trigger) {
            auto *tab = session.page->findChild<QAbstractButton *>(light ? "toolButton_LightConfig"
                                                                         : "toolButton_TriggerSetting");
            QVERIFY(tab && tab->isVisible());
            tab->click();
            QCoreApplication::processEvents();
        }
        if (light) {
            auto *page = session.page->findChild<DLightsConfigPage *>();
            QVERIFY(page);
            // A mode with every value control: brightness, speed and directions.
            page->findChild<QAbstractButton *>("toolButton_Wave")->click();
            QTRY_VERIFY(page->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!DeviceTest::receivedWithCommand(session.kb, 0x06).isEmpty()
                                         && DeviceTest::receivedWithCommand(session.kb, 0x06).last()[6] == 2,
                                     15000);
            if (control == "brightness" || control == "speed")
                target = page->findChild<QWidget *>(control == "brightness" ? "frame_SliderBrightness"
                                                                             : "frame_SliderSpeed")
                             ->findChild<sliderCustomWidget *>();
            else if (control == "colour wheel")
                target = page->colorPicker();
            else if (control == "swatch")
                target = page->findChild<QWidget *>("label_Color03");
            else // Tab stops at one of the exclusive choices; the arrows go on from there
                for (const char *name : {"pushButton_Right", "pushButton_Left", "pushButton_Up", "pushButton_Down"})
                    choices << page->findChild<QWidget *>(name);
        } else if (trigger) {
            auto *page = session.page->findChild<DTriggerSettingPage *>();
            QVERIFY(page);
            QTRY_VERIFY(page->isVisible());
            if (control == "report rate")
                target = page->rateSlider();
            else
                target = page->sensitivityShowWidget();
        } else {
            emit session.page->sigShowSeniorKeysPage();
            QPointer<DSeniorKeysPage> editor = w->findChild<DSeniorKeysPage *>();
            QVERIFY(editor);
            QTRY_VERIFY(editor->isVisible());
            editor->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(editor));
            editor->findChild<QAbstractButton *>("pushButton_NewCreate")->click();
            QTRY_VERIFY(editor->findChild<DDksShowWidget *>() && editor->findChild<DDksShowWidget *>()->isVisible());
            target = editor->findChild<DDksShowWidget *>();
            window = editor;
            start = editor->findChild<QWidget *>("pushButton_NewCreate");
        }
        if (target)
            choices = {target};
        for (QWidget *choice : choices)
            QVERIFY(choice && choice->isVisible());

        // Tab reaches it and the frame shows around it.
        const QImage plain = choices.size() == 1 ? choices.first()->grab().toImage() : QImage();
        target = tabTo(start, choices);
        QVERIFY(target);
        QCOMPARE(FocusFrame::framedWidget(), target);
        if (!plain.isNull())
            QVERIFY(target->grab().toImage() != plain);
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty())
            window->grab().save(QStringLiteral("%1/keys_%2.png").arg(dir, QString::fromLatin1(QTest::currentDataTag())));

        // A screen reader reads a name and a value (or meets a button).
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target);
        QVERIFY(iface);
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(control));
        if (control == "swatch")
            QCOMPARE(iface->role(), QAccessible::Button);
        else if (control == "direction") // a checkable button
            QCOMPARE(iface->role(), QAccessible::CheckBox);
        else
            QVERIFY(iface->valueInterface() && !iface->text(QAccessible::Value).isEmpty());

        // A key changes it as the mouse would.
        const int lightReports = DeviceTest::receivedWithCommand(session.kb, 0x06).size();
        if (light) {
            Qt::Key key = Qt::Key_Left;
            if (control == "swatch" || control == "direction")
                key = Qt::Key_Space;
            else if (auto *slider = qobject_cast<sliderCustomWidget *>(target))
                key = slider->currentIndex() > 0 ? Qt::Key_Left : Qt::Key_Right;
            QTest::keyClick(target, key);
            QTRY_VERIFY_WITH_TIMEOUT(DeviceTest::receivedWithCommand(session.kb, 0x06).size() > lightReports, 15000);
            colorInfoData stored{};
            QVERIFY(CZeblinXML_SelectProfileColorDataInfo(session.path().constData(), session.index().constData(), 0,
                                                          2, &stored) & 0xFF);
            const ZeblinEmu::Report sent = DeviceTest::receivedWithCommand(session.kb, 0x06).last();
            QCOMPARE(int(sent[7]), stored.ledBrightness - 1);
            QCOMPARE(int(sent[8]), stored.ledSpeed - 1);
            QCOMPARE(QColor(sent[9], sent[10], sent[11]), QColor(stored.topColorR, stored.topColorG, stored.topColorB));
            QCOMPARE(int(sent[15]), stored.ledDirection);
            if (control == "swatch")
                QCOMPARE(QColor(sent[9], sent[10], sent[11]), QColor(255, 170, 0));
            if (control == "direction") {
                // Space chose it, as a click on it does.
                QWidget *now = QApplication::focusWidget();
                QCOMPARE(now, target);
                QVERIFY(qobject_cast<QAbstractButton *>(now)->isChecked());
                const std::pair<const char *, int> ids[] = {{"pushButton_Right", DirectionRight},
                                                            {"pushButton_Left", DirectionLeft},
                                                            {"pushButton_Up", DirectionUp},
                                                            {"pushButton_Down", DirectionDown}};
                for (const auto &id : ids)
                    if (now->objectName() == QLatin1String(id.first))
                        QCOMPARE(stored.ledDirection, id.second);
            }
        } else if (control == "report rate") {
            QTest::keyClick(target, Qt::Key_End);
            const HallEffectReports::Report wanted = HallEffectReports::setReportRate(8);
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (const ZeblinEmu::Report &r : DeviceTest::received(session.kb))
                        if (sameStart(r, wanted))
                            return true;
                    return false;
                }(),
                15000);
        } else if (control == "travel bar") {
            auto *page = session.page->findChild<DTriggerSettingPage *>();
            const int before = page->travelValues().common;
            QTest::keyClick(target, Qt::Key_Up); // Up raises the travel
            QCOMPARE(page->travelValues().common, before + 1);
            QCOMPARE(page->applyConfig().press, before + 1);
        } else {
            auto *grid = static_cast<DDksShowWidget *>(target);
            const int toggled = grid->getSeniorKeyInfo().dksGrid[0] == DksSingle ? DksNoAction : DksSingle;
            QTest::keyClick(target, Qt::Key_Space);
            QCOMPARE(grid->getSeniorKeyInfo().dksGrid[0], toggled);
            char path[DDataManager::PathBufferSize] = {};
            DDataManager::getInstance()->getSeniorKeyXmlPath(path);
            const int id = grid->getSeniorKeyInfo().id;
            const auto storedCell = [&] {
                SeniorKeyRecord::RecordMap records;
                SeniorKeyRecord::loadAll(path, &records);
                return records.value(id).dksGrid[0];
            };
            QTRY_COMPARE(storedCell(), toggled);
            window->findChild<QPushButton *>("pushButton_Close")->click();
        }
    }

    // On every key-function page of a picked key, Tab goes from control to control and out of
    // the page again: no editor keeps it as a character, and every stop has a name (a scrolled
    // box around the page's choices is none).
    void tabGoesThroughEveryKeyFunctionPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }
    void tabGoesThroughEveryKeyFunctionPage()
    {
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZM68HE", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        QVERIFY(session.showActive());
        const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
        QVERIFY(session.pickKey("A"));
        QWidget *keyPage = session.page->findChild<QWidget *>("DCustomKeysPage");
        QWidget *pages = keyPage->findChild<QWidget *>("stackedWidget_Customize");
        QVERIFY(pages);
        QStringList faults;
        int walked = 0;
        for (QAbstractButton *type : keyPage->findChildren<QAbstractButton *>()) {
            if (!type->objectName().startsWith("toolButton_") || !type->isVisible() || !type->isCheckable())
                continue;
            type->click();
            QTRY_VERIFY(type->isChecked());
            QCoreApplication::processEvents();
            const QString where = type->objectName().mid(11);
            // Round the window from the page's button back to it.
            type->setFocus(Qt::TabFocusReason);
            bool round = false;
            for (int i = 0; i < 400 && !round; ++i) {
                QWidget *before = QApplication::focusWidget();
                QTest::keyClick(before, Qt::Key_Tab);
                QWidget *now = QApplication::focusWidget();
                if (now == before) {
                    faults << QString("%1: Tab stays on %2 %3").arg(where, now->metaObject()->className(), now->objectName());
                    break;
                }
                round = now == type;
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(now);
                if (pages->isAncestorOf(now) && (!iface || iface->text(QAccessible::Name).trimmed().isEmpty()))
                    faults << QString("%1: unnamed stop %2 %3").arg(where, now->metaObject()->className(), now->objectName());
            }
            if (!round && faults.isEmpty())
                faults << where + ": Tab never comes back to the page's button";
            ++walked;
        }
        QVERIFY(walked >= 10);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // On the light page Tab goes in reading order: from the chosen mode to the brightness and
    // speed sliders, the directions under them, then the colours, the wheel before the swatches
    // beside it (the sliders and the wheel are made after the page's form, and once came last).
    void lightPageTabGoesInReadingOrder_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }
    void lightPageTabGoesInReadingOrder()
    {
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        QVERIFY(session.showActive());
        const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
        session.page->findChild<QAbstractButton *>("toolButton_LightConfig")->click();
        auto *page = session.page->findChild<DLightsConfigPage *>();
        QVERIFY(page);
        auto *wave = page->findChild<QAbstractButton *>("toolButton_Wave");
        wave->click(); // a mode with brightness, speed and directions
        QTRY_VERIFY(page->isVisible() && wave->isChecked());
        const auto sliderIn = [page](const char *frame) {
            return page->findChild<QWidget *>(frame)->findChild<sliderCustomWidget *>();
        };
        // Tab enters the directions on the chosen one: any of them stands for the row.
        QWidget *directions = page->findChild<QWidget *>("pushButton_Left")->parentWidget();
        const QList<QWidget *> wanted = {sliderIn("frame_SliderBrightness"), sliderIn("frame_SliderSpeed"), directions,
                                         page->findChild<QWidget *>("pushButton_TopColor"), page->colorPicker(),
                                         page->findChild<QWidget *>("label_Color01"),
                                         page->findChild<QWidget *>("lineEdit_R")};
        wave->setFocus(Qt::TabFocusReason);
        QList<QWidget *> reached;
        for (int i = 0; i < 80 && reached.size() < wanted.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (now && now->parentWidget() == directions)
                now = directions;
            if (wanted.contains(now) && !reached.contains(now))
                reached << now;
        }
        QStringList names;
        for (QWidget *w : reached)
            names << w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
        QVERIFY2(reached == wanted, qPrintable(names.join(", ")));
        // The first Tab from the modes goes to the brightness slider.
        wave->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wave, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), wanted.first());
    }
};

ZEBLIN_TEST_MAIN(TestKeyboardControls)
#include "tst_keyboardcontrols.moc"
