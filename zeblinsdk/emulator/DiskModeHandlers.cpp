// Disk mode of the emulated .ufw keyboards (EmulatedDisk.h): the drive our ufw module finds
// through the drive registry.
#include "EmulatedBootloader.h"
#include "EmulatedDisk.h"

#include "firmware/EmulatedDrives.h"
#include "sdk/ZeblinUfwModule.h"

#include <thread>

namespace ZeblinEmu {
namespace {

class EmulatedDrive : public ZeblinDrives::Drive, public std::enable_shared_from_this<EmulatedDrive>
{
public:
    EmulatedDrive(const DevicePtr &keyboard, std::shared_ptr<DiskState> state)
        : m_keyboard(keyboard), m_state(std::move(state))
    {
    }

    int query(QByteArray *product, QByteArray *version) override
    {
        const DevicePtr keyboard = m_keyboard.lock();
        if (!keyboard)
            return UFW_NO_DEVICE;
        {
            std::lock_guard<std::mutex> l(m_state->mutex);
            ++m_state->queries;
            if (m_state->current.step == DiskFault::QueryResult)
                return m_state->current.result;
        }
        *product = keyboard->model().toUtf8();
        *version = keyboard->firmwareTexts().value(6);
        return UFW_OK;
    }

    int upgrade(const ZeblinFirmware::UfwContents &image, const std::function<void(int)> &progress) override
    {
        const DevicePtr keyboard = m_keyboard.lock();
        if (!keyboard)
            return UFW_NO_DEVICE;
        DiskFault fault;
        {
            std::lock_guard<std::mutex> l(m_state->mutex);
            ++m_state->upgrades;
            fault = m_state->current;
        }
        if (fault.step == DiskFault::QueryResult)
            return fault.result;
        // The payload goes over in a hundred parts, each taking its time.
        const QByteArray &payload = image.payload;
        QByteArray received;
        progress(0);
        for (int percent = 1; percent <= 100; ++percent) {
            if (fault.step == DiskFault::UpgradeResult && percent > fault.percent)
                return fault.result;
            const int from = int(qint64(payload.size()) * (percent - 1) / 100);
            const int to = int(qint64(payload.size()) * percent / 100);
            received += payload.mid(from, to - from);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            progress(percent);
        }
        if (ZeblinFirmware::crc32(received.constData(), received.size()) != image.crc32)
            return UFW_CRC_MISMATCH;
        {
            std::lock_guard<std::mutex> l(m_state->mutex);
            m_state->flashed = received;
            m_state->letter = 0;
        }
        // The keyboard restarts from the new firmware: the drive goes, the keyboard returns.
        ZeblinDrives::detach(shared_from_this());
        const std::weak_ptr<EmulatedKeyboard> owner = m_keyboard;
        const QByteArray version = image.version;
        runLater(10, [owner, version] {
            if (const DevicePtr kb = owner.lock()) {
                kb->setFirmwareText(6, version);
                EmulatorHub::instance().replug(kb);
            }
        });
        return UFW_OK;
    }

private:
    std::weak_ptr<EmulatedKeyboard> m_keyboard;
    std::shared_ptr<DiskState> m_state;
};

} // namespace

std::shared_ptr<DiskState> diskState(const DevicePtr &keyboard)
{
    if (!keyboard)
        return nullptr;
    auto l = keyboard->lock();
    if (!keyboard->disk)
        keyboard->disk = std::make_shared<DiskState>();
    return keyboard->disk;
}

void enterDiskMode(const QString &path)
{
    runLater(0, [path] {
        const DevicePtr keyboard = EmulatorHub::instance().find(path);
        if (!keyboard || !keyboard->isPlugged())
            return;
        const std::shared_ptr<DiskState> state = diskState(keyboard);
        int delay = 0;
        DiskFault::Step step = DiskFault::None;
        {
            std::lock_guard<std::mutex> l(state->mutex);
            ++state->sessions;
            state->current = state->faults.isEmpty() ? DiskFault() : state->faults.takeFirst();
            step = state->current.step;
            delay = qMax(0, state->arrivalDelayMs);
        }
        if (step == DiskFault::NoRestart)
            return;
        EmulatorHub::instance().unplug(keyboard);
        if (step == DiskFault::NoDisk)
            return;
        const std::weak_ptr<EmulatedKeyboard> owner = keyboard;
        runLater(delay, [owner, state] {
            const DevicePtr kb = owner.lock();
            if (!kb)
                return;
            const char letter = ZeblinDrives::attach(std::make_shared<EmulatedDrive>(kb, state));
            std::lock_guard<std::mutex> l(state->mutex);
            state->letter = letter;
        });
    });
}

} // namespace ZeblinEmu
