// 0x0A bootloader entry (01 0A 00 ...): the keyboard counts the request and sends no answer.
// It stays as it is: restarting into a bootloader comes with flashing.
#include "EmulatedKeyboard.h"

namespace ZeblinEmu {
namespace {

void onEnterBootloader(EmulatedKeyboard &kb, const Report &req)
{
    if (req[0] != 0x01 || req[2] != 0x00)
        return;
    kb.extra.insert(QStringLiteral("bootloaderRequests"), kb.extra.value(QStringLiteral("bootloaderRequests")).toInt() + 1);
}

} // namespace

ZEBLIN_EMULATOR_HANDLER(0x0A, onEnterBootloader);

} // namespace ZeblinEmu
