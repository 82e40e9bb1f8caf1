// PC-side key functions of the keyboard link: a key that carries one makes the keyboard
// send a PC-function report (0x20); the function stored for that key in the current
// profile is carried out here.
#include "DDeviceKeyboardLink.h"

#include "platform/DApplicationLauncher.h"
#include "platform/DClipboardTextPaster.h"

#include <QDebug>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
enum KeyFunctionType { Disable = 5, Text = 6, SwitchProfile = 7, LaunchApplication = 8 };

// Leading decimal digits as C's atoi reads them, clamped to int; 0 when there are none.
int leadingInt(const char *text, size_t size)
{
    char buffer[32] = {};
    std::memcpy(buffer, text, qMin(size, sizeof(buffer) - 1));
    errno = 0;
    const long value = std::strtol(buffer, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

QString dataText(const KeyOperateInfo &info)
{
    return QString::fromUtf8(info.data, int(qstrnlen(info.data, sizeof(info.data))));
}

void presetRecord(KeyOperateInfo *info)
{
    std::memset(info, 0, sizeof(*info));
    for (char *field : { info->present, info->type, info->value1, info->value2, info->data })
        std::strcpy(field, "-1");
}
}

void DDeviceKeyboardLink::runPcKeyFunction(const unsigned char *report)
{
    const bool pressed = report[10] != 0;
    if (!pressed)
        return;
    auto *info = new KeyOperateInfo; // 5 KiB: not on the stack
    presetRecord(info);
    const QByteArray usage = QByteArray::number(int(report[9]));
    CZeblinXML_SelectProFileKeyOperateInfo(m_profileXmlPath.constData(), profileIndexText().constData(),
                                           usage.constData(), info);
    switch (leadingInt(info->type, sizeof(info->type))) {
    case Text:
        pasteKeyText(*info, pressed);
        break;
    case SwitchProfile:
        emitProfileSwitch(*info, pressed);
        break;
    case LaunchApplication:
        launchKeyApplication(*info, pressed);
        break;
    case Disable:
    default:
        break;
    }
    delete info;
}

void DDeviceKeyboardLink::pasteKeyText(const KeyOperateInfo &info, bool pressed)
{
    if (pressed)
        DClipboardTextPaster::paste(dataText(info));
}

void DDeviceKeyboardLink::emitProfileSwitch(const KeyOperateInfo &info, bool pressed)
{
    if (pressed)
        emit sigCustomEventChangProfile(leadingInt(info.data, sizeof(info.data)));
}

void DDeviceKeyboardLink::launchKeyApplication(const KeyOperateInfo &info, bool pressed)
{
    if (pressed)
        DApplicationLauncher::launch(dataText(info));
}
