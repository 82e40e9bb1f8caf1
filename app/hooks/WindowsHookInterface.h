#pragma once
// The program's low-level key and mouse hooks: they see what the user types and clicks
// anywhere on the desktop, and, in the capturing modes, keep typed keys from reaching
// any window. Macro recording, key capture for remapping and combinations, and the
// interactive light effects all start from here. The events arrive numbered as the key
// and mouse tables number them (Windows virtual-key codes, mouse message numbers),
// whatever input layer of the desktop delivers them.
//
// The hooks, their state and the table of held keys exist once per process; the object
// registered as "HOOK" receives the events and emits them as its own signals. The
// program's one object is GlobalHooks's, which every user of the hooks asks and listens to.
// Receivers run inside the hook call: they open no dialog and wait for nothing.

#include "app/HookEventTypes.h"
#include "platform/InputHookLayer.h"

#include <QObject>

enum HookMode : int {
    NoHook = 999,
    MacroRecord = 1,
    RemapCapture = 2,
    CombinationCapture = 3,
    KeepPressedKeys = 4,   // as the capture modes, but setting it keeps the held-key table
    InteractLights = 5,    // keys are seen and passed on
};

class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    // Size of the table of held keys.
    static constexpr int PressedKeyCapacity = 128;

    explicit WindowsHookInterface(QObject *parent = nullptr);
    // Removes the registry entry and, when this object received the events, the hooks.
    ~WindowsHookInterface() override;

    // Stores the mode (unless it is KeepPressedKeys, the table of held keys is emptied)
    // and installs the hooks it needs; while hooks are installed, a mode change takes
    // effect at the next event (and takes or gives up swallowing). False when the hooks
    // could not be installed (a debug line names the reason; lastError keeps it).
    bool setHookMode(int mode);
    // True when the hooks the mode needs are in place; changes nothing when any hook is
    // installed already.
    bool installHooks();
    // Removes both hooks; the mode stays. Always true. Once it returns nothing more is
    // forwarded, also when it is called from inside a forwarded event.
    bool removeHooks();
    int hookMode() const { return m_mode; }
    // Why the last setHookMode or installHooks failed (InputHookLayer::Error); NoError after
    // one that succeeded.
    long lastError() const { return m_lastError; }

    // The routing of one event: in macro recording to the macro signals, in every other
    // mode to the key signal; mouse events only in macro recording.
    void forwardKeyEvent(int vk, int scanCode, int isDown, int flags);
    void forwardMouseEvent(int nCode, MouseHookWParam wParam, const LowLevelMouseEvent *lParam);

    // The hook procedures the input layer calls. The keyboard procedure returns 1 for a
    // key to swallow, 0 for a key to pass on.
    static int keyboardHookProc(int nCode, quintptr wParam, const LowLevelKeyEvent *lParam);
    static int mouseHookProc(int nCode, quintptr wParam, const LowLevelMouseEvent *lParam);

    static bool keyboardHookInstalled();
    static bool mouseHookInstalled();
    // The held-key table (virtual-key codes in press order).
    static int pressedKeyCount();
    static int pressedKey(int index);

    // The input layer the hooks use: the desktop's own unless one was set (tests set one
    // that they drive themselves; null goes back to the desktop's).
    static void setInputLayer(InputHookLayer *layer);
    static InputHookLayer *inputLayer();

signals:
    void sigKeyboardRecviveStream(int nCode, quintptr wParam, qintptr lParam);
    void sigKeyboardRecviveStreamEX_Key(int keyCode, int scCode, int flag, int hookFlag);
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    void sigMouseRecviveStream(int nCode, MouseHookWParam wParam, MouseHookEvent lParam);
    // A key and a click heard in macro recording (the click carried by value).
    void sigMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag);
    void sigMacroMouseEvent(int nCode, MouseHookWParam wParam, MouseHookEvent event);

private:
    static void clearPressedKeys();

    int m_mode = NoHook;
    long m_lastError = InputHookLayer::NoError;
};
