#pragma once
// The application object: application font, data manager, translator, the local-socket
// half of the single-instance guard, and the way through the invisible start-up form to
// the main window.

#include "app/AppMainWindow.h"

#include <QApplication>
#include <QString>

class DLoginWidget;
class QtLinguist;
class QLocalServer;
class QSettings;
class InstanceSegment;

class DAppllication : public QApplication
{
    Q_OBJECT
public:
    // alreadyRunning: the instance key could not be taken. instanceKey, when given, is the
    // guard's shared memory; a key left behind by a dead instance is then cleared and
    // this process starts as the first one.
    DAppllication(const QString &id, int &argc, char **argv, bool alreadyRunning,
                  InstanceSegment *instanceKey = nullptr);
    ~DAppllication() override;

    // Another instance answered the socket probe: this process should end with 1.
    bool isRunning() const { return m_bIsRunning; }
    static DAppllication *instance();
    // Loads and installs a language; does not store the choice.
    bool setLanguage(int language);
    QtLinguist *linguist();
    // How the main window is built after the start-up form; set by the process entry
    // before the application object is made (the form finishes inside the constructor).
    // Without one no main window is shown.
    static void setMainWindowFactory(MainWindowFactory factory);
    AppMainWindow *mainWindow() const { return m_pMainWindow; }
    QString serverName() const { return m_strServerName; }

    bool notify(QObject *receiver, QEvent *event) override;

    // True when the command line asks for a hidden start ("AutoUp", case-sensitive) and
    // autostart is on.
    static bool isHiddenStart(const QStringList &arguments, bool autoStartOn);

signals:
    void sigGlobalMouseMove(QEvent *event);

public slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void initApplication();
    // Connects to a running instance and hands it the last argument; true when one answered.
    bool connectToRunningInstance(int timeoutMs);
    void startLocalServer();
    void showStartupForm();
    // Every quit path ends the event loop and comes here: the keyboards' I/O threads are
    // joined and the windows deleted while the SDK is still there.
    void releaseWindows();
    // Removes the save-file temporaries a killed copy left in the user's folder.
    void removeStaleSaveFiles();

    DLoginWidget *m_pLoginWidget = nullptr;
    AppMainWindow *m_pMainWindow = nullptr;
    QtLinguist *m_pLinguist = nullptr;
    bool m_bIsRunning = false;
    QLocalServer *m_pLocalServer = nullptr;
    QString m_strServerName;
    QWidget *m_pRaiseWindow = nullptr;
    QSettings *m_pUserSettings = nullptr;
};
