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
    target.link = currentLink();
    target.profileFolder = profileFolder;
    target.heavyPress = m_pKeyboard->isHeavyPressSupported();
    for (keyboardButCustom *button : KeyboardViewKeys::instance()->getKeyButtonList())
        target.keyUsages << (button ? button->getKeyDec() : 0);
    char seniorKeyPath[DDataManager::PathBufferSize] = {};
    data->getSeniorKeyXmlPath(seniorKeyPath);
    target.seniorKeyXmlPath = seniorKeyPath;
    if (profileFolder.isEmpty())
        target.link = nullptr; // no profiles loaded: nothing to send

    // Every packet goes to this keyboard: no other one can be chosen meanwhile, and its
    // acknowledgements count even if another keyboard becomes current through a hot-plug.
    QList<QMetaObject::Connection> connections;
    if (DDeviceKeyboardLink *link = target.link) {
        OnboardDownload *download = m_pOnboardDownload;
        connections << connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, download,
                               [download, link](int slot, int packet) { download->onMacroAck(link, slot, packet); });
        connections << connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, download,
                               [download, link] { download->onReply0x18(link); });
        connections << connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, download,
                               [download, link](int status) { download->onDownloadStatus(link, status); });
    }
    const QPointer<DDeviceKeyboardLink> downloaded = target.link;
    QWidget *const held[] = {ui->frame_left, ui->frame_4, ui->frame_5, ui->pushButton_Reset};
    for (QWidget *w : held)
        w->setEnabled(false);
    m_profileSwitchAfterDownload.reset();
    const OnboardDownload::Result result = m_pOnboardDownload->run(target);
    for (QWidget *w : held)
        w->setEnabled(true);
    for (const QMetaObject::Connection &c : connections)
        disconnect(c);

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

void DDevicePage::onRuningOnboard0x19Cmd(int slot, int packet)
{
    if (m_pOnboardDownload)
        m_pOnboardDownload->onMacroAck(sender(), slot, packet);
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    if (m_pOnboardDownload)
        m_pOnboardDownload->onReply0x18(sender());
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    if (m_pOnboardDownload)
        m_pOnboardDownload->onDownloadStatus(sender(), statusNun);
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum)
}
