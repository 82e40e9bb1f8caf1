// PC-side key functions of the keyboard link: a key that carries one makes the keyboard
// send a PC-function report (0x20); the function stored for that key in the current
// profile is carried out here.
#include "DDeviceKeyboardLink.h"

#include "app/keyfunction/KeyFunctionStore.h"
#include "platform/DApplicationLauncher.h"
#include "platform/DClipboardTextPaster.h"

#include <QDebug>

void DDeviceKeyboardLink::runPcKeyFunction(const unsigned char *report)
{
    const bool pressed = report[10] != 0;
    if (!pressed)
        return;
    auto *info = new KeyOperateInfo; // 5 KiB: not on the stack
    KeyRecord::preset(info);
    KeyFunctionStore(m_profileXmlPath.constData(), m_nProfileIndex).read(int(report[9]), info, true);
    switch (KeyRecord::type(*info)) {
    case KeyFunctionType::Text:
        pasteKeyText(*info, pressed);
        break;
    case KeyFunctionType::SwitchProfile:
        emitProfileSwitch(*info, pressed);
        break;
    case KeyFunctionType::LaunchApplication:
        launchKeyApplication(*info, pressed);
        break;
    case KeyFunctionType::Disable:
    default:
        break;
    }
    delete info;
}

void DDeviceKeyboardLink::pasteKeyText(const KeyOperateInfo &info, bool pressed)
{
    if (pressed)
        DClipboardTextPaster::paste(KeyRecord::dataText(info));
}

void DDeviceKeyboardLink::emitProfileSwitch(const KeyOperateInfo &info, bool pressed)
{
    if (pressed)
        emit sigCustomEventChangProfile(KeyRecord::dataNumber(info));
}

void DDeviceKeyboardLink::launchKeyApplication(const KeyOperateInfo &info, bool pressed)
{
    if (pressed)
        DApplicationLauncher::launch(KeyRecord::dataText(info));
}
