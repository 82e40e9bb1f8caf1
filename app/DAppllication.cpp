#include "DAppllication.h"

#include "AccessibilityBridge.h"
#include "AccessibleBusGuard.h"
#include "AccessibleControls.h"
#include "DDataManager.h"
#include "DLoginWidget.h"
#include "ProgramLocation.h"
#include "InstanceGuard.h"
#include "ZeblinSettings.h"
#include "platform/StaleSaveFiles.h"

#include "QtLinguist.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QDir>
#include <QEasingCurve>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextStream>
#include <QThread>

namespace {
// How long a second copy keeps asking while the first one is still starting.
constexpr int kStartingInstanceProbes = 10;

void logFramed(const QString &text)
{
    qCDebug(zeblinLog).noquote() << text;
}

MainWindowFactory &mainWindowFactory()
{
    static MainWindowFactory factory;
    return factory;
}
} // namespace

void DAppllication::setMainWindowFactory(MainWindowFactory factory)
{
    mainWindowFactory() = std::move(factory);
}

DAppllication::DAppllication(const QString &id, int &argc, char **argv, bool alreadyRunning,
                             InstanceSegment *instanceKey)
    : QApplication(argc, argv)
{
    Q_UNUSED(id)
    AccessibilityBridge::start();
    // Before any widget: a text field's interface is made once, by the factory there is then.
    AccessibleControls::install();
    // (And the bus's questions about a text kept to the text, once the toolkit joins the bus.)
    AccessibleBusGuard::install();
    connect(this, &QCoreApplication::aboutToQuit, this, &DAppllication::releaseWindows);
    QFont appFont = QApplication::font();
    appFont.setFamily(QStringLiteral("Microsoft YaHei"));
    appFont.setPixelSize(12);
    QApplication::setFont(appFont);

    m_strServerName = InstanceGuard::localServerName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    if (!alreadyRunning) {
        initApplication();
        if (connectToRunningInstance(500)) {
            // Someone else serves the socket although we hold the key; leave it to them.
            m_bIsRunning = true;
            return;
        }
        removeStaleSaveFiles();
        startLocalServer();
        showStartupForm();
        return;
    }

    // The key exists: either a copy runs (it answers the socket), or it is still starting,
    // or it died and left its key behind.
    for (int attempt = 0; attempt < kStartingInstanceProbes; ++attempt) {
        if (connectToRunningInstance(500)) {
            m_bIsRunning = true;
            return;
        }
        if (instanceKey && InstanceGuard::recoverStaleKey(*instanceKey)) {
            initApplication();
            removeStaleSaveFiles();
            startLocalServer();
            showStartupForm();
            return;
        }
        if (!instanceKey)
            break;
        QThread::msleep(300);
    }
    logFramed(QStringLiteral("--------------- EXE already runing, no answer -----------------"));
    m_bIsRunning = true;
}

DAppllication::~DAppllication()
{
    releaseWindows();
    delete m_pUserSettings;
    delete m_pLinguist;
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

QtLinguist *DAppllication::linguist()
{
    if (!m_pLinguist)
        m_pLinguist = new QtLinguist;
    return m_pLinguist;
}

bool DAppllication::setLanguage(int language)
{
    return linguist()->loadLanguage(language);
}

void DAppllication::initApplication()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(ProgramLocation::version());
    setQuitOnLastWindowClosed(true);

    DDataManager *data = DDataManager::getInstance();
    logFramed(QStringLiteral("------------------------- *** App Runing *** ------------------------------"));

    int language = QtLinguist::systemLanguageIndex();
    linguist();
    const QString userConfigDir = data->getUserConfigPath();
    const QString userConfigFile = userConfigDir + QLatin1Char('/') + ZeblinSettings::userConfigFileName();
    m_pUserSettings = new QSettings(userConfigFile, QSettings::IniFormat);
    ZeblinSettings::prepareIni(*m_pUserSettings);
    if (QDir(userConfigDir).exists()) {
        bool present = false;
        const int saved = ZeblinSettings::readInt(*m_pUserSettings, QStringLiteral("Language/selectLanguageIndex"), -1, &present);
        if (present && saved != -1)
            language = saved;
    }
    m_pLinguist->loadLanguage(language);
    m_pUserSettings->setValue(QStringLiteral("Language/selectLanguageIndex"), language);
    m_pUserSettings->sync();
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

bool DAppllication::connectToRunningInstance(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_strServerName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QStringList args = QCoreApplication::arguments();
    QTextStream stream(&socket);
    stream.setCodec(QTextCodec::codecForLocale());
    stream << (args.size() > 1 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(30000);
    socket.close();
    return true;
}

void DAppllication::startLocalServer()
{
    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (!m_pLocalServer->listen(m_strServerName)) {
        if (m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
            QLocalServer::removeServer(m_strServerName);
            m_pLocalServer->listen(m_strServerName);
        }
    }
}

void DAppllication::newLocalConnection()
{
    QLocalSocket *socket = m_pLocalServer ? m_pLocalServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    socket->waitForReadyRead(1000);
    delete socket;

    if (m_pRaiseWindow) {
        m_pRaiseWindow->raise();
        m_pRaiseWindow->activateWindow();
        m_pRaiseWindow->setWindowState((m_pRaiseWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        m_pRaiseWindow->show();
        logFramed(QStringLiteral("--------------- Main window raised, visible %1 -----------------")
                      .arg(m_pRaiseWindow->isVisible() && !m_pRaiseWindow->isMinimized() ? 1 : 0));
    }
}

void DAppllication::removeStaleSaveFiles()
{
    // This copy is the only one now: a save-file temporary that nobody holds open was left
    // by a killed copy, and its file is complete as it stands.
    const QStringList removed = StaleSaveFiles::removeStale(DDataManager::getInstance()->getUserConfigPath());
    for (const QString &path : removed)
        qCDebug(zeblinLog).noquote() << "---------- *** [Store] stale save file removed:" << path << "*** ----------";
}

void DAppllication::releaseWindows()
{
    m_pRaiseWindow = nullptr;
    if (m_pMainWindow) {
        m_pMainWindow->closeAllDevices();
        delete m_pMainWindow;
        m_pMainWindow = nullptr;
    }
    delete m_pLoginWidget;
    m_pLoginWidget = nullptr;
}

void DAppllication::showStartupForm()
{
    m_pLoginWidget = new DLoginWidget;
    connect(m_pLoginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_pLoginWidget->on_pushButton_Login_clicked();
}

bool DAppllication::isHiddenStart(const QStringList &arguments, bool autoStartOn)
{
    return autoStartOn && arguments.join(QLatin1Char(' ')).contains(QLatin1String("AutoUp"), Qt::CaseSensitive);
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;

    auto *effect = new QGraphicsOpacityEffect(m_pLoginWidget);
    m_pLoginWidget->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", m_pLoginWidget);
    fade->setDuration(100);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutBack);
    connect(fade, &QPropertyAnimation::finished, m_pLoginWidget, &QWidget::hide);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    if (!mainWindowFactory())
        return;
    m_pMainWindow = mainWindowFactory()();
    QWidget *window = m_pMainWindow->windowWidget();
    window->activateWindow();
    window->show();
    m_pRaiseWindow = window;

    QSettings user(DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/')
                       + ZeblinSettings::userConfigFileName(),
                   QSettings::IniFormat);
    ZeblinSettings::prepareIni(user);
    const bool autoStart = ZeblinSettings::readBool(user, QStringLiteral("AutoStart/isAutoStart"), false);
    // Started with the session: to the tray, or minimised when there is no tray to come back from.
    if (isHiddenStart(QCoreApplication::arguments(), autoStart))
        m_pMainWindow->hideToTray();
    const bool shown = window->isVisible() && !window->isMinimized();
    logFramed(QStringLiteral("--------------- Main window %1 -----------------")
                  .arg(shown ? QStringLiteral("shown") : QStringLiteral("hidden")));
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_pMainWindow) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        m_pMainWindow->updateResizeCursor(global.x(), global.y());
    }
    return QApplication::notify(receiver, event);
}
