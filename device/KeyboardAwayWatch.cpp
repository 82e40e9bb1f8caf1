#include "KeyboardAwayWatch.h"

#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"

KeyboardAwayWatch::KeyboardAwayWatch(QObject *parent)
    : QObject(parent)
{
}

void KeyboardAwayWatch::watch(DDeviceKeyboardLink *link)
{
    stop();
    m_link = link;
    m_bAway = link == nullptr;
    if (!link)
        return;
    m_status = connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, [this](int is24GValid) {
        if (is24GValid == DDeviceKeyboardLink::ReceiverKeyboardAway)
            m_bAway = true;
    });
    m_destroyed = connect(link, &QObject::destroyed, this, [this] { m_bAway = true; });
}

void KeyboardAwayWatch::stop()
{
    disconnect(m_status);
    disconnect(m_destroyed);
}

bool KeyboardAwayWatch::away() const
{
    if (m_bAway || !m_link)
        return true;
    const MainHidInterFace *io = m_link->getHidInterface();
    return !io || !io->isOpen();
}
