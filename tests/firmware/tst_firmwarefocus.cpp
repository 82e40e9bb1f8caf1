// The update window's focus on a real display, where the system decides which window has
// it: the window takes the focus when it opens, also over the settings dialog after a manual
// check, so Escape reaches it at once.
#include "FirmwareFixture.h"
#include "ZeblinTestMain.h"

#include "firmware/DUpdateFirmwareDia.h"
#include "settings/DSettingsDia.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>

using namespace FirmwareTest;

class TestFirmwareFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!DDataManager::getInstance()->isVersionChanged());
        DMainWidget::setExitFunction([](int) {});
    }
    void cleanup()
    {
        hub().unplugAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Escape right after a manual check from the settings dialog closes the update window,
    // also when the activation the settings dialog lost was handed on to the main window
    // after the update window had it (as the toolkit does, late on a busy display without a
    // window manager).
    void escapeRightAfterAManualCheck()
    {
        hub().plug("ZK87");
        Window w(1);
        w.window->show();
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.window->findChild<QPushButton *>("pushButton_Setting")->click();
        DSettingsDia *settings = w.window->findChild<DSettingsDia *>();
        QVERIFY(settings);
        settings->activateWindow(); // as the click on its check button leaves it
        QVERIFY(QTest::qWaitForWindowActive(settings));
        settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
        QPointer<DUpdateFirmwareDia> dialog = w.window->updateFirmwareDia();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
        qRegisterMetaType<QWindow *>();
        QSignalSpy moves(qGuiApp, &QGuiApplication::focusWindowChanged);
        w.window->activateWindow();
        const auto passedToMain = [&] {
            return std::any_of(moves.cbegin(), moves.cend(), [&](const QList<QVariant> &move) {
                return move.at(0).value<QWindow *>() == w.window->windowHandle();
            });
        };
        QTRY_VERIFY(passedToMain() && QApplication::activeWindow() == dialog.data());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == dialog.data());
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!w.window->updateFirmwareDia());
        QTRY_VERIFY(!dialog);
    }
};

ZEBLIN_TEST_MAIN(TestFirmwareFocus)
#include "tst_firmwarefocus.moc"
