#pragma once
// What every tab of the device page stands on: the current keyboard it is handed, whose
// profile it reads and writes and to which it sends its reports. A tab without a keyboard
// (none handed, or none selected) has no profile and sends nothing.

#include "device/CurrentKeyboard.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

class DeviceTab : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceTab(QWidget *parent = nullptr) : QWidget(parent) {}

    void setCurrentKeyboard(CurrentKeyboard *keyboard) { m_keyboard = keyboard; }
    CurrentKeyboard *currentKeyboard() const { return m_keyboard.data(); }

protected:
    bool hasProfile() const { return m_keyboard && m_keyboard->hasProfile(); }
    // The profile file as the store's calls take it ("" without one).
    const char *profilePath() const { return m_keyboard ? m_keyboard->profilePathData() : ""; }
    int profileIndex() const { return m_keyboard ? m_keyboard->profileIndex() : 1; }
    QByteArray profileIndexText() const { return QByteArray::number(profileIndex()); }
    bool hasKeyboard() const { return m_keyboard && m_keyboard->isPresent(); }
    // The current keyboard's send; CurrentKeyboard::NoKeyboard without one.
    int send(const Report &report, const char *failureLine) const
    {
        return m_keyboard ? m_keyboard->send(report, failureLine) : int(CurrentKeyboard::NoKeyboard);
    }

private:
    QPointer<CurrentKeyboard> m_keyboard;
};
