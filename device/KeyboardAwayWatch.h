#pragma once
// The one place that finds that a keyboard went out of reach. It did when its link was
// deleted, when its device left (the registry tells the link), or when the receiver it is
// reached through reported it away, even if the receiver reports it back later: what was
// written meanwhile never got to it, though every write succeeded. wentAway tells each
// time; away() stays true from then on and also counts an I/O that was closed (unplugged).
// CurrentKeyboard watches the current keyboard with it and tells every waiter, the on-board
// download too (CurrentKeyboard::wentAway, isAway). GUI thread.

#include "DDeviceKeyboardLink.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class KeyboardAwayWatch : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardAwayWatch(QObject *parent = nullptr);

    // Begins to watch link (null: away at once); what an earlier watch saw is forgotten.
    void watch(DDeviceKeyboardLink *link);
    void stop();
    bool away() const;

signals:
    void wentAway(DDeviceKeyboardLink::Away cause);

private:
    void goAway(DDeviceKeyboardLink::Away cause);

    QPointer<DDeviceKeyboardLink> m_link;
    bool m_bAway = false;
    QMetaObject::Connection m_status;
    QMetaObject::Connection m_destroyed;
};
