#pragma once
// Our firmware images (docs/firmware-images.md): the family of each model, the one name of
// an image in the program's store, and the two file formats with their check values.
//
//   .bin  exactly the family's size; a 50-byte info text at the family's offset
//         ("identity 1,identity 2,free,identity 4,model,version"); the last 4 bytes the
//         CRC-32 (little-endian) of every byte before them.
//   .ufw  a 40-byte header (magic "ZUFW", format 1, product text of 17 bytes, version of
//         4 bytes, payload length, CRC-16 and CRC-32 of the payload), then the payload.
//
// The image generator, the firmware check, our ufw module and the emulator read and write
// them only through these functions.

#include "ZeblinSdkExport.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

enum class FirmwareImageKind {
    None,          // the model has no firmware update
    UfwImage,      // read and flashed through the ufw module
    BinImage512K,  // flashed through the bootloader; receivers have their own image
    BinImage256K,  // flashed through the bootloader; one image for cable and receiver
};

namespace ZeblinFirmware {

constexpr char StorePrefix[] = ":/images/UpdateFirmwareFile/";
constexpr int InfoTextSize = 50;
constexpr int UfwHeaderSize = 40;
constexpr int UfwProductSize = 17;
constexpr int UfwVersionSize = 4;

// The kind a catalogue text names ("UfwImage", "BinImage512K", "BinImage256K").
ZEBLINSDK_CXX FirmwareImageKind kindFromText(const QString &text);
// The family of a catalogue model (exact name); None for a model that is not there.
ZEBLINSDK_CXX FirmwareImageKind kindOfModel(const QString &model);
// The store's file name of a model's image for a cable (dongle false) or receiver
// connection: "<model>.ufw" / "<model>_Dongle.ufw", "<model>.bin" / "<model>_Dongle.bin";
// a BinImage256K model has no receiver variant ("<model>.bin" for both). Empty for None.
ZEBLINSDK_CXX QString imageFileName(const QString &model, FirmwareImageKind kind, bool dongle);

// .bin: the exact image size and the info text's offset (0 for the other kinds).
ZEBLINSDK_CXX int binImageSize(FirmwareImageKind kind);
ZEBLINSDK_CXX int binInfoOffset(FirmwareImageKind kind);
// An image of the kind's size: payload bytes drawn from the seed, the info text (at most 50
// bytes, padded with zeros) at its offset, the CRC-32 trailer. Empty for another kind.
ZEBLINSDK_CXX QByteArray buildBinImage(FirmwareImageKind kind, const QByteArray &infoText, const QByteArray &seed);
// Exactly the kind's size and a matching CRC-32 trailer.
ZEBLINSDK_CXX bool binImageIntact(FirmwareImageKind kind, const QByteArray &image);

struct ZEBLINSDK_CXX UfwContents
{
    QByteArray product; // at most 17 bytes, up to the first zero
    QByteArray version; // at most 4 bytes, up to the first zero
    QByteArray payload;
    quint16 crc16 = 0;
    quint32 crc32 = 0;
};
// A .ufw file of the product text (cut to 17 bytes), the version (cut to 4) and the payload.
ZEBLINSDK_CXX QByteArray buildUfwImage(const QByteArray &product, const QByteArray &version,
                                       const QByteArray &payload);
// Reads a .ufw file; false for a file that is short, long, of another format, or whose
// payload does not match its check values.
ZEBLINSDK_CXX bool parseUfwImage(const QByteArray &file, UfwContents *out);

// Versions as texts: -1, 0, 1 as a sorts below, equal to or above b, byte by byte with
// A-Z folded to a-z (unsigned); a proper beginning of the other is the smaller.
ZEBLINSDK_CXX int compareVersions(const QByteArray &a, const QByteArray &b);

// Check values: CRC-32 (IEEE 802.3, reflected, as zlib) and CRC-16 (CCITT, 0x1021, start 0xFFFF).
ZEBLINSDK_CXX quint32 crc32(const char *data, qint64 size);
ZEBLINSDK_CXX quint16 crc16(const char *data, qint64 size);

} // namespace ZeblinFirmware
