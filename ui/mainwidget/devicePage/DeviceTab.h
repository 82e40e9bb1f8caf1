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
// send(); one whose write must be known goes through currentKeyboard()->sendReported and is
// told once by CurrentKeyboard::reportWritten; a wait for the keyboard ends on
// CurrentKeyboard::wentAway. A new tab copies this; the reset and the sleep times of the
// keyboard settings tab still go through the device page (docs/architecture.md says which).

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
