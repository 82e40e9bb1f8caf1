#pragma once
// What every tab of the device page stands on: the current keyboard it is handed, whose
// state and profile it reads (from there alone), whose profile it writes and to which it
// sends its reports. A tab follows that keyboard: keyboardChanged when another keyboard
// became current or the current one reported what its lights offer, keyboardProfileChanged
// when a profile was handed over. The tab shown reads a new profile at once; a tab not
// shown only notes it and reads the profile when it is shown next, so a tab switch with
// nothing changed reads nothing. A tab without a keyboard (none handed, or none selected)
// has no profile and sends nothing.
//
// The road to the keyboard: a tab builds its reports in device/reports/ and sends them with
// send(); one whose write must be known goes with sendReported and is told once by
// keyboardReportWritten; what the tab asks the keyboard, and the settings its link keeps, go
// through currentKeyboard() (querySleepTimes, sendSleepTimes, ...); a wait for the keyboard's
// answer ends on CurrentKeyboard::wentAway or when another keyboard becomes current
// (CurrentKeyboard::changed). A new tab copies this.

#include "device/CurrentKeyboard.h"
#include "ui/mainwidget/devicePage/profiles/DKeyboardProfiles.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

class DeviceTab : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceTab(QWidget *parent = nullptr) : QWidget(parent) {}

    // Follows this keyboard from now on; keyboardChanged runs once at once.
    void setCurrentKeyboard(CurrentKeyboard *keyboard)
    {
        if (m_keyboard)
            disconnect(m_keyboard, nullptr, this, nullptr);
        m_keyboard = keyboard;
        if (keyboard) {
            connect(keyboard, &CurrentKeyboard::changed, this, [this] { keyboardChanged(); });
            connect(keyboard, &CurrentKeyboard::lightSupportChanged, this, [this] { keyboardChanged(); });
            connect(keyboard, &CurrentKeyboard::profileChanged, this, &DeviceTab::profileHandedOver);
            connect(keyboard, &CurrentKeyboard::reportWritten, this, &DeviceTab::keyboardReportWritten);
        }
        keyboardChanged();
    }
    CurrentKeyboard *currentKeyboard() const { return m_keyboard.data(); }

    // The device page shows this tab (true) or another one (false). Shown after a profile
    // change it missed, the tab reads the profile (keyboardProfileChanged); shown with
    // nothing missed, it runs tabEntered.
    void setShown(bool shown)
    {
        if (shown == m_shown)
            return;
        m_shown = shown;
        if (!shown)
            return;
        if (m_profileMissed) {
            m_profileMissed = false;
            keyboardProfileChanged();
        } else {
            tabEntered();
        }
    }
    bool isShown() const { return m_shown; }
    // The user chose another profile: what the keyboard keeps of it (and reports back at
    // its next start) is sent at once, as the tab sends it when it shows the profile, so
    // that the keyboard holds the profile chosen whether the tab is shown or not. Nothing
    // by default.
    virtual void putProfileOnKeyboard() {}
    // A profile was handed over while the tab was not shown, and it has not read it yet.
    bool hasMissedProfile() const { return m_profileMissed; }

protected:
    // What the tab shows of the keyboard itself; nothing by default.
    virtual void keyboardChanged() {}
    // What the tab shows of the profile; nothing by default.
    virtual void keyboardProfileChanged() {}
    // The tab is shown again with the profile it read: what it sets up on every entry
    // besides the profile (the picture's state, say); nothing by default.
    virtual void tabEntered() {}
    // What became of a report queued with sendReported (every sender's reports are told
    // here: a tab picks out its own tickets); nothing by default.
    virtual void keyboardReportWritten(CurrentKeyboard::WriteTicket ticket, bool written)
    {
        Q_UNUSED(ticket) Q_UNUSED(written)
    }
    bool hasProfile() const { return m_keyboard && m_keyboard->hasProfile(); }
    // The profile file as the store's calls take it ("" without one).
    const char *profilePath() const { return m_keyboard ? m_keyboard->profilePathData() : ""; }
    int profileIndex() const { return m_keyboard ? m_keyboard->profileIndex() : 1; }
    QByteArray profileIndexText() const { return QByteArray::number(profileIndex()); }
    // The profile of the lights and keyboard settings, the same on every key layer
    // (CurrentKeyboard::settingsPath).
    bool hasSettingsProfile() const { return m_keyboard && m_keyboard->hasSettingsProfile(); }
    const char *settingsPath() const { return m_keyboard ? m_keyboard->settingsPathData() : ""; }
    QByteArray settingsIndexText() const { return m_keyboard ? m_keyboard->settingsIndexText() : QByteArray("1"); }
    // The keyboard's profiles are not open yet: an edit is refused, and says so with
    // profileNotReadyText.
    bool isProfileAwaited() const { return m_keyboard && m_keyboard->isProfileAwaited(); }
    static QString profileNotReadyText()
    {
        return DKeyboardProfiles::outcomeText(DKeyboardProfiles::Outcome::NotReady);
    }
    bool hasKeyboard() const { return m_keyboard && m_keyboard->isPresent(); }
    // The current keyboard's send; CurrentKeyboard::NoKeyboard without one.
    int send(const Report &report, const char *failureLine) const
    {
        return m_keyboard ? m_keyboard->send(report, failureLine) : int(CurrentKeyboard::NoKeyboard);
    }
    // The current keyboard's sendReported: what became of the report is told once by
    // keyboardReportWritten. A null ticket, and nothing told, without a keyboard.
    CurrentKeyboard::WriteTicket sendReported(const Report &report, const char *failureLine) const
    {
        return m_keyboard ? m_keyboard->sendReported(report, failureLine) : CurrentKeyboard::WriteTicket();
    }

private:
    void profileHandedOver()
    {
        if (m_shown)
            keyboardProfileChanged();
        else
            m_profileMissed = true;
    }

    QPointer<CurrentKeyboard> m_keyboard;
    bool m_shown = false;
    bool m_profileMissed = false;
};
