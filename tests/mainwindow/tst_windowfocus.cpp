// A window the user opens takes the keyboard: on a real display, where the system says
// which window is active, each window has the focus inside it once it is shown, so the
// keyboard alone can go on in it (Tab, Escape) without a click first. And the tasks of a
// user with a keyboard alone, typed through the X server as a keyboard types: the focus is
// never lost and the frame is drawn on the focused control after every key.
#include "ZeblinTestMain.h"

#include "DMainWidget.h"
#include "WindowSession.h"
#include "devicePage/DDevicePage.h"
#include "firmware/DFirwareInfoShow.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "settings/DSettingsDia.h"
#include "FocusFrame.h"
#include "devicePage/keyboardView/keyboardButCustom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

struct Opening
{
    const char *what;
    const char *model;
    // Does what the user does to open it; a window that runs its own loop opens later.
    std::function<void(DMainWidget *)> open;
    std::function<QWidget *(DMainWidget *)> window;
};

QAbstractButton *button(QWidget *in, const char *name)
{
    auto *found = in ? in->findChild<QAbstractButton *>(name) : nullptr;
    if (!found)
        qWarning() << "no button" << name;
    return found;
}

void clickLater(QAbstractButton *target)
{
    if (target)
        QTimer::singleShot(0, target, &QAbstractButton::click);
}

const QList<Opening> &openings()
{
    static const QList<Opening> table = {
        {"settings", "ZK87", [](DMainWidget *w) { button(w, "pushButton_Setting")->click(); },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DSettingsDia *>(); }},
        {"macro editor", "ZK87", [](DMainWidget *w) { button(w, "toolButton_MacroDialog")->click(); },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DMacroPage *>(); }},
        {"advanced-key editor", "ZM68HE", [](DMainWidget *w) { button(w, "toolButton_SeniorKey")->click(); },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DSeniorKeysPage *>(); }},
        // The check at start finds a newer image for the ZK87 in the store.
        {"update window", "ZK87", [](DMainWidget *w) { QVERIFY(w->checkFirmwareUpgrades(false)); },
         [](DMainWidget *w) -> QWidget * { return w->updateFirmwareDia(); }},
        {"reset question", "ZK87", [](DMainWidget *w) { clickLater(button(w, "pushButton_Reset")); },
         [](DMainWidget *) -> QWidget * { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }},
        {"firmware information", "ZK87",
         [](DMainWidget *w) {
             button(w, "pushButton_Setting")->click();
             QWidget *settings = w->findChild<DSettingsDia *>();
             QWidget *logo = settings ? settings->findChild<QWidget *>("frame_LogoSet") : nullptr;
             QVERIFY(logo);
             QTimer::singleShot(0, logo, [logo] { QTest::mouseDClick(logo, Qt::LeftButton); });
         },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DFirwareInfoShow *>(); }},
    };
    return table;
}

// Counts the key releases the program receives.
struct KeyReleases : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && event->spontaneous())
            ++count;
        return false;
    }
};

} // namespace

#include "../hooks/XTestInjector.h" // last: Xlib's macros

class TestWindowFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
    }

    void openedWindowHasTheFocus_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < openings().size(); ++i)
            QTest::newRow(openings().at(i).what) << i;
    }
    void openedWindowHasTheFocus()
    {
        QFETCH(int, row);
        const Opening &opening = openings().at(row);
        ZeblinTest::WindowSession session(opening.model, ZeblinTest::serialOfTest(opening.model));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1280, 760);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        // Looked at while it is open, also from inside the loop of a window that has one:
        // what is active and where the focus is, then closed.
        QPointer<QWidget> opened;
        QString outcome;
        QTimer watch;
        watch.setInterval(50);
        QElapsedTimer since;
        const qint64 GiveUpMs = 2 * ZEBLIN_TRY_TIMEOUT_MS;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *window = opened ? opened.data() : opening.window(w);
            if (!window || !window->isVisible())
                return;
            if (!opened) {
                opened = window;
                since.start();
            }
            QWidget *focus = QApplication::focusWidget();
            const bool inside = QApplication::activeWindow() == window && focus && focus->window() == window;
            // Not a speed bound: how long the watch waits before it reports where the focus
            // went instead and closes the window, so that a failure cannot hang the test.
            if (!inside && since.elapsed() < GiveUpMs)
                return;
            outcome = inside ? QStringLiteral("inside")
                             : QStringLiteral("active %1, focus %2 in %3")
                                   .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none",
                                        focus ? focus->objectName() : "none",
                                        focus ? focus->window()->objectName() : "none");
            watch.stop();
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject(); // a question without an escape button ignores a close
            else
                window->close();
        });
        watch.start();
        opening.open(w);
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.isEmpty(), 2 * GiveUpMs);
        QCOMPARE(outcome, QStringLiteral("inside"));
        QTRY_VERIFY(!opened || !opened->isVisible());
    }

    // Pick a keyboard, a key, create and rename a profile from the profile menu, change the
    // light mode, open and close the settings, from the keyboard alone.
    void keyboardAloneFromTheStart()
    {
        XTestInjector x;
        QVERIFY(x.isValid());
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("ZK87"));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        DDevicePage *page = session.page;
        w->resize(1450, 900);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QStringList typed;
        KeyReleases releases;
        qApp->installEventFilter(&releases);
        const auto where = [] {
            QWidget *focus = QApplication::focusWidget();
            QWidget *framed = FocusFrame::framedWidget();
            return QStringLiteral("focus %1 (%2) in %3, active %4, frame on %5")
                .arg(focus ? focus->objectName() : "none", focus ? focus->metaObject()->className() : "",
                     focus ? focus->window()->objectName() : "none",
                     QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none",
                     framed ? framed->objectName() : "none");
        };
        // Types a key, then waits until the focus is in the active window with its frame.
        const auto press = [&](KeySym sym, bool shift = false) {
            typed << QString::fromLatin1(XKeysymToString(sym));
            if (shift)
                x.key(x.keycode(XK_Shift_L), true);
            const int before = releases.count;
            x.tap(x.keycode(sym));
            if (shift)
                x.key(x.keycode(XK_Shift_L), false);
            // The key has reached the program (wherever the system sent it), and what it
            // started has run.
            QTest::qWaitFor([&] { return releases.count > before; }, ZEBLIN_TRY_TIMEOUT_MS);
            QCoreApplication::processEvents();
            return QTest::qWaitFor([] {
                QWidget *focus = QApplication::focusWidget();
                return focus && QApplication::activeWindow() == focus->window() && FocusFrame::framedWidget() == focus;
            }, ZEBLIN_TRY_TIMEOUT_MS);
        };
#define PRESS(...) QVERIFY2(press(__VA_ARGS__), qPrintable(typed.join(" ") + ": " + where()))
        // Tab on until the focus is on what is looked for.
        const auto tabTo = [&](const std::function<bool(QWidget *)> &wanted) {
            typed.clear();
            QStringList passed;
            for (int i = 0; i < 300; ++i) {
                if (QApplication::focusWidget() && wanted(QApplication::focusWidget()))
                    return true;
                if (QApplication::focusWidget())
                    passed << QApplication::focusWidget()->objectName();
                if (!press(XK_Tab))
                    return false;
            }
            typed = QStringList{"passed"} + passed.mid(0, 60);
            return false;
        };
        const auto named = [](const char *name) { return [name](QWidget *f) { return f->objectName() == QLatin1String(name); }; };
#define TAB_TO(wanted) QVERIFY2(tabTo(wanted), qPrintable(typed.join(" ") + ": " + where()))

        PRESS(XK_Tab);
        // A keyboard of the list, then a key of the picture: it becomes the key being assigned.
        TAB_TO(named("scrollArea_2"));
        PRESS(XK_Down);
        TAB_TO([](QWidget *f) { return qobject_cast<keyboardButCustom *>(f) && f->width() > 0; });
        auto *key = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
        PRESS(XK_Tab); // a key that can be remapped
        key = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
        QVERIFY(key);
        PRESS(XK_space);
        QTRY_COMPARE(page->findChild<QLabel *>("label_KeyChar")->text(), key->getKeyCharacter());

        // A new profile from the profile menu.
        auto *profiles = page->findChild<QComboBox *>("comboBox_profileList");
        const int count = profiles->count();
        TAB_TO(named("pushButton_ProfileOperate"));
        PRESS(XK_space);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_CreateNew"));
        PRESS(XK_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_Delete"));
        PRESS(XK_Up);
        PRESS(XK_Return);
        QTRY_COMPARE(profiles->count(), count + 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_ProfileOperate"));
        // Renamed through the underlined letter of "Modify Name".
        PRESS(XK_space);
        PRESS(XK_m);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lineEdit_profileName"));
        PRESS(XK_k);
        PRESS(XK_b);
        TAB_TO(named("pushButton_Save"));
        PRESS(XK_space);
        QTRY_COMPARE(profiles->currentText(), QStringLiteral("kb"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_ProfileOperate"));
        // Escape closes the menu and gives the focus back to its button, and Tab goes on.
        PRESS(XK_space);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_CreateNew"));
        PRESS(XK_Escape);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_ProfileOperate"));
        PRESS(XK_Tab);
        QVERIFY(QApplication::focusWidget()->objectName() != QLatin1String("pushButton_ProfileOperate"));

        // The light page from the page buttons: Tab enters them on the page shown.
        auto *pageButtons = page->findChild<QAbstractButton *>("toolButton_CustomKey")->group();
        TAB_TO([&](QWidget *f) { return pageButtons->buttons().contains(qobject_cast<QAbstractButton *>(f)); });
        QCOMPARE(QApplication::focusWidget(), pageButtons->checkedButton());
        while (QApplication::focusWidget()->objectName() != QLatin1String("toolButton_LightConfig"))
            PRESS(w->isRightToLeft() ? XK_Left : XK_Right);
        PRESS(XK_space);
        QTRY_COMPARE(page->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
                     QStringLiteral("page_LightsConfig"));
        // Another light mode: Tab enters the modes on the chosen one, an arrow goes on.
        QWidget *lights = page->findChild<QWidget *>("DLightsConfigPage");
        const auto isMode = [&](QWidget *f) {
            auto *b = qobject_cast<QAbstractButton *>(f);
            return b && lights->isAncestorOf(b) && b->group() && b->group()->exclusive()
                   && b->objectName().startsWith("toolButton_");
        };
        TAB_TO(isMode);
        auto *mode = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        QVERIFY(mode->isChecked());
        PRESS(XK_Right);
        QVERIFY(isMode(QApplication::focusWidget()) && QApplication::focusWidget() != mode);
        mode = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        PRESS(XK_space);
        QTRY_VERIFY(mode->isChecked());

        // The settings, opened and closed.
        TAB_TO(named("pushButton_Setting"));
        PRESS(XK_space);
        QTRY_VERIFY(w->findChild<DSettingsDia *>() && w->findChild<DSettingsDia *>()->isVisible());
        QCOMPARE(QApplication::activeWindow(), w->findChild<DSettingsDia *>());
        PRESS(XK_Tab);
        PRESS(XK_Escape);
        QTRY_VERIFY(!w->findChild<DSettingsDia *>() || !w->findChild<DSettingsDia *>()->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_Setting"));
        PRESS(XK_Tab);
#undef PRESS
#undef TAB_TO
    }
};

ZEBLIN_TEST_MAIN(TestWindowFocus)
#include "tst_windowfocus.moc"
