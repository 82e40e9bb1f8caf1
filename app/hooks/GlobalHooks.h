#pragma once
// The one owner of the program's low-level key and mouse hooks. Whoever needs them asks
// here and gets the answer at once: the macro editor's recording, the key-assignment tab's
// key capture on the remap and combination pages, and the interactive light modes.
//
// The owner keeps what each user asked for. Macro recording, a key capture and the open
// macro editor take the hooks from the interactive lights until they end (a light change
// made on the keyboard mid-recording must not end what the recording captures, nor one
// mid-capture the capture): the lights' last request is kept meanwhile, and holds again once
// nothing records, captures or edits macros, also after a recording or capture that could
// not start. Stopping a capture removes only the capture's hooks.
//
// A request whose hooks cannot be installed leaves none installed, and says why
// (refusal, refusalReason): the input layer's reason, in words a notice can show, so the
// pages tell the user without knowing the desktop underneath.
//
// Every event of the hooks reaches its users through this owner's signals, and through
// nothing else: keys outside macro recording as keyEvent and translated as hookKey (and, in
// a capture, as captureKey), keys of macro recording translated as macroKey, its clicks as
// macroMouse. Translated means the key as the key tables number it, with its key code and
// name in the current keyboard's tables (KeyTables::current), so that every listener hears
// one key.
//
// One instance (instance()), created on the GUI thread on first use and never destroyed;
// everything here runs on the GUI thread.

#include "app/hooks/WindowsHookInterface.h"
#include "app/keys/KeyTables.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// A key event of the hooks, translated.
struct HookKey
{
    // The virtual-key code as the key tables number it: 999 the main Enter, 998 the keypad
    // Enter, keypad keys typed with NumLock off as keypad keys, the national keys without
    // an ordinary code as 981, 984, 986, 987 and 988.
    int virtualKey = 0;
    bool down = false;
    // Its key code and name in the tables; -1 and empty for a key they do not know.
    int keyCode = -1;
    QString name;
};
Q_DECLARE_METATYPE(HookKey)

class GlobalHooks : public QObject
{
    Q_OBJECT
public:
    static GlobalHooks *instance();

    // Starts macro recording (the hooks of every other user removed first) or stops it
    // (only its own hooks removed). True when the recording's hooks are in place, or when
    // none of the recording's are left.
    bool setMacroRecording(bool on);
    bool isMacroRecording() const { return m_macroRecording; }

    // Removes the hooks and, with on, installs them in the interactive-light mode; while
    // macro recording, a capture or the open macro editor holds the hooks, the last such
    // request waits for its end. False when the hooks could not be installed; interactLightsRefused says so too.
    bool setInteractLights(bool on);
    // Whether interactive lights were asked for last, and not held off by the macro editor.
    bool isInteractLightsOn() const { return m_interactLights && !m_macroEditorOpen; }

    // The macro editor opens or closes. While it is open the interactive lights give up the
    // hooks and count as off (its recording takes them when it starts); their last request
    // is kept meanwhile and holds again once it closes.
    void setMacroEditorOpen(bool open);

    // Removes the hooks and installs them in a capture mode (RemapCapture,
    // CombinationCapture); false when they could not be installed. stopCapture removes a
    // capture's hooks and gives them back to the interactive lights when they are on.
    bool startCapture(int mode);
    void stopCapture();

    // Why the last request could not install its hooks (InputHookLayer::Error); NoError when
    // it installed them or asked for none.
    long refusal() const { return m_refusal; }
    // The same as a user reads it, to go into a notice ("the X server has no RECORD
    // extension"); empty without a refusal.
    QString refusalReason() const;
    static QString reasonText(long error);

    // The mode last installed (NoHook before the first); removing the hooks keeps it.
    int mode() const { return m_mode; }
    // How many keys the hooks saw go down and not yet up (a key handed on is still held).
    static int heldKeyCount() { return WindowsHookInterface::pressedKeyCount(); }
    WindowsHookInterface &hook() { return m_hook; }

    // Back to the start: no hooks, no mode, no request kept (the key-assignment tab's end).
    void reset();

    // A hook event (virtual-key code, scan code, 1 down / 0 up, the layer's flags word) as
    // the tables read it.
    static HookKey translate(int keyCode, int scCode, int flag, int hookFlag, const KeyTables &tables);
    // The same as a capture reads it (CapturedKeys): presses only carry a key; a release, or
    // a key the capture drops, has virtual key and key code -1.
    static HookKey translateCaptured(int keyCode, int flag, int hookFlag, const KeyTables &tables);

signals:
    // A key seen by the hooks outside macro recording (virtual-key code, scan code,
    // 1 down / 0 up, the layer's flags), and the same key translated.
    void keyEvent(int keyCode, int scCode, int flag, int hookFlag);
    void hookKey(const HookKey &key);
    // A key heard while the hooks capture (not in macro recording, not for the interactive
    // lights), translated as a capture reads it; emitted after keyEvent and before hookKey.
    void captureKey(const HookKey &key);
    // A key heard in macro recording, translated, and a click or wheel turn (never a move:
    // the mouse message number and the event, by value).
    void macroKey(const HookKey &key);
    void macroMouse(int nCode, MouseHookWParam wParam, MouseHookEvent event);
    // Every macro recording request (start or stop), after it was carried out.
    void macroRecordingRequested(bool on);
    // Interactive lights were asked for and the hooks could not be installed (also when the
    // request waited for a recording's end): the effect cannot follow typed keys. Said once
    // until a request succeeds or turns them off.
    void interactLightsRefused(const QString &reason);

private:
    GlobalHooks();
    Q_DISABLE_COPY(GlobalHooks)

    // Makes this owner's hook object the receiver of the events and installs a mode.
    bool install(int mode);
    // Installs the interactive lights again when they are on (nothing records or captures).
    void giveBackToLights();

    WindowsHookInterface m_hook;
    int m_mode = NoHook;
    long m_refusal = 0;
    bool m_lightsRefused = false;
    bool m_macroRecording = false;
    bool m_capturing = false;
    bool m_interactLights = false;
    bool m_macroEditorOpen = false;
};
