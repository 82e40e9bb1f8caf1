#pragma once
// The program's main window: frameless, with its own title bar, edge resizing, the tray
// icon, the SDK start-up, hot-plug notifications and the dialogs opened over a dimming
// overlay.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <list>

#include "ChipVendorLibrary.h"
#include "app/AppMainWindow.h"
#include "device/hidStructInfoAll.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "firmware/FirmwareFlasher.h"
#include "sdk/ZeblinSdkHid.h"

class QAction;
class QMenu;
class QPushButton;
class QSettings;
class DDevicePage;

class DeviceChangeSource;

namespace Ui {
class DMainWidget;
}

class DMainWidget : public QWidget, public AppMainWindow
{
    Q_OBJECT
public:
    enum ResizeZone {
        UP = 0,
        DOWN = 1,
        LEFT = 2,
        RIGHT = 3,
        LEFTTOP = 4,
        LEFTBOTTOM = 5,
        RIGHTBOTTOM = 6,
        RIGHTTOP = 7,
        NONE = 8
    };
    Q_ENUM(ResizeZone)

    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // Sets the edge cursor for a pointer at a global position (every mouse move of the
    // application); does nothing while the left button is held on the window.
    void updateResizeCursor(int globalX, int globalY) override;
    QWidget *windowWidget() override { return this; }

    // The rules of the frameless window, on plain values.
    static QSize minimumSizeFor(const QRect &availableScreenGeometry);
    static ResizeZone zoneAt(const QPoint &pointer, const QPoint &topLeft, const QPoint &bottomRight);
    static Qt::CursorShape cursorFor(ResizeZone zone);
    static QRect resizedGeometry(ResizeZone zone, const QPoint &topLeft, const QPoint &bottomRight,
                                 const QPoint &pointer, const QSize &minimumSize);

    // How the quit paths end the process (exit code). Tests replace it.
    using ExitFunction = std::function<void(int)>;
    static void setExitFunction(ExitFunction fn);

    // Hot-plug: matches an interface name against the supported models (vendor and
    // product ids compared as numbers) and the bootloader id pairs.
    static const SupportInfo *matchSupportedModel(const QString &interfaceName,
                                                  const std::list<SupportInfo> &models);
    static bool isBootloaderInterface(const QString &interfaceName);
    // Delays of the hot-plug path (ms): before the device page enumerates, and from then
    // to the firmware hand-over of an arriving bootloader.
    static constexpr int HotPlugSettleMs = 300;
    static constexpr int BootloaderHandOverMs = 600;

    // Hides the window to the tray; without a tray icon it minimises instead, so the
    // window can always be reached again.
    void hideToTray() override;
    // Quitting: every keyboard's I/O thread is stopped and joined and its device closed,
    // before the window and the SDK go.
    void closeAllDevices() override;

    DDevicePage *devicePage() const { return m_pDevicePage; }
    DeviceChangeSource *deviceChangeSource() const { return m_pDeviceChangeSource; }
    const std::list<SupportInfo> &supportList() const { return m_pSupportList; }
    const ChipVendorLibrary &chipVendorLibrary() const { return m_chipVendorLibrary; }
    QString macroXmlPath() const { return QString::fromLocal8Bit(m_szMacroXmlPath); }
    QString seniorKeyXmlPath() const { return QString::fromLocal8Bit(m_szSeniorKeyXmlPath); }
    QString sdkVersionText() const;
    QWidget *maskWidget() const { return m_pMaskWidget; }
    QPushButton *listCtrlButton() const { return m_pListCtrlButton; }
    bool isHidListShown() const { return m_bHidListShown; }
    QSystemTrayIcon *trayIcon() const { return m_pTrayIcon; }

    // The firmware check over the online devices (manual: the user asked): fills the
    // upgrade list and opens the update window, at once when manual, else 1000 ms later.
    // False when no device has a newer image.
    bool checkFirmwareUpgrades(bool manual);
    // One device; on true m_strNewFirmwareVersion holds the image's version.
    bool checkDeviceFirmware(hidStructInfoAll record);
    const QList<hidStructInfoAll> &upgradeList() const { return m_upgradeList; }
    DUpdateFirmwareDia *updateFirmwareDia() const { return m_pUpdateFirmwareDia.data(); }
    FirmwareFlasher *firmwareFlasher() const { return m_pFirmwareFlasher; }
    QWidget *firmwareOverlay() const { return m_pFirmwareOverlay; }
    QMenu *trayMenu() const { return m_pTrayMenu; }

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public slots:
    void onMinApp();
    void onQuitApp();
    void onShowMacroPage();
    void onMacroPageClose();
    void onShowSeniorKeysPage();
    void onSeniorKeysPageClose();
    void onReturnHidLikeName(QString productName, QString likeName);
    void onHaveCheckUpgradeFirmwareNUC();
    void ontheHidIntoFirmwareUpgradeWait();
    void onIntoOrRemoveHidOver();
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onChangAppTheme(int themeIndex);
    void onFirmwareUpgradeCheck();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onClickCtrlHidListStatusBut();
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);
    void ontheHidIntoFirmwareUpgrade();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

public:
    void placeHidListButton();
    void showHidListButtonArrow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private slots:
    void onDeviceInterfaceChanged(int kind, QString interfaceName);

private:
    // The flashing engine, made at the first update.
    FirmwareFlasher *firmwareFlasherNeeded();
    void writeMissingUserSettings();
    void createTrayMenu();
    // The names a screen reader gives the title bar's picture buttons.
    void nameControls();
    void createTrayIcon();
    void registerDeviceNotify();
    void initSdk();
    void createDevicePage();
    void updateResizeZone(const QPoint &globalPos);
    QWidget *newOverlay(const QString &styleSheet);
    QWidget *showMaskWidget();
    // Centred over the window, window-modal; the overlay (the mask when null) is hidden
    // when the dialog goes.
    void centreAndShowDialog(QWidget *dialog, QWidget *overlay = nullptr);
    void endProcess(int code);

    Ui::DMainWidget *ui = nullptr;
    QPushButton *m_pListCtrlButton = nullptr;
    std::list<SupportInfo> m_pSupportList;
    bool m_bHidListShown = true;
    QPoint m_dragOffset;
    bool m_bDragging = false;
    bool m_bLeftPressed = false;
    ResizeZone m_eResizeZone = NONE;
    QSystemTrayIcon *m_pTrayIcon = nullptr;
    QMenu *m_pTrayMenu = nullptr;
    QAction *m_pActionMin = nullptr;
    QAction *m_pActionMax = nullptr;
    QAction *m_pActionRestore = nullptr;
    QAction *m_pActionQuit = nullptr;
    DDevicePage *m_pDevicePage = nullptr;
    QWidget *m_pMaskWidget = nullptr;
    QString m_strCompanyName;
    char m_szMacroXmlPath[256] = {};
    char m_szSeniorKeyXmlPath[256] = {};
    QString m_strUserConfigFile;
    QSettings *m_pUserSettings = nullptr;
    QString m_strProductName = QStringLiteral("HID");
    QString m_strLikeName = QStringLiteral("RGB");
    DeviceChangeSource *m_pDeviceChangeSource = nullptr;
    ChipVendorLibrary m_chipVendorLibrary;
    QList<hidStructInfoAll> m_upgradeList;
    QString m_strNewFirmwareVersion;
    bool m_bManualCheck = false;
    QPointer<DUpdateFirmwareDia> m_pUpdateFirmwareDia;
    FirmwareFlasher *m_pFirmwareFlasher = nullptr;
    QWidget *m_pFirmwareOverlay = nullptr;
};
