#pragma once
// The profile the program works on: the profile file and the profile in it of the keyboard
// the device page shows. That keyboard lives in a higher layer (device/CurrentKeyboard); it
// implements this and enters itself when it is built, so the core reads the profile here
// and never names the keyboard's class. With none entered there is no profile: an empty
// path and profile 1. On the GUI thread.

#include <QByteArray>

class CurrentProfile
{
public:
    virtual ~CurrentProfile() = default;

    // The profile file (local 8-bit text); empty for no profile.
    virtual QByteArray profilePath() const = 0;
    virtual int profileIndex() const = 0;
    // The keyboard's heavy-press layer file; empty for a keyboard without heavy press or no profile.
    virtual QByteArray heavyPressPath() const = 0;

    // The one the program reads is the last entered that has not left; leave() from the
    // holder's destructor, so that nothing reaches a deleted one.
    static void enter(CurrentProfile *profile);
    static void leave(CurrentProfile *profile);
    // The one entered last; null when there is none.
    static CurrentProfile *current();

    // The current profile's path (empty with none) and index (1 with none).
    static QByteArray path();
    static int index();
    // The current heavy-press layer file (empty with none).
    static QByteArray heavyPress();
};
