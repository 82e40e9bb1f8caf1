// The on-board download of the device page: the key assignment's Download button runs it
// for the keyboard that is current when it starts (download/OnboardDownload.h does the
// work); the device list takes no clicks until it is over, and a keyboard that becomes
// current meanwhile is chosen when it ends. The profile being downloaded stays current: the
// profile list, its menu and Reset take no clicks either, and a switch by a key of the
// keyboard is made when the download is over.
#include "DDevicePage.h"
#include "ui_DDevicePage.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "device/DeviceRegistry.h"
#include "download/OnboardDownload.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QPointer>

#include <utility>

OnboardDownload *DDevicePage::onboardDownload()
{
    if (!m_pOnboardDownload)
        m_pOnboardDownload = new OnboardDownload(this);
    return m_pOnboardDownload;
}

bool DDevicePage::isDownloadRunning() const
{
    return m_pOnboardDownload && m_pOnboardDownload->isRunning();
}

void DDevicePage::onTheKeyboardIntoDownloading()
{
    if (isDownloadRunning())
        return; // the key page's mark keeps this from happening; nothing starts twice
    if (profilesNotReady()) {
        m_pCustomKeysPage->setDownloadFinished();
        return;
    }
    onboardDownload();

    DDataManager *data = DDataManager::getInstance();
    OnboardDownload::Target target;
    target.keyboard = m_pKeyboard;
    target.profileFolder = profileFolder;
    target.heavyPress = m_pKeyboard->isHeavyPressSupported();
    for (keyboardButCustom *button : KeyboardViewKeys::instance()->getKeyButtonList())
        target.keyUsages << (button ? button->getKeyDec() : 0);
    char seniorKeyPath[DDataManager::PathBufferSize] = {};
    data->getSeniorKeyXmlPath(seniorKeyPath);
    target.seniorKeyXmlPath = seniorKeyPath;
    if (profileFolder.isEmpty())
        target.keyboard = nullptr; // no profiles loaded: nothing to send

    // Every packet goes to the keyboard current now, and its answers come from the current
    // keyboard: no other one is made current meanwhile (the device list takes no clicks, and
    // neither an arrival nor a keyboard back behind its receiver is chosen while the download
    // runs); when this one leaves, the download is over.
    const QPointer<DDeviceKeyboardLink> downloaded = target.keyboard ? currentLink() : nullptr;
    QWidget *const held[] = {ui->frame_left, ui->frame_4, ui->frame_5, ui->pushButton_Reset};
    for (QWidget *w : held)
        w->setEnabled(false);
    m_profileSwitchAfterDownload.reset();
    const OnboardDownload::Result result = m_pOnboardDownload->run(target);
    for (QWidget *w : held)
        w->setEnabled(true);

    m_pCustomKeysPage->setDownloadFinished();
    showPageNotice(result == OnboardDownload::Result::Succeeded
                       ? QObject::tr("Download config successful")
                       : QObject::tr("Download config failed, Please try again"));
    const std::optional<int> switchTo = std::exchange(m_profileSwitchAfterDownload, std::nullopt);
    if (switchTo && downloaded && downloaded == currentLink())
        onCustomEventChangProfile(*switchTo);
    // The current keyboard left while the download ran: the selection it held back is
    // made now, as an unplug without a download makes it at once.
    if (!hasCurrentHid() && !m_pRegistry->onlineDevices().isEmpty())
        selectFallbackHid();
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum)
}
