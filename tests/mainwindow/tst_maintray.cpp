// The tray icon of the main window on a display with a system tray (a small panel is
// started on the test display): close to tray, the icon's activation and its menu.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DMainWidget.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

#include <memory>

class TestMainTray : public QObject
{
    Q_OBJECT

    QProcess m_panel;
    QList<int> m_exitCodes;

    std::unique_ptr<DMainWidget> makeWindow()
    {
        return std::make_unique<DMainWidget>();
    }
    QAction *trayAction(DMainWidget *w, int index) { return w->trayMenu()->actions().at(index); }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        const QString panel = QStandardPaths::findExecutable(QStringLiteral("trayer"));
        if (panel.isEmpty())
            QSKIP("no tray panel program");
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            m_panel.start(panel, {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                                  "--height", "24"});
            QVERIFY(m_panel.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
        }
        DMainWidget::setExitFunction([this](int code) { m_exitCodes << code; });
    }
    void cleanupTestCase()
    {
        if (m_panel.state() != QProcess::NotRunning) {
            m_panel.terminate();
            if (!m_panel.waitForFinished(5000))
                m_panel.kill();
        }
    }

    void trayIconAndCloseToTray()
    {
        QSettings(DDataManager::getInstance()->getUserConfigFile(), QSettings::IniFormat)
            .setValue("CloseToTray/isCloseToTray", true);
        auto w = makeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QSystemTrayIcon *icon = w->trayIcon();
        QVERIFY(icon);
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->toolTip(), w->windowTitle());
        QCOMPARE(icon->contextMenu(), w->trayMenu());

        w->findChild<QPushButton *>("pushButton_Close")->click();
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(m_exitCodes.isEmpty());

        // The context request does not bring the window back; a click does.
        w->iconActivated(QSystemTrayIcon::Context);
        QVERIFY(!w->isVisible());
        w->iconActivated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(w->isVisible());

        trayAction(w.get(), 0)->trigger(); // Minimize: to the tray
        QTRY_VERIFY(!w->isVisible());
        trayAction(w.get(), 2)->trigger(); // Revert
        QTRY_VERIFY(w->isVisible());
        w->iconActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(w->isVisible());

        trayAction(w.get(), 4)->trigger(); // Quit
        QCOMPARE(m_exitCodes, QList<int>{0});
        QVERIFY(!icon->isVisible());
    }
};

ZEBLIN_TEST_MAIN(TestMainTray)
#include "tst_maintray.moc"
