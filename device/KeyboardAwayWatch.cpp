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
    m_status = connect(link, &DDeviceKeyboardLink::sigKeyboardAway, this, &KeyboardAwayWatch::goAway);
    m_destroyed = connect(link, &QObject::destroyed, this, [this] { goAway(DDeviceKeyboardLink::Away::LinkDeleted); });
}

void KeyboardAwayWatch::goAway(DDeviceKeyboardLink::Away cause)
{
    m_bAway = true;
    emit wentAway(cause);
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
