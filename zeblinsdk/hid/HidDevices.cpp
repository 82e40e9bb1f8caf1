// The device calls of the HID family: real keyboards through hidapi (hidraw), emulated
// ones through the emulator hub, told apart by their path.
#include "ZeblinSdkHid.h"

#include "sdk/ZeblinModelCatalog.h"
#include "emulator/EmulatedKeyboard.h"

#include <hidapi.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

const char kEmulatedPrefix[] = "emulated:";

struct OpenDevice
{
    ~OpenDevice()
    {
        if (readyFd >= 0)
            ::close(readyFd);
        if (wakeFd >= 0)
            ::close(wakeFd);
    }

    std::mutex io; // held during a read, a write and the close (not during a wait)
    hid_device *real = nullptr;
    ZeblinEmu::DevicePtr emulated;
    int generation = 0;
    // Set at open, unchanged until the record goes: what CZeblinHid_WakeRead reaches
    // without the io lock.
    ZeblinEmu::DevicePtr wakeTarget;
    // Real devices: a second read-only descriptor of the hidraw node, polled (and drained)
    // only to learn that a report came, beside an eventfd that wakes the wait.
    int readyFd = -1;
    int wakeFd = -1;
};

// Waits on a real device: reports come to every open descriptor of a hidraw node, so the
// second one turns readable with the handle's. The handle is always asked first, so a
// report already there is never left behind by a drained descriptor. The io lock is held
// only while the handle is read, never during the wait: writes from other threads go on.
int readRealWaiting(OpenDevice &device, unsigned char *buffer, int milliseconds)
{
    const auto readNow = [&device, buffer](int wait) {
        std::lock_guard<std::mutex> l(device.io);
        return device.real ? hid_read_timeout(device.real, buffer, 64, wait) : -1;
    };
    const int n = readNow(0);
    if (n != 0 || milliseconds <= 0)
        return n;
    if (device.readyFd < 0 || device.wakeFd < 0) // no descriptor to wait on: one short wait
        return readNow(qMin(milliseconds, 1));
    pollfd fds[2] = {{device.readyFd, POLLIN, 0}, {device.wakeFd, POLLIN, 0}};
    int ready = 0;
    do {
        ready = ::poll(fds, 2, milliseconds);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return 0;
    if (fds[1].revents & POLLIN) {
        uint64_t count = 0;
        if (::read(device.wakeFd, &count, sizeof count) < 0) {
            // nonblocking: another wake was already taken
        }
    }
    if (fds[0].revents & POLLIN) {
        unsigned char discard[256];
        while (::read(device.readyFd, discard, sizeof discard) > 0) {
        }
    }
    return readNow(0);
}

std::mutex g_handleMutex;
std::map<int, std::shared_ptr<OpenDevice>> g_handles;
int g_nextHandle = 1;

void ensureHidInit()
{
    static std::once_flag once;
    std::call_once(once, [] { hid_init(); });
}

std::shared_ptr<OpenDevice> lookup(int handle)
{
    std::lock_guard<std::mutex> l(g_handleMutex);
    auto it = g_handles.find(handle);
    return it == g_handles.end() ? nullptr : it->second;
}

int addHandle(const std::shared_ptr<OpenDevice> &device)
{
    std::lock_guard<std::mutex> l(g_handleMutex);
    if (g_nextHandle <= 0) // wrapped after two thousand million opens
        g_nextHandle = 1;
    while (g_handles.count(g_nextHandle))
        ++g_nextHandle;
    const int handle = g_nextHandle++;
    g_handles[handle] = device;
    return handle;
}

void copyText(char *dst, size_t size, const QByteArray &text)
{
    if (!dst || size == 0)
        return;
    const size_t n = qMin(size - 1, size_t(text.size()));
    std::memcpy(dst, text.constData(), n);
    dst[n] = '\0';
}

template <size_t N> void copyText(char (&dst)[N], const QByteArray &text)
{
    copyText(dst, N, text);
}

bool isEmulatedPath(const char *path)
{
    return path && std::strncmp(path, kEmulatedPrefix, sizeof(kEmulatedPrefix) - 1) == 0;
}

// A real device of our catalogue: the model, whether it is a receiver, and whether
// this is the interface that carries the vendor reports.
const ModelEntry *identify(const hid_device_info *info, bool *isReceiver)
{
    const ModelEntry *m = ModelCatalog::instance().findUsb(info->vendor_id, info->product_id, isReceiver);
    if (!m)
        return nullptr;
    const UsbIdentity &id = *isReceiver ? m->receiver : m->usb;
    if (id.interfaceNumber >= 0 && info->interface_number != id.interfaceNumber)
        return nullptr;
    return m;
}

QByteArray fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text).toUtf8() : QByteArray();
}

// The catalogue's firmware texts of a real device. Its version is not known: the keyboard
// is not asked for it, and a guessed one would offer the same image after every flash.
QList<QByteArray> catalogueFirmwareTexts(const ModelEntry &m, bool receiver)
{
    QList<QByteArray> texts;
    for (const QString &text : receiver ? m.receiverFirmware : m.firmware)
        texts << text.toUtf8();
    if (texts.size() > 6)
        texts[6].clear();
    return texts;
}

void fillRecords(const ModelEntry &m, bool receiver, const QByteArray &path, const QByteArray &manufacturer,
                 const QByteArray &product, int interfaceNumber, const QList<QByteArray> &texts,
                 ConnectedHidInfo *info, FirmwareInfo *firmware)
{
    const UsbIdentity &id = receiver ? m.receiver : m.usb;
    if (info) {
        info->vid = id.vendorId;
        info->pid = id.productId;
        copyText(info->hidPath, path);
        copyText(info->hidManufacturer, manufacturer.isEmpty() ? id.manufacturer.toUtf8() : manufacturer);
        copyText(info->hidProduct, product.isEmpty() ? id.product.toUtf8() : product);
        copyText(info->modelName, m.name.toUtf8());
        copyText(info->hidFirmwareNUC, texts.value(6));
        info->connectedExtra = interfaceNumber;
        info->is24G = receiver ? 1 : 0;
    }
    if (firmware) {
        // A text fills its 64 bytes; it is NUL-terminated only when shorter.
        std::memset(firmware, 0, sizeof *firmware);
        for (int i = 0; i < 13; ++i) {
            const QByteArray text = texts.value(i);
            std::memcpy(firmware->texts[i], text.constData(), size_t(qMin(text.size(), 64)));
        }
    }
}

} // namespace

int CZeblinHid_OpenPath(const char *path)
{
    if (!path || !*path)
        return 0;
    auto device = std::make_shared<OpenDevice>();
    if (isEmulatedPath(path)) {
        if (ZeblinEmu::EmulatorHub::instance().openHandleFor(QString::fromLatin1(path), &device->emulated,
                                                             &device->generation) != 0)
            return 0;
        device->wakeTarget = device->emulated;
    } else {
        ensureHidInit();
        device->real = hid_open_path(path);
        if (!device->real)
            return 0;
        device->readyFd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        device->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    }
    return addHandle(device);
}

int CZeblinHid_SetNonblocking(int handle, int nonblock)
{
    const auto device = lookup(handle);
    if (!device)
        return -1;
    std::lock_guard<std::mutex> l(device->io);
    if (device->real)
        return hid_set_nonblocking(device->real, nonblock) == 0 ? 0 : -1;
    return 0; // emulated reads never block
}

int CZeblinHid_HidWriteBuff(int handle, const unsigned char *report, const char *)
{
    const auto device = lookup(handle);
    if (!device || !report)
        return -1;
    std::lock_guard<std::mutex> l(device->io);
    if (device->emulated) {
        ZeblinEmu::Report r;
        std::memcpy(r.data(), report, r.size());
        return ZeblinEmu::EmulatorHub::instance().write(device->emulated, device->generation, r);
    }
    if (!device->real)
        return -1;
    const int n = hid_write(device->real, report, 64);
    return n < 0 ? -1 : n;
}

int CZeblinHid_HidReadBuff(int handle, unsigned char *buffer)
{
    const auto device = lookup(handle);
    if (!device || !buffer)
        return -1;
    std::lock_guard<std::mutex> l(device->io);
    if (device->emulated) {
        ZeblinEmu::Report r;
        const int n = ZeblinEmu::EmulatorHub::instance().read(device->emulated, device->generation, r);
        if (n > 0) // a report cut on the line leaves the rest of the buffer as it was
            std::memcpy(buffer, r.data(), size_t(n));
        return n;
    }
    if (!device->real)
        return -1;
    return hid_read(device->real, buffer, 64);
}

int CZeblinHid_HidReadBuffTimeout(int handle, unsigned char *buffer, int milliseconds)
{
    const auto device = lookup(handle);
    if (!device || !buffer)
        return -1;
    ZeblinEmu::DevicePtr emulated;
    {
        std::lock_guard<std::mutex> l(device->io);
        emulated = device->emulated;
    }
    if (emulated) { // waits on the device's own lock, so writes from other threads go on
        ZeblinEmu::Report r;
        const int n = ZeblinEmu::EmulatorHub::instance().readWaiting(emulated, device->generation, r, milliseconds);
        if (n > 0) // a report cut on the line leaves the rest of the buffer as it was
            std::memcpy(buffer, r.data(), size_t(n));
        return n;
    }
    return readRealWaiting(*device, buffer, milliseconds);
}

void CZeblinHid_WakeRead(int handle)
{
    const auto device = lookup(handle);
    if (!device)
        return;
    if (device->wakeTarget)
        ZeblinEmu::EmulatorHub::instance().wakeReader(device->wakeTarget);
    if (device->wakeFd >= 0) {
        const uint64_t one = 1;
        if (::write(device->wakeFd, &one, sizeof one) < 0) {
            // the counter is full: a wake is pending anyway
        }
    }
}

void CZeblinHid_Close(int handle)
{
    std::shared_ptr<OpenDevice> device;
    {
        std::lock_guard<std::mutex> l(g_handleMutex);
        auto it = g_handles.find(handle);
        if (it == g_handles.end())
            return;
        device = it->second;
        g_handles.erase(it);
    }
    std::lock_guard<std::mutex> l(device->io);
    if (device->real) {
        hid_close(device->real);
        device->real = nullptr;
    }
    device->emulated.reset();
}

void CZeblinHid_GetSupportInfoList(std::list<SupportInfo> &list)
{
    for (const ModelEntry &m : ModelCatalog::instance().models()) {
        auto add = [&list](const QString &name, const UsbIdentity &id) {
            SupportInfo s;
            std::memset(&s, 0, sizeof s);
            copyText(s.modelName, name.toUtf8());
            copyText(s.vidText, QByteArray::number(id.vendorId, 16).rightJustified(4, '0'));
            copyText(s.pidText, QByteArray::number(id.productId, 16).rightJustified(4, '0'));
            list.push_back(s);
        };
        add(m.name, m.usb);
        if (m.hasReceiver)
            add(m.name + QStringLiteral(" receiver"), m.receiver);
    }
}

void CZeblinHid_GetHidInfoList(std::list<std::string> *list)
{
    if (!list)
        return;
    ensureHidInit();
    const int vendorId = ModelCatalog::instance().vendorId();
    if (vendorId > 0) {
        hid_device_info *all = hid_enumerate(ushort(vendorId), 0);
        for (hid_device_info *i = all; i; i = i->next) {
            bool receiver = false;
            if (i->path && identify(i, &receiver))
                list->push_back(i->path);
        }
        hid_free_enumeration(all);
    }
    for (const ZeblinEmu::DevicePtr &d : ZeblinEmu::EmulatorHub::instance().pluggedDevices()) {
        if (!d->isBootloader())
            list->push_back(d->path().toLatin1().toStdString());
    }
}

void CZeblinHid_GetBootloaderPathList(std::list<std::string> *list)
{
    if (!list)
        return;
    ensureHidInit();
    static const unsigned short pairs[][2] = {{0x0416, 0x3f00}, {0x1FC9, 0xF7DF}, {0x0416, 0x3f01}};
    hid_device_info *all = hid_enumerate(0, 0);
    for (hid_device_info *i = all; i; i = i->next) {
        for (const auto &pair : pairs) {
            if (i->path && i->vendor_id == pair[0] && i->product_id == pair[1]) {
                list->push_back(i->path);
                break;
            }
        }
    }
    hid_free_enumeration(all);
    for (const ZeblinEmu::DevicePtr &d : ZeblinEmu::EmulatorHub::instance().pluggedDevices()) {
        if (d->isBootloader())
            list->push_back(d->path().toLatin1().toStdString());
    }
}

void CZeblinHid_GetHidInfoStuMapList(std::map<std::string, SupportedModelInfo> *map)
{
    if (!map)
        return;
    for (const ModelEntry &m : ModelCatalog::instance().models()) {
        SupportedModelInfo s;
        std::memset(&s, 0, sizeof s);
        copyText(s.deviceKind, m.deviceKind.toUtf8());
        for (size_t i = 0; i < 4; ++i)
            s.modelValues[i] = m.modelValues[i];
        copyText(s.modelName, m.name.toUtf8());
        s.layoutNumber = m.layoutNumber;
        copyText(s.productName, m.productName.toUtf8());
        copyText(s.likeName, m.likeName.toUtf8());
        (*map)[m.name.toStdString()] = s;
    }
}

ZeblinBool CZeblinHid_GetHidAndFirmwareInfoStu(const char *path, ConnectedHidInfo *info, FirmwareInfo *firmware)
{
    if (!path || !*path)
        return 0;
    if (isEmulatedPath(path)) {
        const ZeblinEmu::DevicePtr d = ZeblinEmu::EmulatorHub::instance().find(QString::fromLatin1(path));
        if (!d || !d->isPlugged() || d->isBootloader())
            return 0;
        const UsbIdentity &id = d->isReceiver() ? d->modelEntry().receiver : d->modelEntry().usb;
        fillRecords(d->modelEntry(), d->isReceiver(), QByteArray(path), QByteArray(), QByteArray(),
                    id.interfaceNumber, d->firmwareTexts(), info, firmware);
        return 1;
    }
    ensureHidInit();
    const int vendorId = ModelCatalog::instance().vendorId();
    if (vendorId <= 0)
        return 0;
    ZeblinBool found = 0;
    hid_device_info *all = hid_enumerate(ushort(vendorId), 0);
    for (hid_device_info *i = all; i && !found; i = i->next) {
        if (!i->path || std::strcmp(i->path, path) != 0)
            continue;
        bool receiver = false;
        if (const ModelEntry *m = identify(i, &receiver)) {
            fillRecords(*m, receiver, QByteArray(path), fromWide(i->manufacturer_string),
                        fromWide(i->product_string), i->interface_number, catalogueFirmwareTexts(*m, receiver),
                        info, firmware);
            found = 1;
        }
    }
    hid_free_enumeration(all);
    return found;
}

void CZeblinHid_SetEmulatedChangeListener(ZeblinDeviceChangeListener listener)
{
    if (!listener) {
        ZeblinEmu::EmulatorHub::instance().setChangeListener(nullptr);
        return;
    }
    ZeblinEmu::EmulatorHub::instance().setChangeListener(
        [listener](bool arrived, const QString &, const QString &interfaceName) {
            listener(arrived, interfaceName.toUtf8().toStdString());
        });
}
