#include "DMainWidget.h"
#include "ui_DMainWidget.h"

#include "DDataManager.h"
#include "platform/DeviceChangeSource.h"
#include "platform/UdevDeviceChangeSource.h"
#include "XdgAutostartEntry.h"
#include "ZeblinSettings.h"
#include "devicePage/DDevicePage.h"
#include "devicePage/lightDeal/LightingController.h"
#include "device/DeviceRegistry.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "firmware/FirmwareCheck.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "settings/DSettingsDia.h"

#include "sdk/ZeblinSdkCore.h"
#include "sdk/ZeblinSdkHid.h"
#include "sdk/ZeblinSdkXml.h"
#include "app/ThemeSheets.h"
#include "app/widgets/FocusFrame.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/ZeblinLog.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstring>

namespace {

DMainWidget::ExitFunction &exitFunction()
{
    static DMainWidget::ExitFunction fn = [](int code) { QCoreApplication::exit(code); };
    return fn;
}

// Normal picture and the one shown on hover and while pressed, in the theme's colours.
QString borderImageStyle(const QString &normal, const QString &selected)
{
    return ThemeSheets::themedPictures(DDataManager::getInstance()->getThemeColors(),
                                       QStringLiteral("QPushButton{border-image: url(%1);}"
                                                      "QPushButton:hover{border-image: url(%2);}"
                                                      "QPushButton:pressed{border-image: url(%2);}")
                                           .arg(normal, selected));
}

// The maximise button: "maximise" for a normal window, "restore" for a maximised one.
QString maxButtonStyle(bool maximised)
{
    const QString picture = maximised ? QStringLiteral(":/images/mainpage/intoMaxWindow%1.png")
                                      : QStringLiteral(":/images/mainpage/maxWindow%1.png");
    return borderImageStyle(picture.arg(QLatin1String("Def")), picture.arg(QLatin1String("Sel")));
}

QString themeName(int themeIndex)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    if (themeIndex < 0 || themeIndex > 4)
        return QString();
    return QString::fromLatin1(names[themeIndex]);
}

// The default settings resource, read as UTF-8.
class DefaultSettings : public QSettings
{
public:
    DefaultSettings()
        : QSettings(ZeblinSettings::defaultConfigResource(), QSettings::IniFormat)
    {
        ZeblinSettings::prepareIni(*this);
    }
};

bool readUseLocalFont()
{
    return ZeblinSettings::readBool(DefaultSettings(), QStringLiteral("UseLocalFont/useFontStatus"), false);
}

// A hexadecimal id text of the supported-model list ("1209", "0x1209", "VID_1209").
bool parseIdText(const char *text, quint16 *id)
{
    QString s = QString::fromLatin1(text).trimmed();
    const int sep = s.indexOf(QLatin1Char('_'));
    if (sep >= 0)
        s = s.mid(sep + 1);
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        s = s.mid(2);
    if (s.isEmpty() || s.size() > 4)
        return false;
    bool ok = false;
    const uint value = s.toUInt(&ok, 16);
    if (ok)
        *id = quint16(value);
    return ok;
}

// Copies a path into a 256-byte buffer; a path that does not fit is refused (empty).
void storePath(char (&buffer)[256], const QString &path)
{
    std::memset(buffer, 0, sizeof buffer);
    const QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() >= int(sizeof buffer)) {
        qCDebug(zeblinLog).noquote() << "-------------------- *** [ Path too long ] ***" << path
                           << "-----------------------";
        return;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
}

// The main window is an application's frame to a screen reader (a plain widget would be a
// mere filler), named by its title.
QAccessibleInterface *frameInterface(const QString &key, QObject *object)
{
    return key == QLatin1String("DMainWidget") ? new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window)
                                                : nullptr;
}

} // namespace

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
{
    static const bool framed = (QAccessible::installFactory(frameInterface), true);
    Q_UNUSED(framed)
    ui->setupUi(this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setMinimumSize(minimumSizeFor(screen->availableGeometry()));
    else
        setMinimumSize(1280, 715);

    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
    ui->frame_Bg->setMouseTracking(true);
    ui->frame_Title->setMouseTracking(true);
    ui->frame_Main->setMouseTracking(true);
    ui->stackedWidget_Main->setMouseTracking(true);
    m_bLeftPressed = false;
    m_eResizeZone = NONE;
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Bg->installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    m_pListCtrlButton = new QPushButton(this);
    m_pListCtrlButton->setObjectName(QStringLiteral("pushButton_ListCtrl"));
    // Reached with Tab as every other control (after the title bar's buttons).
    m_pListCtrlButton->setFocusPolicy(Qt::TabFocus);
    for (QPushButton *button : {ui->pushButton_Setting, ui->pushButton_Min, ui->pushButton_Max, ui->pushButton_Close})
        button->setFocusPolicy(Qt::TabFocus);
    showHidListButtonArrow();
    // Every window of the program shows where the keyboard focus is.
    FocusFrame::install();
    connect(m_pListCtrlButton, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);

    DDataManager *data = DDataManager::getInstance();
    data->setUseLocalFont(readUseLocalFont());
    m_strCompanyName = ZeblinSettings::readString(DefaultSettings(), QStringLiteral("CompanyName/ComName"),
                                                  QStringLiteral("CompanyName"));
    setWindowTitle(m_strCompanyName);
    QFont nameFont = data->getThemeFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->label_AppName->setText(m_strCompanyName);
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}")
                                   .arg(QStringLiteral(":/images/zeblinLogo.png")));
    setWindowIcon(QIcon(QStringLiteral(":/images/zeblinLogo.png")));

    m_strUserConfigFile = data->getUserConfigPath() + QStringLiteral("/ZeblinConfig.ini");
    m_pUserSettings = new QSettings(m_strUserConfigFile, QSettings::IniFormat, this);
    writeMissingUserSettings();

    createTrayIcon();
    nameControls();

    registerDeviceNotify();
    initSdk();

    createDevicePage();

    data->setMacroXmlPath(m_szMacroXmlPath);
    data->setSeniorKeyXmlPath(m_szSeniorKeyXmlPath);

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this,
            &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    if (data->getHidListAutoShow()) {
        m_bHidListShown = true;
        onClickCtrlHidListStatusBut();
    }

    QSettings local(m_strUserConfigFile, QSettings::IniFormat);
    onChangAppTheme(ZeblinSettings::readInt(local, QStringLiteral("Theme/selectThemeIndex"), 0));
    placeHidListButton();
}

DMainWidget::~DMainWidget()
{
    delete m_pTrayMenu;
    delete ui;
}

void DMainWidget::setExitFunction(ExitFunction fn)
{
    exitFunction() = fn ? std::move(fn) : [](int code) { QCoreApplication::exit(code); };
}

// ---------------------------------------------------------------- settings and tray

void DMainWidget::writeMissingUserSettings()
{
    QSettings local(m_strUserConfigFile, QSettings::IniFormat);
    auto writeTrue = [this](const QString &group, const QString &key) {
        m_pUserSettings->beginGroup(group);
        m_pUserSettings->setValue(key, true);
        m_pUserSettings->endGroup();
    };
    if (!local.contains(QStringLiteral("AutoStart/isAutoStart"))) {
        writeTrue(QStringLiteral("AutoStart"), QStringLiteral("isAutoStart"));
        if (!XdgAutostartEntry::write())
            qCDebug(zeblinLog).noquote() << "-------------------- *** [ Autostart entry not written ] *** -----------------------";
    }
    if (!local.contains(QStringLiteral("MinimizeToTray/isMinimizeToTray")))
        writeTrue(QStringLiteral("MinimizeToTray"), QStringLiteral("isMinimizeToTray"));
    if (!local.contains(QStringLiteral("CloseToTray/isCloseToTray")))
        writeTrue(QStringLiteral("CloseToTray"), QStringLiteral("isCloseToTray"));
    m_pUserSettings->sync();
}

void DMainWidget::createTrayMenu()
{
    m_pActionMin = new QAction(QObject::tr("Minimize(&N)"), this);
    m_pActionMax = new QAction(QObject::tr("Maximize(&X)"), this);
    m_pActionRestore = new QAction(QObject::tr("Revert(&R)"), this);
    m_pActionQuit = new QAction(QObject::tr("Quit(&Q)"), this);
    m_pActionQuit->setIcon(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")));

    connect(m_pActionMin, &QAction::triggered, this, &DMainWidget::onMinApp);
    connect(m_pActionMax, &QAction::triggered, this, &QWidget::showMaximized);
    connect(m_pActionRestore, &QAction::triggered, this, &QWidget::showNormal);
    connect(m_pActionQuit, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_pTrayMenu = new QMenu(QApplication::desktop());
    m_pTrayMenu->addAction(m_pActionMin);
    m_pTrayMenu->addAction(m_pActionMax);
    m_pTrayMenu->addAction(m_pActionRestore);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pActionQuit);
    // In the theme of the moment each time it opens.
    ThemedDialogs::apply(m_pTrayMenu);
    // Read as the program's menu, as the tray icon's tip names it.
    m_pTrayMenu->setAccessibleName(m_strCompanyName);
    connect(m_pTrayMenu, &QMenu::aboutToShow, this, [this] { ThemedDialogs::apply(m_pTrayMenu); });
}

void DMainWidget::createTrayIcon()
{
    createTrayMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_pTrayIcon = new QSystemTrayIcon(this);
    m_pTrayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_pTrayIcon->setToolTip(m_strCompanyName);
    m_pTrayIcon->setContextMenu(m_pTrayMenu);
    m_pTrayIcon->show();
    connect(m_pTrayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::hideToTray()
{
    if (m_pTrayIcon && m_pTrayIcon->isVisible())
        hide();
    else
        showMinimized();
}

void DMainWidget::closeAllDevices()
{
    if (m_pDevicePage)
        m_pDevicePage->closeAllDevices();
}

void DMainWidget::onMinApp()
{
    hideToTray();
}

void DMainWidget::endProcess(int code)
{
    close();
    exitFunction()(code);
}

void DMainWidget::onQuitApp()
{
    endProcess(0);
}

void DMainWidget::on_pushButton_Close_clicked()
{
    const QSettings settings(m_strUserConfigFile, QSettings::IniFormat);
    if (ZeblinSettings::readBool(settings, QStringLiteral("CloseToTray/isCloseToTray"), false)) {
        hideToTray();
        return;
    }
    qCDebug(zeblinLog).noquote() << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
    endProcess(0);
}

void DMainWidget::on_pushButton_Max_clicked()
{
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(maxButtonStyle(false));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(maxButtonStyle(true));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    if (m_pDevicePage)
        m_pDevicePage->lightingController()->stopPcLightingIfRunning();
    if (m_pTrayIcon)
        m_pTrayIcon->hide();
    event->accept();
}

// ---------------------------------------------------------------- geometry rules

QSize DMainWidget::minimumSizeFor(const QRect &availableScreenGeometry)
{
    if (availableScreenGeometry.width() > 1920 || availableScreenGeometry.height() > 1080)
        return QSize(1450, 810);
    return QSize(1280, 715);
}

DMainWidget::ResizeZone DMainWidget::zoneAt(const QPoint &pointer, const QPoint &topLeft,
                                            const QPoint &bottomRight)
{
    const int band = 4;
    const int x = pointer.x();
    const int y = pointer.y();
    const int L = topLeft.x();
    const int T = topLeft.y();
    const int R = bottomRight.x();
    const int B = bottomRight.y();
    const bool nearLeft = L <= x && x <= L + band;
    const bool nearRight = R - band <= x && x <= R;
    const bool nearTop = T <= y && y <= T + band;
    const bool nearBottom = B - band <= y && y <= B;
    if (nearLeft && nearTop)
        return LEFTTOP;
    if (nearRight && nearBottom)
        return RIGHTBOTTOM;
    if (nearLeft && nearBottom)
        return LEFTBOTTOM;
    if (nearRight && nearTop)
        return RIGHTTOP;
    if (nearLeft)
        return LEFT;
    if (nearRight)
        return RIGHT;
    if (nearTop)
        return UP;
    if (nearBottom)
        return DOWN;
    return NONE;
}

Qt::CursorShape DMainWidget::cursorFor(ResizeZone zone)
{
    switch (zone) {
    case LEFTTOP:
    case RIGHTBOTTOM: return Qt::SizeFDiagCursor;
    case LEFTBOTTOM:
    case RIGHTTOP: return Qt::SizeBDiagCursor;
    case LEFT:
    case RIGHT: return Qt::SizeHorCursor;
    case UP:
    case DOWN: return Qt::SizeVerCursor;
    case NONE: break;
    }
    return Qt::ArrowCursor;
}

QRect DMainWidget::resizedGeometry(ResizeZone zone, const QPoint &topLeft, const QPoint &bottomRight,
                                   const QPoint &pointer, const QSize &minimumSize)
{
    QRect r(topLeft, bottomRight);
    const int x = pointer.x();
    const int y = pointer.y();
    auto upRule = [&] {
        if (bottomRight.y() - y > minimumSize.height())
            r.setTop(y);
    };
    auto leftRule = [&] {
        if (bottomRight.x() - x > minimumSize.width())
            r.setLeft(x);
    };
    switch (zone) {
    case UP: upRule(); break;
    case DOWN: r.setHeight(y - topLeft.y()); break;
    case LEFT: leftRule(); break;
    case RIGHT: r.setWidth(x - topLeft.x()); break;
    case LEFTTOP: leftRule(); upRule(); break;
    case LEFTBOTTOM: r.setHeight(y - topLeft.y()); leftRule(); break;
    case RIGHTBOTTOM: r.setWidth(x - topLeft.x()); r.setHeight(y - topLeft.y()); break;
    case RIGHTTOP: r.setWidth(x - topLeft.x()); upRule(); break;
    case NONE: break;
    }
    return r;
}

void DMainWidget::updateResizeZone(const QPoint &globalPos)
{
    m_eResizeZone = zoneAt(globalPos, mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
    setCursor(cursorFor(m_eResizeZone));
}

void DMainWidget::updateResizeCursor(int globalX, int globalY)
{
    if (m_bLeftPressed)
        return;
    const ResizeZone zone = zoneAt(QPoint(globalX, globalY), mapToGlobal(rect().topLeft()),
                                   mapToGlobal(rect().bottomRight()));
    setCursor(cursorFor(zone));
}

// ---------------------------------------------------------------- mouse

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Main && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_bDragging = false;
    if (event->button() == Qt::LeftButton) {
        m_bLeftPressed = true;
        const QRect dragArea(ui->frame_4->mapTo(this, QPoint(0, 0)), ui->frame_4->size());
        if (dragArea.contains(event->pos())) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_bDragging = true;
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bLeftPressed = false;
    m_bDragging = false;
    if (m_eResizeZone != NONE) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_eResizeZone = NONE;
    }
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const bool movable = !isMaximized() && !isFullScreen();
    if (!m_bLeftPressed) {
        updateResizeZone(event->globalPos());
    } else if (m_bDragging) {
        if (movable) {
            move(event->globalPos() - m_dragOffset);
            event->accept();
        }
    } else if (movable) {
        setGeometry(resizedGeometry(m_eResizeZone, mapToGlobal(rect().topLeft()),
                                    mapToGlobal(rect().bottomRight()), event->globalPos(), minimumSize()));
    }
    QWidget::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- SDK and hot-plug

void DMainWidget::registerDeviceNotify()
{
    m_pDeviceChangeSource = new UdevDeviceChangeSource(this);
    if (!m_pDeviceChangeSource->start())
        qCDebug(zeblinLog).noquote() << "Device notification registration failed, error:"
                           << m_pDeviceChangeSource->errorString();
    m_pDeviceChangeSource->followEmulatedDevices();
    connect(m_pDeviceChangeSource, &DeviceChangeSource::sigDeviceInterfaceChanged, this,
            &DMainWidget::onDeviceInterfaceChanged);
}

QString DMainWidget::sdkVersionText() const
{
    return ui->label_SdkVer->text();
}

void DMainWidget::initSdk()
{
    char version[1024];
    std::memset(version, 0, sizeof version);
    CZeblinSDK_VersionStr(version);
    version[sizeof version - 1] = 0;
    ui->label_SdkVer->setText(QString::fromUtf8(version));
    ui->label_SdkVer->hide();

    const int xmlInit = CZeblinXML_Init();
    const int hidInit = CZeblinHid_Init();
    const int lightInit = CZeblinLight_Init();
    if (xmlInit != 0 || hidInit != 0 || lightInit != 0)
        return;

    const QString folder = DDataManager::getInstance()->getUserConfigPath();
    storePath(m_szMacroXmlPath, folder + QStringLiteral("/appMacro.xml"));
    if (m_szMacroXmlPath[0] && !QFileInfo(QString::fromLocal8Bit(m_szMacroXmlPath)).isFile())
        CZeblinXML_CreateXMLFile(m_szMacroXmlPath);

    storePath(m_szSeniorKeyXmlPath, folder + QStringLiteral("/SeniorKeyConfig.xml"));
    if (m_szSeniorKeyXmlPath[0] && !QFileInfo(QString::fromLocal8Bit(m_szSeniorKeyXmlPath)).isFile()) {
        CZeblinXML_SeniorKey_CreateXMLFile(m_szSeniorKeyXmlPath);
        CZeblinXML_SeniorKey_CreateProFileXmlParentNode(m_szSeniorKeyXmlPath);
    }

    CZeblinHid_GetSupportInfoList(m_pSupportList);

    m_chipVendorLibrary.load();
}

const SupportInfo *DMainWidget::matchSupportedModel(const QString &interfaceName,
                                                    const std::list<SupportInfo> &models)
{
    quint16 vid = 0;
    quint16 pid = 0;
    if (!DeviceChangeSource::parseUsbIds(interfaceName, &vid, &pid))
        return nullptr;
    for (const SupportInfo &model : models) {
        quint16 modelVid = 0;
        quint16 modelPid = 0;
        if (!parseIdText(model.vidText, &modelVid) || modelVid != vid)
            continue;
        if (parseIdText(model.pidText, &modelPid) && modelPid == pid)
            return &model;
    }
    return nullptr;
}

bool DMainWidget::isBootloaderInterface(const QString &interfaceName)
{
    static const quint16 pairs[][2] = {{0x0416, 0x3f00}, {0x1FC9, 0xF7DF}, {0x0416, 0x3f01}};
    quint16 vid = 0;
    quint16 pid = 0;
    if (!DeviceChangeSource::parseUsbIds(interfaceName, &vid, &pid))
        return false;
    for (const auto &pair : pairs) {
        if (pair[0] == vid && pair[1] == pid)
            return true;
    }
    return false;
}

void DMainWidget::onDeviceInterfaceChanged(int kind, QString interfaceName)
{
    const bool matched = matchSupportedModel(interfaceName, m_pSupportList) != nullptr;
    if (kind == DeviceChangeSource::Arrival) {
        const bool bootloader = isBootloaderInterface(interfaceName);
        // The device page enumerates once the system has settled; an arriving bootloader
        // goes to the firmware update a little later still.
        QTimer::singleShot(HotPlugSettleMs, this, [this, matched, bootloader, interfaceName] {
            if (matched)
                emit sigHidDeviceConnectChanging_Into(interfaceName);
            if (bootloader)
                QTimer::singleShot(BootloaderHandOverMs, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
        });
    } else if (kind == DeviceChangeSource::Removal && matched) {
        QTimer::singleShot(HotPlugSettleMs, this,
                           [this, interfaceName] { emit sigHidDeviceConnectChanging_Remove(interfaceName); });
    }
}

bool DMainWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // Device changes arrive through the device-change source, not as native events.
    return QWidget::nativeEvent(eventType, message, result);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString)
{
    if (m_pDevicePage)
        m_pDevicePage->deviceRegistry()->deviceChanged(DeviceRegistry::Arrival);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString)
{
    if (m_pDevicePage)
        m_pDevicePage->deviceRegistry()->deviceChanged(DeviceRegistry::Removal);
}

void DMainWidget::onIntoOrRemoveHidOver() {}

// ---------------------------------------------------------------- device page and dialogs

void DMainWidget::createDevicePage()
{
    m_pDevicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_pDevicePage);
    connect(m_pDevicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(m_pDevicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    connect(m_pDevicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this,
            &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(m_pDevicePage, &DDevicePage::sigIntoOrRemoveHidOver, this, &DMainWidget::onIntoOrRemoveHidOver);
    connect(m_pDevicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);
}

QWidget *DMainWidget::newOverlay(const QString &styleSheet)
{
    auto *overlay = new QWidget(this, Qt::FramelessWindowHint);
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->setStyleSheet(styleSheet);
    overlay->setGeometry(0, 0, width(), height());
    return overlay;
}

QWidget *DMainWidget::showMaskWidget()
{
    // Only the last overlay is kept; one whose dialog has closed goes now.
    if (m_pMaskWidget && m_pMaskWidget->isHidden())
        m_pMaskWidget->deleteLater();
    QWidget *mask = newOverlay(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    mask->show();
    mask->raise();
    m_pMaskWidget = mask;
    return mask;
}

void DMainWidget::centreAndShowDialog(QWidget *dialog, QWidget *overlay)
{
    // A dialog that goes away without its close signal must not leave the window covered.
    QPointer<QWidget> mask = overlay ? overlay : m_pMaskWidget;
    connect(dialog, &QObject::destroyed, this, [mask] {
        if (mask)
            mask->hide();
    });
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

void DMainWidget::onShowMacroPage()
{
    showMaskWidget();
    auto *page = new DMacroPage(this);
    connect(page, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    connect(page, &DMacroPage::sigMacroListHaveChanged, m_pDevicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    page->setXmlPath(m_szMacroXmlPath);
    centreAndShowDialog(page);
}

void DMainWidget::onMacroPageClose()
{
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

void DMainWidget::onShowSeniorKeysPage()
{
    showMaskWidget();
    auto *page = new DSeniorKeysPage(this);
    connect(page, &DSeniorKeysPage::sigSeniorKeysPageClose, this, &DMainWidget::onSeniorKeysPageClose);
    centreAndShowDialog(page);
}

void DMainWidget::onSeniorKeysPageClose()
{
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    showMaskWidget();
    auto *dialog = new DSettingsDia(this);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    centreAndShowDialog(dialog);
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_pMaskWidget)
        m_pMaskWidget->hide();
}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_strCompanyName);
    ui->label_AppName->setText(m_strCompanyName);
    ui->label_ProductName->setText(m_strProductName);
    ui->label_DeviceName->setText(m_strLikeName);
    m_pActionMin->setText(QObject::tr("Minimize(&N)"));
    m_pActionMax->setText(QObject::tr("Maximize(&X)"));
    m_pActionRestore->setText(QObject::tr("Revert(&R)"));
    m_pActionQuit->setText(QObject::tr("Quit(&Q)"));
    nameControls();
    if (m_pDevicePage)
        m_pDevicePage->retranslatePage();
}

void DMainWidget::nameControls()
{
    // The tray menu's texts without their mnemonic, "Minimize(&N)" read as "Minimize".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
    ui->appLogo->setAccessibleName(m_strCompanyName);
    // The logos only show a picture: read, not reached.
    ui->pushButton->setAccessibleName(m_strCompanyName);
    ui->pushButton->setEnabled(false);
    ui->appLogo->setEnabled(false);
    ui->pushButton_Setting->setAccessibleName(QObject::tr("Settings"));
    ui->pushButton_Min->setAccessibleName(QObject::tr("Minimize(&N)").remove(mnemonic).trimmed());
    ui->pushButton_Max->setAccessibleName(QObject::tr("Maximize(&X)").remove(mnemonic).trimmed());
    ui->pushButton_Close->setAccessibleName(QObject::tr("Close"));
    m_pListCtrlButton->setAccessibleName(QObject::tr("Device List"));
}

void DMainWidget::onUpdateApp() {}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    m_strProductName = productName;
    m_strLikeName = likeName;
    ui->label_ProductName->setText(m_strProductName);
    ui->label_DeviceName->setText(m_strLikeName);
    if (DDataManager::getInstance()->getHidListAutoShow()) {
        m_bHidListShown = (productName == QLatin1String("HID") && likeName == QLatin1String("RGB"));
        onClickCtrlHidListStatusBut();
    }
}

void DMainWidget::onClickCtrlHidListStatusBut()
{
    m_bHidListShown = !m_bHidListShown;
    showHidListButtonArrow();
    if (m_pDevicePage)
        m_pDevicePage->setHidListVisible(m_bHidListShown);
    placeHidListButton();
}

// The arrow points the way the list will move: towards the list's edge to hide it, away from it to
// show it. In a right-to-left language the list sits on the right, so the pictures swap.
void DMainWidget::showHidListButtonArrow()
{
    const bool hideArrow = m_bHidListShown != isRightToLeft();
    if (hideArrow)
        m_pListCtrlButton->setStyleSheet(borderImageStyle(QStringLiteral(":/images/listCtrlHideDef.png"),
                                                          QStringLiteral(":/images/listCtrlHideSel.png")));
    else
        m_pListCtrlButton->setStyleSheet(borderImageStyle(QStringLiteral(":/images/listCtrlShowDef.png"),
                                                          QStringLiteral(":/images/listCtrlShowSel.png")));
}

void DMainWidget::placeHidListButton()
{
    const int h = contentsRect().height();
    const int x = m_bHidListShown ? 233 : 5;
    const int y = (h - 300) / 2 - 100 / 2 + 50;
    // Beside the device list, which a right-to-left language puts on the right.
    m_pListCtrlButton->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(x, y, 10, 100)));
    m_pListCtrlButton->raise();
    update();
}

void DMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeHidListButton();
}

void DMainWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        showHidListButtonArrow();
        placeHidListButton();
    }
}

void DMainWidget::paintEvent(QPaintEvent *event)
{
    const ThemeColourRecord theme = DDataManager::getInstance()->getThemeColors();
    const QColor left = ThemeColourRecord::colour(theme.DeviceLeftBgColor);
    const QColor right = ThemeColourRecord::colour(theme.DeviceRightBgColor);
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto visual = [this](const QRect &r) { return QStyle::visualRect(layoutDirection(), rect(), r); };
    painter.fillRect(visual(QRect(0, 45, 231, area.height())), m_bHidListShown ? left : right);
    painter.fillRect(visual(QRect(231, 45, area.width(), area.height())), right);
    painter.end();
    QWidget::paintEvent(event);
}

void DMainWidget::onChangAppTheme(int themeIndex)
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord theme = data->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    data->setUseLocalFont(readUseLocalFont());

    QFont bold = data->getThemeFont(0);
    bold.setPointSize(16);
    ui->label_AppName->setFont(bold);
    ui->label_AppName->setStyleSheet(QStringLiteral("QLabel#label_AppName{color: %1;}").arg(css(theme.TextCheckedLabelColor)));

    // the title bar's buttons and the device list's tab
    for (QWidget *button : {ui->pushButton_Setting, ui->pushButton_Min, ui->pushButton_Close})
        ThemeSheets::themePictures(button, theme);
    ui->pushButton_Max->setStyleSheet(maxButtonStyle(isMaximized() || isFullScreen()));
    if (m_pListCtrlButton)
        showHidListButtonArrow();

    const QString name = themeName(themeIndex);
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    if (data->isBgImageUsing()) {
        const QString dir = data->getAppDirPath();
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{border-image:url(%1);}")
                                           .arg(dir + QStringLiteral("/images/bgImageTitle_%1.png").arg(name)));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(%1);}")
                                          .arg(dir + QStringLiteral("/images/bgImageMain_%1.png").arg(name)));
    } else {
        ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{ background-color: %1;}").arg(css(theme.MainWidgetTitleColorStart)));
        ui->frame_Bg->setStyleSheet(
            QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid %1;background:transparent;}")
                .arg(css(theme.MainWidgetBorderColor)));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{ border: none; border-top: 3px solid %1; }")
                                          .arg(css(theme.MainWidgetBorderColor)));
        ui->label_ProductName->setStyleSheet(
            QStringLiteral("QLabel#label_ProductName{color: %1;}").arg(css(theme.TextCheckedLabelColor)));
        ui->label_DeviceName->setStyleSheet(
            QStringLiteral("QLabel#label_DeviceName{color: %1;}").arg(css(theme.TextDefaultColor)));
        QFont labelFont = data->getThemeFont(0);
        labelFont.setPointSize(14);
        ui->label_ProductName->setFont(labelFont);
        ui->label_DeviceName->setFont(labelFont);
    }
    if (m_pDevicePage)
        m_pDevicePage->applyTheme();
}

// ---------------------------------------------------------------- firmware update entry points

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    if (DDataManager::getInstance()->isVersionChanged())
        QTimer::singleShot(2000, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    checkFirmwareUpgrades(false);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    if (checkFirmwareUpgrades(true))
        return;
    if (auto *dialog = qobject_cast<DSettingsDia *>(sender()))
        dialog->showNoUpgradeableDevicesNotice();
}

bool DMainWidget::checkDeviceFirmware(hidStructInfoAll record)
{
    QByteArray version;
    const bool newer = FirmwareCheck(&m_chipVendorLibrary).checkDeviceFirmware(record, &version);
    m_strNewFirmwareVersion = newer ? QString::fromLatin1(version) : QString();
    return newer;
}

bool DMainWidget::checkFirmwareUpgrades(bool manual)
{
    m_upgradeList.clear();
    if (!m_pDevicePage)
        return false;
    const QMap<QString, hidStructInfoAll> online = m_pDevicePage->getOnlineHidMap();
    for (hidStructInfoAll record : online) {
        if (!checkDeviceFirmware(record))
            continue;
        const QByteArray version = m_strNewFirmwareVersion.toLatin1();
        hidRecordSetText(record.newFirmwareVersion, version.constData(), size_t(version.size()));
        m_upgradeList.append(record);
    }
    if (m_upgradeList.isEmpty())
        return false;
    m_bManualCheck = manual;
    if (manual)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(1000, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (m_pUpdateFirmwareDia)
        return;
    // Only the last overlay is kept.
    if (m_pFirmwareOverlay)
        m_pFirmwareOverlay->deleteLater();
    m_pFirmwareOverlay = newOverlay(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    // After a manual check the overlay is made but stays hidden (also when the window is
    // shown again later).
    m_pFirmwareOverlay->setVisible(!m_bManualCheck);
    m_pFirmwareOverlay->raise();
    auto *dialog = new DUpdateFirmwareDia(this);
    m_pUpdateFirmwareDia = dialog;
    dialog->addDeviceItems(m_upgradeList, m_pDevicePage ? m_pDevicePage->getHidLinkMap()
                                                        : QMap<QString, DDeviceKeyboardLink *>());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    if (m_pDevicePage)
        connect(m_pDevicePage->deviceRegistry(), &DeviceRegistry::deviceArrived, dialog,
                [dialog](const QString &, const hidStructInfoAll &record, bool) { dialog->deviceArrived(record); });
    dialog->setCloseLocked(m_pFirmwareFlasher && m_pFirmwareFlasher->state() == FirmwareFlasher::State::Flashing);
    centreAndShowDialog(dialog, m_pFirmwareOverlay);
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (m_pFirmwareOverlay)
        m_pFirmwareOverlay->hide();
    m_pUpdateFirmwareDia = nullptr;
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    Q_UNUSED(strHidPath) Q_UNUSED(strSN)
    firmwareFlasherNeeded()->start(strHidName, hidUsbOrDongle);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    firmwareFlasherNeeded()->bootloaderArrived();
}

FirmwareFlasher *DMainWidget::firmwareFlasherNeeded()
{
    if (m_pFirmwareFlasher)
        return m_pFirmwareFlasher;
    // The engine reports to the update window only while that exists.
    m_pFirmwareFlasher = new FirmwareFlasher(&m_chipVendorLibrary, this);
    connect(m_pFirmwareFlasher, &FirmwareFlasher::progress, this, [this](int total, int done) {
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->setProgress(total, done);
    });
    connect(m_pFirmwareFlasher, &FirmwareFlasher::succeeded, this, [this] {
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->reportUpgradeSuccess();
    });
    connect(m_pFirmwareFlasher, &FirmwareFlasher::failed, this, [this] {
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->reportUpgradeFailure();
    });
    connect(m_pFirmwareFlasher, &FirmwareFlasher::flashingChanged, this, [this](bool flashing) {
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->setCloseLocked(flashing);
    });
    return m_pFirmwareFlasher;
}
