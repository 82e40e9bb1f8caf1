// CZeblinHid_FirmwareUpgrade: a .bin image into a bootloader over our protocol
// (BootloaderProtocol.h, docs/bootloader-protocol.md).
#include "ZeblinSdkHid.h"

#include "core/SdkLog.h"
#include "firmware/BootloaderProtocol.h"
#include "sdk/ZeblinFirmwareImage.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <thread>

namespace {

using namespace ZeblinBoot;

// The longest wait for each reply. Erasing a region takes the flash its time; the rest
// answer within a few milliseconds.
constexpr int InfoWaitMs = 500;
constexpr int EraseWaitMs = 5000;
constexpr int WriteWaitMs = 500;
constexpr int VerifyWaitMs = 2000;
constexpr int RunWaitMs = 500;
// Between two reports the bootloader gets one pacing period (1 ms).
constexpr int PacingPeriod = 100;

class Session
{
public:
    explicit Session(int handle) : m_handle(handle)
    {
        CZeblinHid_SetNonblocking(handle, 1);
        CZeblinHid_highPrecisionTimerInit(&m_timer);
        CZeblinHid_highPrecisionTimerStart(&m_timer);
    }
    ~Session() { CZeblinHid_highPrecisionTimerStop(&m_timer); }

    // Sends the request and waits for its reply: false when the write fails, nothing
    // matching comes in time, or anything else comes first.
    bool exchange(Packet request, Packet *reply, int waitMs)
    {
        request[2] = m_sequence++;
        if (m_sent)
            CZeblinHid_highPrecisionTimerRuning(PacingPeriod, &m_timer);
        m_sent = true;
        if (CZeblinHid_HidWriteBuff(m_handle, request.data(), nullptr) < 0) {
            m_why = "write refused";
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            Packet in{};
            const int n = CZeblinHid_HidReadBuff(m_handle, in.data());
            if (n < 0) {
                m_why = "device gone";
                return false;
            }
            if (n > 0) {
                if (in[0] != ReportId || in[1] != (request[1] | ReplyFlag) || in[2] != request[2]) {
                    m_why = "unexpected reply";
                    return false;
                }
                *reply = in;
                return true;
            }
            if (waited.elapsed() >= waitMs) {
                m_why = "no reply in time";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // After a command's last reply: a repeated or stray answer fails the step.
    bool quiet()
    {
        Packet in{};
        return CZeblinHid_HidReadBuff(m_handle, in.data()) == 0;
    }

    const char *why() const { return m_why; }

private:
    int m_handle;
    HidTimerState m_timer{};
    uint8_t m_sequence = 1;
    bool m_sent = false;
    const char *m_why = "";
};

bool equalFolded(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

QByteArray zeroEnded(const char *data, int size)
{
    const QByteArray raw(data, size);
    const int end = raw.indexOf('\0');
    return end < 0 ? raw : raw.left(end);
}

int fail(int result, const char *step, const char *why)
{
    qCWarning(zeblinSdkLog).noquote() << QStringLiteral("---------- *** [Firmware] %1: %2 (%3) *** ----------")
                                             .arg(QLatin1String(step), QLatin1String(why))
                                             .arg(result);
    return result;
}

} // namespace

int CZeblinHid_FirmwareUpgrade(int handle, const char *imagePath, int, int, int isDongle,
                               ZeblinFirmwareProgress progress)
{
    if (handle <= 0 || !imagePath || !*imagePath)
        return ZeblinFirmware_BadArgument;
    Session s(handle);
    Packet reply{};

    // Who is there, before the file is even read.
    if (!s.exchange(request(Info, 0), &reply, InfoWaitMs) || reply[3] != Ok)
        return fail(ZeblinFirmware_NoBootloader, "INFO", s.why());
    const int capacity = int(qMin<uint32_t>(getU32(reply, 4), 0x10000000u));
    const bool receiver = reply[9] != 0;
    const QList<QByteArray> identity =
        zeroEnded(reinterpret_cast<const char *>(reply.data()) + InfoTextOffset, InfoTextSize).split(',');
    const QByteArray model = identity.value(4);
    const FirmwareImageKind kind = ZeblinFirmware::kindOfModel(QString::fromUtf8(model));
    if (kind != FirmwareImageKind::BinImage256K && kind != FirmwareImageKind::BinImage512K)
        return fail(ZeblinFirmware_WrongDevice, "INFO", "not a model of ours flashed by its bootloader");
    if (receiver != (isDongle != 0))
        return fail(ZeblinFirmware_WrongDevice, "INFO", "the other side (keyboard or receiver)");

    // The image, read once: what is flashed is what was checked.
    const int size = ZeblinFirmware::binImageSize(kind);
    QFile file(QString::fromLocal8Bit(imagePath));
    if (!file.open(QIODevice::ReadOnly))
        return fail(ZeblinFirmware_FileError, "image", "cannot be opened");
    const QByteArray image = file.read(qint64(size) + 1);
    file.close();
    if (!ZeblinFirmware::binImageIntact(kind, image))
        return fail(ZeblinFirmware_BadImage, "image", "not an intact image of the family");
    const QList<QByteArray> info =
        zeroEnded(image.constData() + ZeblinFirmware::binInfoOffset(kind), ZeblinFirmware::InfoTextSize).split(',');
    for (int field : {0, 1, 3, 4}) {
        if (!equalFolded(info.value(field), identity.value(field)))
            return fail(ZeblinFirmware_WrongDevice, "image", "made for another device");
    }
    if (image.size() > capacity)
        return fail(ZeblinFirmware_BadImage, "image", "larger than the application region");

    // One step: its request answered in time with the status Ok.
    auto step = [&s, &reply](const Packet &req, int waitMs, const char **why) {
        if (!s.exchange(req, &reply, waitMs)) {
            *why = s.why();
            return false;
        }
        *why = reply[3] == Mismatch ? "mismatch" : "refused";
        return reply[3] == Ok;
    };
    const char *why = "";
    if (!step(request(Erase, 0), EraseWaitMs, &why))
        return fail(ZeblinFirmware_EraseFailed, "ERASE", why);

    const int total = image.size();
    if (progress)
        progress(total, 0);
    for (int at = 0; at < total; at += ChunkSize) {
        const int length = qMin(ChunkSize, total - at);
        Packet p = request(Write, 0);
        p[3] = uint8_t(length);
        putU32(p, 4, uint32_t(at));
        std::memcpy(p.data() + DataOffset, image.constData() + at, size_t(length));
        if (!step(p, WriteWaitMs, &why))
            return fail(ZeblinFirmware_WriteFailed, "WRITE", why);
        if (getU32(reply, 4) != uint32_t(at) || reply[8] != uint8_t(length))
            return fail(ZeblinFirmware_WriteFailed, "WRITE", "another chunk acknowledged");
        if (progress)
            progress(total, at + length);
    }
    if (!s.quiet())
        return fail(ZeblinFirmware_WriteFailed, "WRITE", "a repeated acknowledgement");

    Packet v = request(Verify, 0);
    putU32(v, 4, uint32_t(total));
    putU32(v, 8, ZeblinFirmware::crc32(image.constData(), total));
    if (!step(v, VerifyWaitMs, &why))
        return fail(ZeblinFirmware_VerifyFailed, "VERIFY", why);
    if (!step(request(Run, 0), RunWaitMs, &why))
        return fail(ZeblinFirmware_RunFailed, "RUN", why);
    return ZeblinFirmware_Ok;
}
