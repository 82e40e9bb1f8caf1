#include "device/LightStreamLink.h"

#include "MainHidInterFace.h"
#include "platform/ZeblinLog.h"

namespace {

using Queue = int (MainHidInterFace::*)(const unsigned char *);

bool queueOn(MainHidInterFace *hid, Queue queue, const Report &report, const char *failureLine)
{
    if (!hid)
        return false;
    if ((hid->*queue)(report.data()) < 0) {
        qCDebug(zeblinLog) << failureLine;
        return false;
    }
    return true;
}

} // namespace

void LightStreamLink::setSendingEnabled(bool on)
{
    if (m_pHid)
        m_pHid->setLightSendingEnabled(on);
}

bool LightStreamLink::sendCommand(const Report &report, const char *failureLine)
{
    return queueOn(m_pHid, &MainHidInterFace::queueCommand, report, failureLine);
}

bool LightStreamLink::sendLightPacket(const Report &report, const char *failureLine)
{
    return queueOn(m_pHid, &MainHidInterFace::queueLightPacket, report, failureLine);
}
