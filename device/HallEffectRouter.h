#pragma once
// Hands the Hall-effect answers of the keyboard links to the data manager's bus, from the
// current keyboard only: its live travel, key settings and calibration statuses reach the
// signals. Its travel range, anti-shake and report rate stay with its link (read through
// CurrentKeyboard). The other keyboards' answers stay with their own links. GUI thread.

#include <QObject>
#include <QPointer>

class DDeviceKeyboardLink;

class HallEffectRouter : public QObject
{
    Q_OBJECT
public:
    explicit HallEffectRouter(QObject *parent = nullptr);

    // Listens to a link's answers (until the link goes).
    void addLink(DDeviceKeyboardLink *link);
    // The link whose answers count (null: none).
    void setCurrentLink(DDeviceKeyboardLink *link);
    DDeviceKeyboardLink *currentLink() const { return m_current.data(); }

private:
    bool isCurrent(const DDeviceKeyboardLink *link) const { return link && link == m_current.data(); }

    QPointer<DDeviceKeyboardLink> m_current;
};
