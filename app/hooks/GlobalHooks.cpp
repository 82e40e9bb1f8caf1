#include "app/hooks/GlobalHooks.h"

#include "app/HookObjectRegistry.h"

GlobalHooks *GlobalHooks::instance()
{
    static GlobalHooks *hooks = new GlobalHooks;
    return hooks;
}

GlobalHooks::GlobalHooks()
{
    connect(&m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this, &GlobalHooks::keyEvent);
}

bool GlobalHooks::install(int mode)
{
    // A hook object made elsewhere (a test's) may have taken the events meanwhile.
    HookObjectRegistry::enter(HookObjectRegistry::hookKey(), &m_hook);
    m_mode = mode;
    return m_hook.setHookMode(mode);
}

bool GlobalHooks::setMacroRecording(bool on)
{
    bool done;
    if (on) {
        m_hook.removeHooks();
        done = install(MacroRecord);
        m_macroRecording = done;
    } else {
        done = m_hook.removeHooks();
        m_macroRecording = false;
    }
    if (!m_macroRecording && m_interactLightsPending) {
        m_interactLightsPending = false;
        setInteractLights(m_interactLights);
    }
    emit macroRecordingRequested(on);
    return done;
}

void GlobalHooks::setInteractLights(bool on)
{
    m_interactLights = on;
    if (m_macroRecording) {
        m_interactLightsPending = true;
        return;
    }
    m_hook.removeHooks();
    if (on)
        install(InteractLights);
}

void GlobalHooks::startCapture(int mode)
{
    m_hook.removeHooks();
    install(mode);
}

void GlobalHooks::stopCapture()
{
    m_hook.removeHooks();
}

void GlobalHooks::reset()
{
    if (HookObjectRegistry::lookup(HookObjectRegistry::hookKey()) == &m_hook)
        m_hook.removeHooks();
    m_mode = NoHook;
    m_macroRecording = false;
    m_interactLights = false;
    m_interactLightsPending = false;
}
