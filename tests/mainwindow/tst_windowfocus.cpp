// A window the user opens takes the keyboard: on a real display, where the system says
// which window is active, each window has the focus inside it once it is shown, so the
// keyboard alone can go on in it (Tab, Escape) without a click first.
#include "ZeblinTestMain.h"

#include "DMainWidget.h"
#include "WindowSession.h"
#include "devicePage/DDevicePage.h"
#include "firmware/DFirwareInfoShow.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QApplication>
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

} // namespace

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
};

ZEBLIN_TEST_MAIN(TestWindowFocus)
#include "tst_windowfocus.moc"
