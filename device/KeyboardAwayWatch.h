#pragma once
// Follows one keyboard while a sequence of writes to it runs (the on-board download):
// away() tells whether it went out of reach since the watch began. It did when
// its link was deleted, when its I/O was closed (unplugged), or when the receiver it is
// reached through reported it away, even if the receiver reports it back later: what was
// written meanwhile never got to it, though every write succeeded. GUI thread.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class DDeviceKeyboardLink;

class KeyboardAwayWatch : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardAwayWatch(QObject *parent = nullptr);

    // Begins to watch link (null: away at once); what an earlier watch saw is forgotten.
    void watch(DDeviceKeyboardLink *link);
    void stop();
    bool away() const;

private:
    QPointer<DDeviceKeyboardLink> m_link;
    bool m_bAway = false;
    QMetaObject::Connection m_status;
    QMetaObject::Connection m_destroyed;
};
