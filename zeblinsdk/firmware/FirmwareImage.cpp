#include "sdk/ZeblinFirmwareImage.h"

#include "sdk/ZeblinModelCatalog.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace ZeblinFirmware {

namespace {

constexpr char UfwMagic[4] = {'Z', 'U', 'F', 'W'};
constexpr quint16 UfwFormat = 1;
// Header fields of a .ufw file.
constexpr int UfwFormatAt = 4;
constexpr int UfwProductAt = 6;
constexpr int UfwVersionAt = UfwProductAt + UfwProductSize;   // 23
constexpr int UfwLengthAt = UfwVersionAt + UfwVersionSize;    // 27
constexpr int UfwCrc16At = UfwLengthAt + 4;                   // 31
constexpr int UfwCrc32At = UfwCrc16At + 2;                    // 33
static_assert(UfwCrc32At + 4 <= UfwHeaderSize, "header fields fit");

const std::array<quint32, 256> &crc32Table()
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

QByteArray textUpToZero(const char *data, int size)
{
    return QByteArray(data, int(qstrnlen(data, uint(size))));
}

} // namespace

int compareVersions(const QByteArray &a, const QByteArray &b)
{
    auto fold = [](char c) { return uchar((c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c); };
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const uchar x = fold(a[i]);
        const uchar y = fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

FirmwareImageKind kindFromText(const QString &text)
{
    if (text == QLatin1String("UfwImage"))
        return FirmwareImageKind::UfwImage;
    if (text == QLatin1String("BinImage512K"))
        return FirmwareImageKind::BinImage512K;
    if (text == QLatin1String("BinImage256K"))
        return FirmwareImageKind::BinImage256K;
    return FirmwareImageKind::None;
}

FirmwareImageKind kindOfModel(const QString &model)
{
    const ModelEntry *m = ModelCatalog::instance().find(model);
    return m ? kindFromText(m->firmwareKind) : FirmwareImageKind::None;
}

QString imageFileName(const QString &model, FirmwareImageKind kind, bool dongle)
{
    switch (kind) {
    case FirmwareImageKind::UfwImage:
        return model + (dongle ? QStringLiteral("_Dongle.ufw") : QStringLiteral(".ufw"));
    case FirmwareImageKind::BinImage512K:
        return model + (dongle ? QStringLiteral("_Dongle.bin") : QStringLiteral(".bin"));
    case FirmwareImageKind::BinImage256K:
        return model + QStringLiteral(".bin");
    case FirmwareImageKind::None:
        break;
    }
    return QString();
}

int binImageSize(FirmwareImageKind kind)
{
    switch (kind) {
    case FirmwareImageKind::BinImage512K:
        return 0x80000;
    case FirmwareImageKind::BinImage256K:
        return 0x40000;
    default:
        return 0;
    }
}

int binInfoOffset(FirmwareImageKind kind)
{
    switch (kind) {
    case FirmwareImageKind::BinImage512K:
        return 0x10840;
    case FirmwareImageKind::BinImage256K:
        return 0x1FE1C;
    default:
        return 0;
    }
}

QByteArray buildBinImage(FirmwareImageKind kind, const QByteArray &infoText, const QByteArray &seed)
{
    const int size = binImageSize(kind);
    if (size == 0)
        return QByteArray();
    QByteArray image(size, '\0');
    // Payload: a fixed pseudo-random sequence of the seed (xorshift), so every build of an
    // image is byte for byte the same.
    quint32 state = crc32(seed.constData(), seed.size()) | 1u;
    for (int i = 0; i < size - 4; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        image[i] = char(state & 0xFF);
    }
    const int at = binInfoOffset(kind);
    std::memset(image.data() + at, 0, InfoTextSize);
    std::memcpy(image.data() + at, infoText.constData(), size_t(qMin(infoText.size(), InfoTextSize)));
    qToLittleEndian<quint32>(crc32(image.constData(), size - 4), image.data() + size - 4);
    return image;
}

bool binImageIntact(FirmwareImageKind kind, const QByteArray &image)
{
    const int size = binImageSize(kind);
    if (size == 0 || image.size() != size)
        return false;
    return qFromLittleEndian<quint32>(image.constData() + size - 4) == crc32(image.constData(), size - 4);
}

QByteArray buildUfwImage(const QByteArray &product, const QByteArray &version, const QByteArray &payload)
{
    std::array<char, UfwHeaderSize> h{};
    std::memcpy(h.data(), UfwMagic, sizeof UfwMagic);
    qToLittleEndian<quint16>(UfwFormat, h.data() + UfwFormatAt);
    std::memcpy(h.data() + UfwProductAt, product.constData(), size_t(qMin(product.size(), UfwProductSize)));
    std::memcpy(h.data() + UfwVersionAt, version.constData(), size_t(qMin(version.size(), UfwVersionSize)));
    qToLittleEndian<quint32>(quint32(payload.size()), h.data() + UfwLengthAt);
    qToLittleEndian<quint16>(crc16(payload.constData(), payload.size()), h.data() + UfwCrc16At);
    qToLittleEndian<quint32>(crc32(payload.constData(), payload.size()), h.data() + UfwCrc32At);
    return QByteArray(h.data(), int(h.size())) + payload;
}

bool parseUfwImage(const QByteArray &file, UfwContents *out)
{
    if (file.size() < UfwHeaderSize || std::memcmp(file.constData(), UfwMagic, sizeof UfwMagic) != 0)
        return false;
    const char *h = file.constData();
    if (qFromLittleEndian<quint16>(h + UfwFormatAt) != UfwFormat)
        return false;
    const quint32 length = qFromLittleEndian<quint32>(h + UfwLengthAt);
    if (quint64(file.size()) != quint64(UfwHeaderSize) + length)
        return false;
    const char *payload = h + UfwHeaderSize;
    const quint16 c16 = qFromLittleEndian<quint16>(h + UfwCrc16At);
    const quint32 c32 = qFromLittleEndian<quint32>(h + UfwCrc32At);
    if (crc16(payload, length) != c16 || crc32(payload, length) != c32)
        return false;
    if (out) {
        out->product = textUpToZero(h + UfwProductAt, UfwProductSize);
        out->version = textUpToZero(h + UfwVersionAt, UfwVersionSize);
        out->payload = QByteArray(payload, int(length));
        out->crc16 = c16;
        out->crc32 = c32;
    }
    return true;
}

quint32 crc32(const char *data, qint64 size)
{
    const auto &table = crc32Table();
    quint32 c = 0xFFFFFFFFu;
    for (qint64 i = 0; i < size; ++i)
        c = table[(c ^ quint8(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

quint16 crc16(const char *data, qint64 size)
{
    quint16 c = 0xFFFF;
    for (qint64 i = 0; i < size; ++i) {
        c ^= quint16(quint8(data[i])) << 8;
        for (int k = 0; k < 8; ++k)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
    }
    return c;
}

} // namespace ZeblinFirmware
