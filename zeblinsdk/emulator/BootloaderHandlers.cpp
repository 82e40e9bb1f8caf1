// The keyboard's restart into its bootloader (01 0A 00 ...) and the emulated bootloader
// (EmulatedBootloader.h, docs/bootloader-protocol.md).
#include "EmulatedBootloader.h"
#include "EmulatedDisk.h"

#include "firmware/BootloaderProtocol.h"
#include "sdk/ZeblinFirmwareImage.h"

#include <condition_variable>
#include <map>
#include <thread>

namespace ZeblinEmu {
namespace {

using namespace ZeblinBoot;

// One thread for the emulator's delayed plugging; it lives as long as the process, like
// the hub, and holds no device lock while it waits.
struct LaterQueue
{
    std::mutex mutex;
    std::condition_variable wake;
    std::multimap<qint64, std::function<void()>> actions;
    bool started = false;

    void add(int ms, std::function<void()> action)
    {
        std::lock_guard<std::mutex> l(mutex);
        actions.emplace(EmulatorHub::instance().nowNs() + qint64(qMax(0, ms)) * 1000000, std::move(action));
        if (!started) {
            started = true;
            std::thread([this] { run(); }).detach();
        }
        wake.notify_all();
    }

    void run()
    {
        std::unique_lock<std::mutex> l(mutex);
        for (;;) {
            if (actions.empty()) {
                wake.wait(l);
                continue;
            }
            const qint64 due = actions.begin()->first;
            const qint64 now = EmulatorHub::instance().nowNs();
            if (due > now) {
                wake.wait_for(l, std::chrono::nanoseconds(due - now));
                continue;
            }
            std::function<void()> action = std::move(actions.begin()->second);
            actions.erase(actions.begin());
            l.unlock();
            action();
            l.lock();
        }
    }
};

LaterQueue &laterQueue()
{
    static LaterQueue *queue = new LaterQueue; // never destroyed: its thread may still wait
    return *queue;
}

FirmwareImageKind kindOf(const EmulatedKeyboard &kb)
{
    return ZeblinFirmware::kindFromText(kb.modelEntry().firmwareKind);
}

bool isBinKind(FirmwareImageKind kind)
{
    return kind == FirmwareImageKind::BinImage256K || kind == FirmwareImageKind::BinImage512K;
}

// The identity the bootloader reports, in the image's info-text form (free field empty).
QByteArray identityText(const EmulatedKeyboard &keyboard, bool foreign)
{
    const QList<QByteArray> texts = keyboard.firmwareTexts();
    const QByteArray model = foreign ? QByteArray("ZX00") : keyboard.model().toUtf8();
    return texts.value(0) + ',' + texts.value(1) + ",," + texts.value(3) + ',' + model;
}

// Starts a session: the bootloader arrives, unless the next fault says it does not.
void arrive(const DevicePtr &keyboard)
{
    const std::shared_ptr<BootloaderState> state = bootloaderState(keyboard);
    int delay = 0;
    int announceAgainMs = -1;
    {
        std::lock_guard<std::mutex> l(state->mutex);
        ++state->sessions;
        const BootFault::Step next = state->faults.isEmpty() ? BootFault::None : state->faults.first().step;
        if (next == BootFault::NoArrival) {
            state->faults.removeFirst();
            return;
        }
        if (next == BootFault::SecondArrival)
            announceAgainMs = state->faults.takeFirst().chunk;
        if (state->arrivalDelayMs < 0)
            return;
        delay = state->arrivalDelayMs;
    }
    runLater(delay, [keyboard, announceAgainMs] {
        const DevicePtr boot = EmulatorHub::instance().plugBootloader(keyboard);
        if (boot && announceAgainMs >= 0)
            runLater(announceAgainMs, [boot] { EmulatorHub::instance().announce(boot); });
    });
}

DevicePtr deviceAt(const QString &path)
{
    return EmulatorHub::instance().find(path);
}

void onEnterBootloader(EmulatedKeyboard &kb, const Report &req)
{
    if (req[0] != 0x01 || req[2] != 0x00)
        return;
    kb.extra.insert(QStringLiteral("bootloaderRequests"), kb.extra.value(QStringLiteral("bootloaderRequests")).toInt() + 1);
    if (kindOf(kb) == FirmwareImageKind::UfwImage) {
        enterDiskMode(kb.path());
        return;
    }
    if (!isBinKind(kindOf(kb)))
        return;
    // The keyboard restarts: it leaves at once, its bootloader arrives later.
    const QString path = kb.path();
    runLater(0, [path] {
        const DevicePtr keyboard = deviceAt(path);
        if (!keyboard || !keyboard->isPlugged())
            return;
        EmulatorHub::instance().unplug(keyboard);
        arrive(keyboard);
    });
}


Packet toPacket(const Report &r)
{
    Packet p;
    std::memcpy(p.data(), r.data(), p.size());
    return p;
}

Report toReport(const Packet &p)
{
    Report r;
    std::memcpy(r.data(), p.data(), r.size());
    return r;
}

void onBootloader(EmulatedKeyboard &boot, const Report &raw)
{
    if (!boot.boot || raw[0] != ReportId)
        return;
    BootloaderState &st = *boot.boot;
    const Packet req = toPacket(raw);
    std::unique_lock<std::mutex> l(st.mutex);
    if (req[1] == Info) {
        // Every INFO opens an attempt, which takes the next queued fault.
        st.current = st.faults.isEmpty() ? BootFault() : st.faults.takeFirst();
        st.sessionWrites = 0;
    }
    const BootFault fault = st.current;
    auto answer = [&boot](const Packet &p) { boot.reply(toReport(p)); };
    switch (req[1]) {
    case Info: {
        if (fault.step == BootFault::InfoSilent)
            return;
        Packet p = replyTo(req, Ok);
        putU32(p, 4, uint32_t(st.flash.size()));
        p[8] = st.state;
        p[9] = boot.isReceiver() ? 1 : 0;
        const DevicePtr keyboard = st.keyboard.lock();
        const QByteArray text = keyboard ? identityText(*keyboard, fault.step == BootFault::InfoForeign) : QByteArray();
        std::memcpy(p.data() + InfoTextOffset, text.constData(), size_t(qMin(text.size(), InfoTextSize)));
        answer(p);
        return;
    }
    case Erase: {
        if (fault.step == BootFault::EraseRefused) {
            answer(replyTo(req, Failed));
            return;
        }
        ++st.erases;
        st.flash.fill(char(0xFF));
        st.state = Erased;
        boot.schedule(toReport(replyTo(req, Ok)), 20); // erasing takes its time
        return;
    }
    case Write: {
        const int index = st.sessionWrites++;
        ++st.writes;
        const int length = req[3];
        const uint32_t address = getU32(req, 4);
        const bool here = index == fault.chunk;
        if (here && fault.step == BootFault::WriteUnplugged) {
            const QString path = boot.path();
            runLater(0, [path] {
                if (const DevicePtr d = deviceAt(path))
                    EmulatorHub::instance().unplug(d);
            });
            return;
        }
        Packet p = replyTo(req, Ok);
        putU32(p, 4, address);
        p[8] = uint8_t(length);
        if (st.state != Erased) {
            p[3] = Refused;
        } else if (length < 1 || length > ChunkSize || qint64(address) + length > st.flash.size()) {
            p[3] = BadAddress;
        } else if (here && fault.step == BootFault::WriteFailed) {
            p[3] = Failed;
        } else {
            std::memcpy(st.flash.data() + address, req.data() + DataOffset, size_t(length));
        }
        if (here && fault.step == BootFault::WrongAddress)
            putU32(p, 4, address + ChunkSize);
        answer(p);
        if (here && fault.step == BootFault::RepeatedAck)
            answer(p);
        return;
    }
    case Verify: {
        ++st.verifies;
        const uint32_t length = getU32(req, 4);
        const uint32_t crc = getU32(req, 8);
        Status status = Mismatch;
        if (st.state == Erased && length > 0 && qint64(length) <= st.flash.size()
            && fault.step != BootFault::VerifyMismatch
            && ZeblinFirmware::crc32(st.flash.constData(), length) == crc)
            status = Ok;
        if (status == Ok)
            st.state = Valid;
        answer(replyTo(req, status));
        return;
    }
    case Run: {
        if (st.state != Valid || fault.step == BootFault::RunRefused) {
            answer(replyTo(req, Refused));
            return;
        }
        ++st.runs;
        answer(replyTo(req, Ok));
        // The application starts: the bootloader leaves, the keyboard comes back with the
        // version of the image it now runs.
        const QString path = boot.path();
        const std::weak_ptr<EmulatedKeyboard> owner = st.keyboard;
        const int offset = ZeblinFirmware::binInfoOffset(kindOf(boot));
        const QByteArray info = st.flash.mid(offset, ZeblinFirmware::InfoTextSize);
        const QByteArray version = info.left(info.indexOf('\0') < 0 ? info.size() : info.indexOf('\0')).split(',').value(5);
        l.unlock();
        runLater(10, [path, owner, version] {
            if (const DevicePtr b = deviceAt(path))
                EmulatorHub::instance().unplug(b);
            if (const DevicePtr keyboard = owner.lock()) {
                keyboard->setFirmwareText(6, version);
                EmulatorHub::instance().replug(keyboard);
            }
        });
        return;
    }
    default:
        return;
    }
}

} // namespace

void runLater(int ms, std::function<void()> action)
{
    laterQueue().add(ms, std::move(action));
}

std::shared_ptr<BootloaderState> bootloaderState(const DevicePtr &keyboard)
{
    if (!keyboard)
        return nullptr;
    auto l = keyboard->lock();
    if (!keyboard->boot) {
        keyboard->boot = std::make_shared<BootloaderState>();
        keyboard->boot->keyboard = keyboard;
        const FirmwareImageKind kind = kindOf(*keyboard);
        keyboard->boot->flash = QByteArray(qMax(0, ZeblinFirmware::binImageSize(kind)), char(0xFF));
    }
    return keyboard->boot;
}

DevicePtr bootloaderOf(const DevicePtr &keyboard)
{
    return keyboard ? deviceAt(keyboard->path() + QStringLiteral("@bootloader")) : nullptr;
}

void restartBootloader(const DevicePtr &keyboard)
{
    const DevicePtr boot = bootloaderOf(keyboard);
    const std::shared_ptr<BootloaderState> state = bootloaderState(keyboard);
    if (boot)
        EmulatorHub::instance().unplug(boot);
    bool valid = false;
    int delay = 0;
    {
        std::lock_guard<std::mutex> l(state->mutex);
        valid = state->state == Valid;
        delay = qMax(0, state->arrivalDelayMs);
    }
    if (valid)
        runLater(delay, [keyboard] { EmulatorHub::instance().replug(keyboard); });
    else
        arrive(keyboard);
}

ZEBLIN_EMULATOR_HANDLER(0x0A, onEnterBootloader);
ZEBLIN_EMULATOR_HANDLER(Info, onBootloader);
ZEBLIN_EMULATOR_HANDLER(Erase, onBootloader);
ZEBLIN_EMULATOR_HANDLER(Write, onBootloader);
ZEBLIN_EMULATOR_HANDLER(Verify, onBootloader);
ZEBLIN_EMULATOR_HANDLER(Run, onBootloader);

} // namespace ZeblinEmu
