// The keyboard's side of the on-board download: it stores the key-layer, macro and
// advanced-key packets and acknowledges every macro packet with 0x19 (byte 2 the slot,
// byte 4 the packet number). Key-layer and advanced-key packets have no answer.
#include "OnboardMemory.h"

namespace ZeblinEmu {
namespace {

const QString kLayerKey = QStringLiteral("onboard.layer.%1.%2");
const QString kMacroKey = QStringLiteral("onboard.macro.%1.%2");
const QString kSeniorKey = QStringLiteral("onboard.senior.%1");

QByteArray bytesOf(const Report &r, int from, int count)
{
    return QByteArray(reinterpret_cast<const char *>(r.data() + from), count);
}

QByteArray stored(const EmulatedKeyboard &kb, const QString &key)
{
    auto l = kb.lock();
    return kb.extra.value(key).toByteArray();
}

void onKeyLayer(EmulatedKeyboard &kb, const Report &req)
{
    const int count = qMin(int(req[5]), 58);
    kb.extra.insert(kLayerKey.arg(req[2]).arg(req[4]), bytesOf(req, 6, count));
}

void onMacro(EmulatedKeyboard &kb, const Report &req)
{
    if (req[4] < 5)
        kb.extra.insert(kMacroKey.arg(req[2]).arg(req[4]), bytesOf(req, 6, 58));
    kb.reply(makeReport({{0, 0x01}, {1, 0x19}, {2, req[2]}, {4, req[4]}, {5, 0x01}}));
}

void onSeniorKey(EmulatedKeyboard &kb, const Report &req)
{
    kb.extra.insert(kSeniorKey.arg(req[2]), bytesOf(req, 0, 64));
}

} // namespace

QByteArray onboardLayerCodes(const EmulatedKeyboard &kb, int layerByte)
{
    QByteArray codes;
    for (int packet = 0;; ++packet) {
        const QByteArray part = onboardLayerPacket(kb, layerByte, packet);
        if (part.isEmpty())
            return codes;
        codes += part;
    }
}

QByteArray onboardLayerPacket(const EmulatedKeyboard &kb, int layerByte, int packet)
{
    return stored(kb, kLayerKey.arg(layerByte).arg(packet));
}

QByteArray onboardMacroSlot(const EmulatedKeyboard &kb, int slot)
{
    QByteArray bytes;
    for (int packet = 0; packet < 5; ++packet)
        bytes += onboardMacroPacket(kb, slot, packet);
    return bytes;
}

QByteArray onboardMacroPacket(const EmulatedKeyboard &kb, int slot, int packet)
{
    return stored(kb, kMacroKey.arg(slot).arg(packet));
}

QByteArray onboardSeniorKey(const EmulatedKeyboard &kb, int storeIndex)
{
    return stored(kb, kSeniorKey.arg(storeIndex));
}

void clearOnboardMemory(EmulatedKeyboard &kb)
{
    auto l = kb.lock();
    for (auto it = kb.extra.begin(); it != kb.extra.end();) {
        if (it.key().startsWith(QLatin1String("onboard.")))
            it = kb.extra.erase(it);
        else
            ++it;
    }
}

ZEBLIN_EMULATOR_HANDLER(0x17, onKeyLayer);
ZEBLIN_EMULATOR_HANDLER(0x18, onMacro);
ZEBLIN_EMULATOR_HANDLER(0x2A, onSeniorKey);

} // namespace ZeblinEmu
