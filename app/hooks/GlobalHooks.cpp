#include "app/hooks/GlobalHooks.h"

#include "app/HookObjectRegistry.h"
#include "app/hooks/CapturedKeys.h"

#include <QMap>

GlobalHooks *GlobalHooks::instance()
{
    static GlobalHooks *hooks = new GlobalHooks;
    return hooks;
}

GlobalHooks::GlobalHooks()
{
    qRegisterMetaType<HookKey>();
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this, &GlobalHooks::keyEvent);
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            [this](int keyCode, int, int flag, int hookFlag) {
                if (m_mode != MacroRecord && m_mode != InteractLights)
                    emit captureKey(translateCaptured(keyCode, flag, hookFlag, KeyTables::current()));
            });
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            [this](int keyCode, int scCode, int flag, int hookFlag) {
                emit hookKey(translate(keyCode, scCode, flag, hookFlag, KeyTables::current()));
            });
    connect(&m_hook, &WindowsHookInterface::sigMacroKeyboardEvent, this,
            [this](int keyCode, int scCode, int flag, int hookFlag) {
                emit macroKey(translate(keyCode, scCode, flag, hookFlag, KeyTables::current()));
            });
    connect(&m_hook, &WindowsHookInterface::sigMacroMouseEvent, this, &GlobalHooks::macroMouse);
}

HookKey GlobalHooks::translate(int keyCode, int scCode, int flag, int hookFlag, const KeyTables &tables)
{
    // Down for a plain press, up for a plain release, else as the hook said.
    const auto plainDown = [&] { return hookFlag == 0 ? true : hookFlag == 0x80 ? false : flag != 0; };
    HookKey key;
    key.virtualKey = keyCode;
    key.down = flag != 0;
    switch (keyCode) {
    case 13:
        if (hookFlag == 0 || hookFlag == 0x80) {
            key.virtualKey = 999;
            key.down = hookFlag == 0;
        } else if (hookFlag == 0x01 || hookFlag == 0x81) {
            key.virtualKey = 998;
            key.down = hookFlag == 0x01;
        }
        break;
    case 255:
        key.down = plainDown();
        if (scCode == 0x7D)
            key.virtualKey = 981;
        else if (scCode == 0x79)
            key.virtualKey = 987;
        else if (scCode == 0x70)
            key.virtualKey = 988;
        break;
    case 0xC1:
        key.virtualKey = 984;
        key.down = plainDown();
        break;
    case 0xEB:
        key.virtualKey = 986;
        key.down = plainDown();
        break;
    default:
        break;
    }
    // Keypad keys arrive as navigation keys without the extended bit while NumLock is off.
    if (hookFlag == 0 || hookFlag == 0x80 || hookFlag == 0x20 || hookFlag == 0xA0) {
        static const QMap<int, int> keypad = {{0x2D, 0x60}, {0x23, 0x61}, {0x28, 0x62}, {0x22, 0x63},
                                              {0x25, 0x64}, {0x0C, 0x65}, {0x27, 0x66}, {0x24, 0x67},
                                              {0x26, 0x68}, {0x21, 0x69}, {0x2E, 0x6E}};
        key.virtualKey = keypad.value(key.virtualKey, key.virtualKey);
    }
    key.keyCode = tables.keyCodeOf(key.virtualKey);
    key.name = tables.nameOf(key.keyCode);
    return key;
}

HookKey GlobalHooks::translateCaptured(int keyCode, int flag, int hookFlag, const KeyTables &tables)
{
    HookKey key;
    key.down = flag != 0;
    key.virtualKey = CapturedKeys::virtualKey(keyCode, flag, hookFlag);
    if (key.virtualKey != -1) {
        key.keyCode = tables.keyCodeOf(key.virtualKey);
        key.name = tables.nameOf(key.keyCode);
    }
    return key;
}

bool GlobalHooks::install(int mode)
{
    // A hook object made elsewhere (a test's) may have taken the events meanwhile.
    HookObjectRegistry::enter(HookObjectRegistry::hookKey(), &m_hook);
    m_mode = mode;
    if (m_hook.setHookMode(mode)) {
        m_refusal = InputHookLayer::NoError;
        return true;
    }
    // Nothing stays half-installed (a keyboard grab without its mouse hook would swallow
    // every key while nobody listens).
    m_refusal = m_hook.lastError();
    m_hook.removeHooks();
    return false;
}

QString GlobalHooks::reasonText(long error)
{
    switch (error) {
    case InputHookLayer::NoError:
        return QString();
    case InputHookLayer::NotX11:
        return QObject::tr("the program runs without X11");
    case InputHookLayer::DisplayUnavailable:
        return QObject::tr("the X display cannot be opened");
    case InputHookLayer::NoRecordExtension:
        return QObject::tr("the X server has no RECORD extension");
    case InputHookLayer::RecordNotEnabled:
        return QObject::tr("the X server refused to record");
    case InputHookLayer::GrabRefused:
        return QObject::tr("another program holds the keyboard");
    case InputHookLayer::MouseNotRecorded:
        return QObject::tr("the X server does not record clicks");
    case InputHookLayer::ConnectionLost:
    default:
        return QObject::tr("the connection to the X server broke");
    }
}

QString GlobalHooks::refusalReason() const
{
    return reasonText(m_refusal);
}

bool GlobalHooks::setMacroRecording(bool on)
{
    bool done;
    if (on) {
        // Recording takes the hooks from a capture as well.
        m_capturing = false;
        m_hook.removeHooks();
        done = install(MacroRecord);
        m_macroRecording = done;
        if (!done)
            giveBackToLights();
    } else {
        // Only the recording's own hooks: the lights or a capture may hold them instead.
        done = true;
        m_refusal = InputHookLayer::NoError;
        if (m_macroRecording) {
            m_macroRecording = false;
            m_hook.removeHooks();
            giveBackToLights();
        }
    }
    emit macroRecordingRequested(on);
    return done;
}

void GlobalHooks::giveBackToLights()
{
    if (!m_interactLights)
        return;
    // A request that could not start keeps its own refusal, which its notice tells.
    const long refusal = m_refusal;
    setInteractLights(true);
    if (refusal != InputHookLayer::NoError)
        m_refusal = refusal;
}

bool GlobalHooks::setInteractLights(bool on)
{
    m_interactLights = on;
    if (m_macroRecording || m_capturing || m_macroEditorOpen) {
        if (!on)
            m_lightsRefused = false;
        return true;
    }
    m_hook.removeHooks();
    if (!on) {
        m_refusal = InputHookLayer::NoError;
        m_lightsRefused = false;
        return true;
    }
    if (install(InteractLights)) {
        m_lightsRefused = false;
        return true;
    }
    if (!m_lightsRefused) {
        m_lightsRefused = true;
        emit interactLightsRefused(refusalReason());
    }
    return false;
}

void GlobalHooks::setMacroEditorOpen(bool open)
{
    if (open == m_macroEditorOpen)
        return;
    m_macroEditorOpen = open;
    if (m_macroRecording || m_capturing)
        return;
    if (open) {
        // The lights' hooks, if they have them; the request stays.
        m_hook.removeHooks();
        return;
    }
    giveBackToLights();
}

bool GlobalHooks::startCapture(int mode)
{
    m_hook.removeHooks();
    m_capturing = install(mode);
    if (!m_capturing)
        giveBackToLights();
    return m_capturing;
}

void GlobalHooks::stopCapture()
{
    m_refusal = InputHookLayer::NoError;
    // Only the capture's own hooks: a recording or the lights may hold them instead.
    if (!m_capturing)
        return;
    m_capturing = false;
    m_hook.removeHooks();
    giveBackToLights();
}

void GlobalHooks::reset()
{
    if (HookObjectRegistry::lookup(HookObjectRegistry::hookKey()) == &m_hook)
        m_hook.removeHooks();
    m_mode = NoHook;
    m_refusal = InputHookLayer::NoError;
    m_lightsRefused = false;
    m_macroRecording = false;
    m_capturing = false;
    m_interactLights = false;
    m_macroEditorOpen = false;
}
