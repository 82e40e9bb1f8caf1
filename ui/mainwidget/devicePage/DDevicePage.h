#pragma once
// The page of one keyboard, hosted by the main window.
//
// Left: the device list. Right: the keyboard picture with its key buttons, the page
// buttons, the status indicators and the profile selector, and four tabs (key assignment,
// lighting, keyboard settings, Hall-effect trigger settings); or, without a keyboard,
// "Device not connected".
//
// The keyboard shown lives in one CurrentKeyboard (device/CurrentKeyboard): the tabs are
// handed it when they are made and read the profile and send through it.
//
// The class is implemented in several files, one per concern:
//   DDevicePage.cpp          construction, page switch, tips, drag relays, zoom, theme
//                            and texts
//   DDevicePageRegistry.cpp  what the device registry (device/DeviceRegistry) finds:
//                            the device list, the current keyboard, selection
//   DDevicePageProfiles.cpp  profiles of a keyboard
//   DDevicePageKeyboardSettings.cpp  keyboard settings and keyboard-initiated changes
//   DDevicePageDownload.cpp  the on-board download
// What the Hall-effect tab does to the keyboard and the picture is in its controller
// (trigger/HallEffectController), what the light tab does to the PC-side lighting and the
// picture in its own (lightDeal/LightingController). Everything runs on the GUI thread.

#include <QElapsedTimer>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QMessageBox;

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "hidStructInfoAll.h"
#include "device/CurrentKeyboard.h"
#include "sdk/ZeblinSdkLight.h"
#include "sdk/ZeblinSdkXml.h"

class QButtonGroup;
class QVBoxLayout;
class QTimer;
class ArrowWidget;
class CbNotice;
class DCustomKeysPage;
class DDeviceListItem;
class DDeviceKeyboardLink;
class DeviceRegistry;
class DeviceTab;
class DLightsConfigPage;
class DPerformancePage;
class DTriggerSettingPage;
class HallEffectController;
class LightingController;
class MainHidInterFace;
class OnboardDownload;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class keySelectFrame;

namespace Ui {
class DDevicePage;
}

class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // Change codes of hidDeviceConnectChanging (DeviceRegistry::Change).
    enum { HidChangeArrival = 11, HidChangeRemoval = 12 };
    // Page codes of the page buttons (3 is the macro window, which has no tab).
    enum PageCode { PageCustomKeys = 0, PageLights = 1, PagePerformance = 2, PageMacro = 3, PageTrigger = 4 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void retranslatePage();
    void applyTheme();
    // Quitting: stops the lighting, ends and joins every keyboard's I/O thread, closes the
    // devices and drops the links. The page shows no keyboard afterwards.
    void closeAllDevices();

    // Where every toast of the page appears: the page's horizontal centre, 40 px down.
    QPoint getNoticePoint() const;
    // Shows a toast at getNoticePoint().
    void showPageNotice(const QString &text);

    // Replaces the keyboard view with a new picture frame and overlay for the record's
    // model, fills keyGrid from the data manager's key-button list and puts the picture
    // frame on top (steps 4 to 8 of a selection). Shows page_HaveDevice.
    void buildKeyboardView(const hidStructInfoAll &record);

    // Read access for the window and for tests.
    int getCurrentPage() const { return currentPage; }
    DCustomKeysPage *customKeysPage() const { return m_pCustomKeysPage; }
    DLightsConfigPage *lightsConfigPage() const { return m_pLightsConfigPage; }
    DPerformancePage *performancePage() const { return m_pPerformancePage; }
    DTriggerSettingPage *triggerSettingPage() const { return m_pTriggerSettingPage; }
    LightingController *lightingController() const { return m_pLighting; }
    HallEffectController *hallEffectController() const { return m_pHallEffect; }
    hidDeviceJoinFrame *keyboardFrame() const { return m_pHidDeviceJoinFrame; }
    dragShowArea *dragOverlay() const { return m_pDragShowArea; }
    ArrowWidget *currentPopup() const { return tipPopup; }
    CbNotice *pageNotice() const { return m_pNotice; }
    QButtonGroup *pageButtonGroup() const { return m_pPageButtonGroup; }
    keyboardButCustom *keyAt(int row, int column) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Shows or hides the device-list panel.
    void setHidListVisible(bool visible);

    // ---- device registry (DDevicePageRegistry.cpp) ----
    // The keyboards that are there and their links; the page shows what it finds.
    DeviceRegistry *deviceRegistry() const { return m_pRegistry; }
    // A supported keyboard arrived (11) or left (12): the registry enumerates afresh.
    void hidDeviceConnectChanging(int changeCode, QString path);
    QMap<QString, DDeviceKeyboardLink *> getHidLinkMap() const;
    QMap<QString, hidStructInfoAll> getOnlineHidMap() const;
    // Change code of a rescan that looks for arrivals and removals alike (a change that
    // came while another one ran).
    enum { HidChangeRescan = 0 };
    // Read access for tests.
    QMap<QString, DDeviceListItem *> getHidItemMap() const { return hidItemMap; }
    QMap<QString, int> getDongleStatusMap() const;
    DDeviceListItem *getCurrentHidItem() const;
    DDeviceKeyboardLink *getCurrentHidLink() const;
    MainHidInterFace *getCurrentHidInterface() const;
    int getHidLinkCount() const;
    bool isHidRescanPending() const;
    // ---- end of device registry ----

    // ---- profiles (DDevicePageProfiles.cpp) ----
    // Loads the keyboard's profiles and applies the current one to all pages: waits up
    // to 1500 ms for the link's ready mark, creates <UserConfig>/<model>/<serial folder>
    // and the missing layer files with their defaults, and applies the Default file's
    // current profile. While the link has no serial number yet nothing is created; the
    // profiles are loaded as soon as the serial number is known.
    void loadDeviceProfiles(const hidStructInfoAll &record);
    // Hands a profile file (empty: none) and the profile in it to the current keyboard,
    // which passes them on to the link, the data manager and the tabs, and refills the
    // profile list. The profile is the one the file marks as current, else index; without
    // arguments, the current keyboard's file and profile again. The keyboard's settings
    // profile (its lights, sleep times, Win lock) is the Default layer's current one on
    // every layer.
    void applyProfileToPages(const QByteArray &path, int index);
    void applyProfileToPages();
    // A profile the user made current (chosen in the list, by a key of the keyboard, by
    // deleting the one shown, by creating or importing one in a file that held none the page
    // could show): applied, and put on the keyboard at once (putProfileOnKeyboard).
    void applyChosenProfile(const QByteArray &path, int index);
    // What the keyboard keeps of the settings profile and reports back at its next start
    // (light modes, sleep times, Win lock) goes to it as the tabs send it when they show
    // the profile, and the lighting shows the profile's lights; so a later start-up stores
    // into the profile what the profile holds.
    void putProfileOnKeyboard();
    void refreshProfileList();
    void writeDefaultLights(int profileIndex);
    void writeDefaultCustomLightNodes(int profileIndex);
    void writeDefaultCustomLightData(int profileIndex, int node);
    // Read access for the window and for tests.
    QString getProfileXmlPath() const;
    int getProfileIndex() const;
    QString getProfileFolder() const { return profileFolder; }
    int getCurrentLayer() const { return currentLayer; }
    // ---- end of profiles ----

    // ---- on-board download (DDevicePageDownload.cpp) ----
    // ---- end of on-board download ----

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigUpdateDeviceListShow();
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();

private slots:
    // drag selection (DDevicePage.cpp)
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    // device registry: status and device list (DDevicePageRegistry.cpp)
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                            int is24GValid, QString strCurrentSN);
    void onTimerChangingBatteryNum();
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onUpdateDeviceListShow();
    // on-board download (DDevicePageDownload.cpp)
    void onTheKeyboardIntoDownloading();
    void onQN9080Recv0x0bCmd(int recvNum);
    // keyboard view (DDevicePage.cpp)
    void onTheKeyboardModeChanged(int mode);
    void onAutoIntoCustomKeysPage();
    void onScrollSheetSet();
    void onEveryPageBackTip(QString strTip);
    // profile menu (onCloseMenuWidow: DDevicePage.cpp; the operations: DDevicePageProfiles.cpp)
    void onCloseMenuWidow();
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    // device registry: what it finds, and selection (DDevicePageRegistry.cpp)
    void onDevicesListed(QList<hidStructInfoAll> listOrder);
    void onDevicesEnumerated(QList<hidStructInfoAll> listOrder, bool anyPresent);
    void onLinkAdded(DDeviceKeyboardLink *link);
    void onLinkRemoving(DDeviceKeyboardLink *link);
    void onDeviceArriving(QString key, hidStructInfoAll record);
    void onDeviceArrived(QString key, hidStructInfoAll record, bool onlyDevice);
    void onDeviceLeft(QString key, hidStructInfoAll record, DDeviceKeyboardLink *link);
    void onDeviceChangeHandled(bool removed);
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    // keyboard settings and keyboard-initiated changes (DDevicePageProfiles.cpp)
    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void onResetoreCurrentProfile();
    void onCustomEventChangProfile(int changeProfileIndex);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    // page buttons and company link (DDevicePage.cpp)
    void onLickActivited(QString str);
    void onCurIndexChangedMainPage(int selIndex);
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    // profile selector (on_pushButton_ProfileOperate_clicked: DDevicePage.cpp; the rest:
    // DDevicePageProfiles.cpp)
    void on_pushButton_ProfileOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_comboBox_profileList_currentIndexChanged(QString arg1);
    // test controls and zoom (DDevicePage.cpp)
    void on_pushButton_Test_clicked();
    void on_pushButton_ChangModeTest_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();
    // reset (DDevicePageProfiles.cpp)
    void on_pushButton_Reset_clicked();

private:
    friend class DevicePageTest;

    // The parts of the page, made in this order by the constructor.
    void prepareForm();
    void applyColumnSheets();
    void writeTexts();
    // The names a screen reader gives the controls that show a picture instead of a text.
    void nameControls();
    // After the profile menu: the focus back on its button, in the page's window.
    void returnFocusFromProfileMenu();
    // The rename form gives way to the profile list; the focus it held goes to the menu button.
    void leaveNameForm();
    // The device list's arrow keys: Up and Down select the keyboard above or below the
    // current one. True when the key was one of them.
    bool deviceListKey(QKeyEvent *event);
    bool selectNeighbourHid(int step);
    // The rename field's keys: Return or Enter saves the name as the tick does, Escape
    // cancels as the cross does. True when the key was one of them.
    bool nameFieldKey(QEvent *event);
    void placeBatteryBadge();
    void setUpCompanyLink();
    void setUpBattery();
    // The connection and the battery show nothing until the current keyboard's status
    // answer tells them (the keyboard shown before had its own).
    void forgetConnectionState();
    void createToast();
    void createTabs();
    void installPageButtonTips();
    void createPageButtons();
    // The group's Tab stop on its checked button, or the first one shown.
    void givePageButtonsTabStop();
    void setUpChargingAnimation();
    void createHallEffectController();
    void createLightingController();

    void showPageButtonTip(int buttonIndex);
    // Tells every tab whether it is the one of this page code (-1: none) now.
    void showTab(int pageCode);
    // The four tabs, in the order of their page codes.
    std::array<DeviceTab *, 4> tabs() const;
    void rebuildLinkLabel(const QString &colour);
    static QString udevHintText();
    void setPictureScale(float scale);
    void deleteKeyboardView();
    void raisePictureFrame();
    void raiseDragOverlay();

    // ---- members of the page (declaration order as the page uses them) ----
    Ui::DDevicePage *ui = nullptr;
    QString exportFolder;
    CbNotice *m_pNotice = nullptr;
    QLabel *m_pUdevHint = nullptr; // on the empty page: the udev rule is missing
    QElapsedTimer busyWaitTimer;
    int currentPage = -1;
    QString companyLink;
    DCustomKeysPage *m_pCustomKeysPage = nullptr;
    DLightsConfigPage *m_pLightsConfigPage = nullptr;
    DPerformancePage *m_pPerformancePage = nullptr;
    DTriggerSettingPage *m_pTriggerSettingPage = nullptr;
    QString scrollBarSheet;
    ArrowWidget *tipPopup = nullptr;
    QWidget *m_pKeyboardViewContainer = nullptr;
    hidDeviceJoinFrame *m_pHidDeviceJoinFrame = nullptr;
    dragShowArea *m_pDragShowArea = nullptr;
    float pictureScale = 1.0f;
    int currentLayer = -1;
    QString currentSN;
    hidStructInfoAll currentDevice = {};
    keyboardButCustom *keyGrid[ZeblinLightRows][ZeblinLightColumns] = {};
    QString profileFolder;
    QTimer *m_pBatteryTimer = nullptr;
    int batteryAnimationStep = 0;
    QButtonGroup *m_pPageButtonGroup = nullptr;
    // The program checks a page button itself: the page is not switched for it.
    bool m_bCheckingPageButton = false;
    HallEffectController *m_pHallEffect = nullptr;
    LightingController *m_pLighting = nullptr;

    // ---- device registry members ----
    // (the current I/O object is read by the page switch; selection sets it)
    DeviceRegistry *m_pRegistry = nullptr;
    // The keyboard shown: its link, interface, profile and the one way to write to it.
    CurrentKeyboard *m_pKeyboard = nullptr;
    DDeviceKeyboardLink *currentLink() const;
    MainHidInterFace *currentHidInterface() const;
    QPointer<DDeviceListItem> currentHidItem;
    QMap<QString, DDeviceListItem *> hidItemMap;
    bool firstHidSelect = true;

    // Makes the registry, listens to it and starts its first enumeration.
    void followDeviceRegistry();
    // Closes and deletes every link now (the page is going).
    void releaseHidLinks();
    template <typename... Args>
    void connectFromCurrentLink(DDeviceKeyboardLink *link, void (DDeviceKeyboardLink::*signal)(Args...),
                                void (DDevicePage::*slot)(Args...));
    void selectHidDevice(hidStructInfoAll record);
    void arrangeForDeviceType(int deviceType);
    bool selectFallbackHid();
    void setCurrentHid(DDeviceKeyboardLink *link);
    void clearCurrentHid();
    bool hasCurrentHid() const;
    void markCurrentHidItem(DDeviceListItem *entry);
    void showNoCurrentHid();
    void leaveCurrentHidView();
    QVBoxLayout *hidListLayout() const;
    DDeviceListItem *createHidListEntry();
    void insertHidListEntry(DDeviceListItem *entry);
    QList<DDeviceListItem *> clearHidList();
    void setHidListSpacing();
    void fillHidList(const QList<hidStructInfoAll> &records);
    QList<DDeviceListItem *> hidListOrder(bool offlineReceiversWithReceivers) const;
    void reorderHidList();
    // ---- end of device registry members ----

    // ---- profile members ----
    // The file of a layer in profileFolder; empty when there is no folder or the path is
    // too long for the store.
    QByteArray profilePathForLayer(int layer) const;
    // The steps once the serial number is known: folders, files, first application.
    void openProfileFolder();
    // After a new serial was written into the keyboard: says so when its model's folder
    // holds profiles of other serials (log and toast).
    void tellOfOtherSerialFolders();
    // No profile: the pages, the link and the data manager get an empty path.
    void closeProfileFolder();
    // While the keyboard chosen has not answered: the profile folder of the keyboard shown
    // before is closed and its profile taken from the tabs, which refuse their edits until
    // this keyboard's profiles are open; the profile list still shows what it showed, and
    // refuses a choice in the same way.
    void awaitKeyboardProfiles();
    // The tabs' part of a profile hand-over: no key picked, the profile handed over while
    // no tab is shown, then the key-assignment tab shown.
    void handOverProfile(const std::function<void()> &handOver);
    void onSerialNumberWaitTick();
    // True, with the page saying that the keyboard is not ready yet, while the profiles of
    // the keyboard chosen wait for it: for its first answers, then for its serial number;
    // also while no keyboard is chosen yet because the one there has not answered.
    bool profilesNotReady();
    QString customLightResource() const;
    // Polls the current link for its serial number while the profiles wait for it.
    QTimer *m_pSerialWaitTimer = nullptr;
    // The profile the list shows as chosen (a refused choice goes back to it).
    int m_listedProfile = 1;
    // ---- end of profile members ----

    // ---- download members ----
    // A profile a key of the keyboard switched to while a download ran: chosen when it ends.
    std::optional<int> m_profileSwitchAfterDownload;
    // ---- end of download members ----

    // ---- download and keyboard settings (DDevicePageDownload.cpp, DDevicePageKeyboardSettings.cpp) ----
public:
    // True while an on-board download runs (the device list and the profile controls take no
    // clicks meanwhile).
    bool isDownloadRunning() const;
    OnboardDownload *onboardDownload(); // made with the first download, or when asked first
    // Answers the question of the Reset button (true: reset). Without one the page asks
    // with a message box.
    using ResetQuestion = std::function<bool(QWidget *parent)>;
    void setResetQuestion(ResetQuestion question) { m_resetQuestion = std::move(question); }
    // The message box of that question, in the theme ("Yes" is its default button).
    static std::unique_ptr<QMessageBox> resetQuestionBox(QWidget *parent);
    // Answers the question of Import when the imported profile holds keys that start a
    // program or type a text (true: keep them); `text` names them. Without one the page asks
    // with a message box.
    using ImportQuestion = std::function<bool(QWidget *parent, const QString &text)>;
    void setImportQuestion(ImportQuestion question) { m_importQuestion = std::move(question); }

private:
    bool askResetQuestion();
    // The name of the current profile node; false when it cannot be read.
    bool readCurrentProfileName(QByteArray *name) const;
    OnboardDownload *m_pOnboardDownload = nullptr;
    ResetQuestion m_resetQuestion;
    ImportQuestion m_importQuestion;
    // ---- end of download and keyboard settings ----
};
