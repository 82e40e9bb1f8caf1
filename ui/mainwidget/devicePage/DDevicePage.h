#pragma once
// The page of one keyboard, hosted by the main window.
//
// This is the stand-in of the device page: it carries the interface the main window and
// the dialogs rely on (signals, the hot-plug entry, list visibility, theme and texts) so
// that the window can be built and tested before the page itself exists.

#include <QMap>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class DDeviceKeyboardLink;

class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // Change codes of hidDeviceConnectChanging.
    enum { HidChangeArrival = 11, HidChangeRemoval = 12 };

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // A supported keyboard arrived (11) or left (12); the page enumerates afresh.
    void hidDeviceConnectChanging(int changeCode, QString path);
    // Shows or hides the device-list panel.
    void setHidListVisible(bool visible);

    void retranslatePage();
    void applyTheme();
    void stopPcLightingIfRunning();
    void startPcLighting();
    void stopPcLighting();

    QMap<QString, DDeviceKeyboardLink *> getHidLinkMap() const;

signals:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigUpdateDeviceListShow();
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();

public slots:
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);

private:
    QFrame *m_pFrameLeft = nullptr;
    QLabel *m_pLabelTip = nullptr;
};
