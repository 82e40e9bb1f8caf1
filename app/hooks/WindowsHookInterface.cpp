#include "app/hooks/WindowsHookInterface.h"

#include "app/HookObjectRegistry.h"

#include "platform/ZeblinLog.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstring>

namespace {

InputHookLayer *g_layer = nullptr;   // set by setInputLayer; null: the desktop's
quint8 g_pressedKeys[WindowsHookInterface::PressedKeyCapacity] = {};
int g_pressedKeyCount = 0;

// A press is one of these flag words exactly: plain, extended, extended and injected,
// with Alt down, extended with Alt down. Anything else (the release bit, or the injected
// bit on its own) counts as a release.
bool isPressFlags(int flags)
{
    return flags == 0 || flags == 0x01 || flags == 0x11 || flags == 0x20 || flags == 0x21;
}

// CapsLock, NumLock, ScrollLock, left and right Ctrl act on the system in every mode.
bool isNeverSwallowed(int vk)
{
    return vk == 20 || vk == 144 || vk == 145 || vk == 162 || vk == 163;
}

int indexOfPressed(int vk)
{
    for (int i = 0; i < g_pressedKeyCount; ++i) {
        if (g_pressedKeys[i] == vk)
            return i;
    }
    return -1;
}

} // namespace

WindowsHookInterface::WindowsHookInterface(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<MouseHookEvent>("MouseHookEvent");
    qRegisterMetaType<MouseHookWParam>("MouseHookWParam");
    HookObjectRegistry::enter(HookObjectRegistry::hookKey(), this);
    // Quitting leaves no hook behind, whether or not this object is destroyed then.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (HookObjectRegistry::lookup(HookObjectRegistry::hookKey()) == this)
                removeHooks();
        });
    }
}

WindowsHookInterface::~WindowsHookInterface()
{
    if (HookObjectRegistry::lookup(HookObjectRegistry::hookKey()) == this) {
        removeHooks();
        HookObjectRegistry::leave(HookObjectRegistry::hookKey(), this);
    }
}

bool WindowsHookInterface::setHookMode(int mode)
{
    m_mode = mode;
    if (mode != KeepPressedKeys)
        clearPressedKeys();
    if (keyboardHookInstalled()) {
        const long error = inputLayer()->setSwallowing(mode != InteractLights);
        if (error) {
            qCDebug(zeblinLog, "Set keyboard Hook error, error code=%ld", error);
            removeHooks();
            m_lastError = error;
            return false;
        }
    }
    return installHooks();
}

bool WindowsHookInterface::installHooks()
{
    m_lastError = InputHookLayer::NoError;
    if (keyboardHookInstalled() || mouseHookInstalled())
        return true;
    InputHookLayer *layer = inputLayer();
    long error = layer->hookKeyboard(&WindowsHookInterface::keyboardHookProc, m_mode != InteractLights);
    if (error) {
        qCDebug(zeblinLog, "Set keyboard Hook error, error code=%ld", error);
        m_lastError = error;
        return false;
    }
    if (m_mode != MacroRecord)
        return true;
    error = layer->hookMouse(&WindowsHookInterface::mouseHookProc);
    if (error) {
        qCDebug(zeblinLog, "Set mouse Hook error, error code=%ld", error);
        m_lastError = error;
        return false;
    }
    return true;
}

bool WindowsHookInterface::removeHooks()
{
    inputLayer()->unhook();
    return true;
}

void WindowsHookInterface::forwardKeyEvent(int vk, int scanCode, int isDown, int flags)
{
    if (m_mode == MacroRecord)
        emit sigMacroKeyboardEvent(vk, scanCode, isDown, flags);
    else
        emit sigKeyboardRecviveStreamEX_Key(vk, scanCode, isDown, flags);
}

void WindowsHookInterface::forwardMouseEvent(int nCode, MouseHookWParam wParam, const LowLevelMouseEvent *lParam)
{
    if (m_mode != MacroRecord || !lParam)
        return;
    emit sigMacroMouseEvent(nCode, wParam, *lParam);
}

int WindowsHookInterface::keyboardHookProc(int nCode, quintptr wParam, const LowLevelKeyEvent *lParam)
{
    Q_UNUSED(wParam)
    if (nCode != 0 || !lParam || !keyboardHookInstalled())
        return 0;
    QPointer<WindowsHookInterface> receiver = HookObjectRegistry::lookup(HookObjectRegistry::hookKey());
    const int vk = lParam->vkCode;
    int isDown = 0;
    if (isPressFlags(lParam->flags)) {
        // A repeated press of a held key: neither forwarded nor swallowed.
        if (indexOfPressed(vk) >= 0)
            return 0;
        // A full table forwards the press without storing it.
        if (g_pressedKeyCount < PressedKeyCapacity)
            g_pressedKeys[g_pressedKeyCount++] = quint8(vk);
        isDown = 1;
    } else {
        const int at = indexOfPressed(vk);
        if (at >= 0) {
            std::memmove(g_pressedKeys + at, g_pressedKeys + at + 1, size_t(g_pressedKeyCount - at - 1));
            g_pressedKeys[--g_pressedKeyCount] = 0;
        }
    }
    if (!receiver)
        return 0;
    receiver->forwardKeyEvent(vk, lParam->scanCode, isDown, lParam->flags);
    if (!receiver)
        return 0;
    return (receiver->m_mode == InteractLights || isNeverSwallowed(vk)) ? 0 : 1;
}

int WindowsHookInterface::mouseHookProc(int nCode, quintptr wParam, const LowLevelMouseEvent *lParam)
{
    if (nCode == 0 && wParam != MouseHookMessage::MouseMove && mouseHookInstalled()) {
        if (WindowsHookInterface *receiver = HookObjectRegistry::lookup(HookObjectRegistry::hookKey()))
            receiver->forwardMouseEvent(nCode, MouseHookWParam(wParam), lParam);
    }
    return 0;
}

bool WindowsHookInterface::keyboardHookInstalled()
{
    return inputLayer()->keyboardHooked();
}

bool WindowsHookInterface::mouseHookInstalled()
{
    return inputLayer()->mouseHooked();
}

int WindowsHookInterface::pressedKeyCount()
{
    return g_pressedKeyCount;
}

int WindowsHookInterface::pressedKey(int index)
{
    return index >= 0 && index < g_pressedKeyCount ? g_pressedKeys[index] : 0;
}

void WindowsHookInterface::setInputLayer(InputHookLayer *layer)
{
    g_layer = layer;
}

InputHookLayer *WindowsHookInterface::inputLayer()
{
    return g_layer ? g_layer : InputHookLayer::system();
}

void WindowsHookInterface::clearPressedKeys()
{
    std::memset(g_pressedKeys, 0, sizeof g_pressedKeys);
    g_pressedKeyCount = 0;
}
