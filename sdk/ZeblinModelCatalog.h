#pragma once
// The catalogue of our keyboard models, published by the SDK library and read once from its
// resource ":/zeblinsdk/hid/models.json". Every per-model value (USB ids, layout number,
// device type, light frame size, side lights, picture size, Enter notch, the flags
// hallEffect, prohibitSleep, reportsKeyboardMode, firmware texts, receiver) comes from here,
// so no two tables can disagree and no code compares model names.

#include "ZeblinSdkExport.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

struct ZEBLINSDK_CXX UsbIdentity
{
    int vendorId = 0;
    int productId = 0;
    int interfaceNumber = -1; // the interface carrying the vendor reports
    QString manufacturer;
    QString product;
};

struct ZEBLINSDK_CXX ModelEntry
{
    QString name;
    QString productName;
    QString likeName;
    QString deviceKind; // "keyboard"
    UsbIdentity usb;
    bool hasReceiver = false;
    UsbIdentity receiver;             // valid when hasReceiver
    QStringList receiverFirmware;     // 13 texts
    int deviceType = 0;
    int layoutNumber = 0;
    std::array<int, 4> modelValues{{0, 0, 0, 0}};
    int sideLightCount = 0;
    int lightFramePackets = 10;       // 10 or 11
    // LEDs of the side part of a USB light frame: the side lights, or 33 for a model
    // without (the keyboard takes the side part all the same).
    int usbSideLedCount() const { return sideLightCount > 0 ? sideLightCount : DefaultUsbSideLeds; }
    static constexpr int DefaultUsbSideLeds = 33;
    bool hallEffect = false;
    bool specialEnterKey = false;
    bool enterNotch35 = false;
    bool reportsKeyboardMode = false; // status byte 14
    bool prohibitSleep = false;       // offers "Prohibit Sleep"
    QSize picture;
    QString customLightVariant;       // empty: the file chosen by layout number
    // Music mode's rows that a model's layout number does not settle: the key columns of a
    // layout-68 model (17 or 18; 0 keeps the layout's 16), one column per band, and the
    // band colour table ("PrimaryFirst"; empty for the rainbow table).
    int musicColumns = 0;
    bool musicColumnPerBand = false;
    QString musicBandTable;
    QString firmwareKind;             // "UfwImage", "BinImage512K", "BinImage256K" or empty
    QStringList firmware;             // 13 texts, text 6 the version
    // The ids the keyboard's (receiver's) bootloader arrives with (.bin families; 0:0 for none).
    UsbIdentity bootloader;
    UsbIdentity receiverBootloader;
    QList<int> keyLightModes;
    QList<int> sideLightModes;
    int speedMax = 0;
    int brightnessMax = 0;
    QList<int> fnKeyColumns;          // 22 row masks
    QList<int> keyColumns;            // 22 row masks of the layout's keys (Hall-effect models)
    int hallTriggerLevels = 0;
    int hallAntiShake = 0;
    int hallReportRate = 0;
};

class ZEBLINSDK_CXX ModelCatalog
{
public:
    static const ModelCatalog &instance();
    // A catalogue read from a model table text (the picture generator reads the file).
    static ModelCatalog fromJson(const QByteArray &json);

    const QList<ModelEntry> &models() const { return m_models; }
    // Exact, case-sensitive name; null when unknown.
    const ModelEntry *find(const QString &name) const;
    // The model whose keyboard or receiver has these ids; isReceiver tells which.
    const ModelEntry *findUsb(int vendorId, int productId, bool *isReceiver = nullptr) const;
    int vendorId() const { return m_vendorId; }
    // False when the resource did not parse (the catalogue is then empty).
    bool isValid() const { return m_valid; }

    // Shorthands for the per-model tables.
    static int lightFramePackets(const QString &name);
    static bool isHallEffect(const QString &name);
    static bool reportsKeyboardMode(const QString &name);
    static bool offersProhibitSleep(const QString &name);

    // What the keyboard view reads. A model name is put into a resource or file path only
    // when the catalogue has it.
    bool contains(const QString &name) const { return find(name) != nullptr; }
    // Picture pixels at zoom 1.0; 0 x 0 for a model that is not in the table.
    QSize pictureSize(const QString &name) const;
    // Notch of the L-shaped Enter at zoom 1.0: (10, 35) on the models with the tall notch,
    // (10, 30) on every other model.
    int enterNotchX(const QString &) const { return 10; }
    int enterNotchY(const QString &name) const;

private:
    ModelCatalog() = default;
    // Replaces the content with the table's; false when it does not parse.
    bool read(const QByteArray &json, QString *error);
    QList<ModelEntry> m_models;
    int m_vendorId = 0;
    bool m_valid = false;
};
