#include "device/LightStreamLink.h"

#include "DDeviceHidCmdSend.h"
#include "MainHidInterFace.h"
#include "platform/ZeblinLog.h"

void LightStreamLink::setSendingEnabled(bool on)
{
    if (m_pHid)
        m_pHid->setLightSendingEnabled(on);
}

bool LightStreamLink::sendCommand(const Report &report, const char *failureLine)
{
    return m_pHid && DDeviceHidCmdSend::write(m_pHid, report.data(), failureLine) >= 0;
}

bool LightStreamLink::sendLightPacket(const Report &report, const char *failureLine)
{
    if (!m_pHid)
        return false;
    // A refusal is written in the form of every other report's.
    if (m_pHid->queueLightPacket(report.data()) < 0) {
        qCDebug(zeblinLog).noquote() << failureLine;
        return false;
    }
    return true;
}
