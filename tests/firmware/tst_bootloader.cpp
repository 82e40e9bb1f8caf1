// The SDK's flashing call against the emulated bootloader: the hand-over of a .bin keyboard
// or receiver to its bootloader, a whole flash and the keyboard's return with the new
// version, and a fault at every step, with what reached the wire.
#include "BootloaderFixture.h"
#include "ZeblinTestMain.h"

using namespace BootTest;
using ZeblinEmu::BootFault;

namespace {

QList<QPair<int, int>> g_progress;
void recordProgress(int total, int done)
{
    g_progress << qMakePair(total, done);
}

} // namespace

class TestBootloader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keyboardLeavesAndBootloaderArrives();
    void flashesAndKeyboardReturns_data();
    void flashesAndKeyboardReturns();
    void faults_data();
    void faults();
    void restartWithoutVerifyStaysInBootloader();
    void argumentsAndHandle();

private:
    // A keyboard of the model (or its receiver) in its bootloader, with a handle on it.
    bool intoBootloader(const QString &model, bool receiver);
    QTemporaryDir m_dir;
    ZeblinEmu::DevicePtr m_keyboard;
    int m_handle = 0;
};

bool TestBootloader::intoBootloader(const QString &model, bool receiver)
{
    m_keyboard = hub().plug(model, QByteArray(), receiver);
    if (!m_keyboard || !enterBootloader(m_keyboard))
        return false;
    if (!QTest::qWaitFor([&] { return bootloaderPresent(m_keyboard); }, 15000))
        return false;
    m_handle = CZeblinHid_OpenPath(ZeblinEmu::bootloaderOf(m_keyboard)->path().toLatin1().constData());
    return m_handle > 0;
}

void TestBootloader::init()
{
    g_progress.clear();
}

void TestBootloader::cleanup()
{
    if (m_handle)
        CZeblinHid_Close(m_handle);
    m_handle = 0;
    m_keyboard.reset();
    hub().unplugAll();
}

void TestBootloader::keyboardLeavesAndBootloaderArrives()
{
    QStringList changes;
    hub().setChangeListener([&changes](bool arrived, const QString &, const QString &name) {
        changes << (arrived ? QStringLiteral("+") : QStringLiteral("-")) + name.section('/', 1, 1);
    });
    QVERIFY(intoBootloader("ZK87", false));
    hub().setChangeListener(nullptr);
    // Leaves with its own ids, arrives with the catalogue's bootloader ids; listed apart.
    QCOMPARE(changes, (QStringList{"+0003:1209:0001", "-0003:1209:0001", "+0003:0416:3f00"}));
    std::list<std::string> keyboards;
    CZeblinHid_GetHidInfoList(&keyboards);
    QVERIFY(keyboards.empty());
    QCOMPARE(bootloaderPaths(), QStringList{ZeblinEmu::bootloaderOf(m_keyboard)->path()});
    ConnectedHidInfo info{};
    FirmwareInfo fw{};
    QVERIFY(!CZeblinHid_GetHidAndFirmwareInfoStu(bootloaderPaths().value(0).toLatin1().constData(), &info, &fw));

    // The receiver of ZK75W has its own bootloader; a disk-mode model leaves for a drive
    // instead.
    QVERIFY(intoBootloader("ZK75W", true));
    QCOMPARE(hub().interfaceName(*ZeblinEmu::bootloaderOf(m_keyboard)).section('/', 1, 1),
             QStringLiteral("0003:0416:3f01"));
    const ZeblinEmu::DevicePtr disk = hub().plug("ZM68HE");
    QVERIFY(enterBootloader(disk));
    QTRY_VERIFY(!disk->isPlugged());
    QTRY_COMPARE(ZeblinEmu::diskState(disk)->letter, 'A');
    QCOMPARE(bootloaderPaths().size(), 2);
}

void TestBootloader::flashesAndKeyboardReturns_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("receiver");
    QTest::newRow("ZK87 256 KB") << "ZK87" << false;
    QTest::newRow("ZK75W receiver 512 KB") << "ZK75W" << true;
}

void TestBootloader::flashesAndKeyboardReturns()
{
    QFETCH(QString, model);
    QFETCH(bool, receiver);
    QVERIFY(intoBootloader(model, receiver));
    const QByteArray bytes = image(model, receiver, "V9.00.01");
    const QString path = writeFile(m_dir, model + ".bin", bytes);
    QCOMPARE(CZeblinHid_FirmwareUpgrade(m_handle, QFile::encodeName(path).constData(), 0x40000, 0, receiver ? 1 : 0,
                                        recordProgress),
             0);

    // progress(total, done): from 0, strictly rising, ending at the image's size.
    QVERIFY(!g_progress.isEmpty());
    QCOMPARE(g_progress.first(), qMakePair(bytes.size(), 0));
    QCOMPARE(g_progress.last(), qMakePair(bytes.size(), bytes.size()));
    for (int i = 1; i < g_progress.size(); ++i)
        QVERIFY(g_progress[i].second > g_progress[i - 1].second && g_progress[i].first == bytes.size());

    // INFO, ERASE, the chunks in order, VERIFY, RUN; the flash holds the image.
    const QList<int> wire = commands(m_keyboard);
    const int chunks = (bytes.size() + ZeblinBoot::ChunkSize - 1) / ZeblinBoot::ChunkSize;
    QCOMPARE(wire.size(), chunks + 4);
    QCOMPARE(wire.mid(0, 2), (QList<int>{ZeblinBoot::Info, ZeblinBoot::Erase}));
    QCOMPARE(wire.count(ZeblinBoot::Write), chunks);
    QCOMPARE(wire.mid(wire.size() - 2), (QList<int>{ZeblinBoot::Verify, ZeblinBoot::Run}));
    QCOMPARE(ZeblinEmu::bootloaderState(m_keyboard)->flash, bytes);

    // The handle stays the caller's until it closes it; the keyboard returns flashed.
    QVERIFY(QTest::qWaitFor([&] { return m_keyboard->isPlugged(); }, 15000));
    QVERIFY(!bootloaderPresent(m_keyboard));
    QCOMPARE(m_keyboard->firmwareTexts().value(6), QByteArray("V9.00.01"));
    std::list<std::string> keyboards;
    CZeblinHid_GetHidInfoList(&keyboards);
    QCOMPARE(keyboards.size(), size_t(1));
}

void TestBootloader::faults_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QString>("imageOf"); // "" the right image, "damaged", "ZK75W", "dongle"
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("erased");
    QTest::addColumn<QString>("logged"); // the failing step and why it failed
    using F = BootFault;
    QTest::newRow("INFO silent") << int(F::InfoSilent) << 0 << "" << int(ZeblinFirmware_NoBootloader) << false << "INFO: no reply in time";
    QTest::newRow("INFO foreign") << int(F::InfoForeign) << 0 << "" << int(ZeblinFirmware_WrongDevice) << false << "INFO: not a model of ours";
    QTest::newRow("image damaged") << int(F::None) << 0 << "damaged" << int(ZeblinFirmware_BadImage) << false << "image: not an intact image";
    QTest::newRow("another model's image") << int(F::None) << 0 << "ZK75W" << int(ZeblinFirmware_BadImage) << false << "image: not an intact image";
    QTest::newRow("another identity") << int(F::None) << 0 << "identity" << int(ZeblinFirmware_WrongDevice) << false << "image: made for another device";
    QTest::newRow("flashed as a receiver") << int(F::None) << 0 << "dongle" << int(ZeblinFirmware_WrongDevice) << false << "INFO: the other side";
    QTest::newRow("ERASE refused") << int(F::EraseRefused) << 0 << "" << int(ZeblinFirmware_EraseFailed) << false << "ERASE: refused";
    QTest::newRow("WRITE 0 failed") << int(F::WriteFailed) << 0 << "" << int(ZeblinFirmware_WriteFailed) << true << "WRITE: refused";
    QTest::newRow("WRITE 3 failed") << int(F::WriteFailed) << 3 << "" << int(ZeblinFirmware_WriteFailed) << true << "WRITE: refused";
    QTest::newRow("unplugged at WRITE 2") << int(F::WriteUnplugged) << 2 << "" << int(ZeblinFirmware_WriteFailed) << true << "WRITE: device gone";
    QTest::newRow("WRITE 1 wrong address") << int(F::WrongAddress) << 1 << "" << int(ZeblinFirmware_WriteFailed) << true << "WRITE: another chunk acknowledged";
    QTest::newRow("WRITE 1 acknowledged twice") << int(F::RepeatedAck) << 1 << "" << int(ZeblinFirmware_WriteFailed) << true << "WRITE: unexpected reply";
    QTest::newRow("VERIFY mismatch") << int(F::VerifyMismatch) << 0 << "" << int(ZeblinFirmware_VerifyFailed) << true << "VERIFY: mismatch";
    QTest::newRow("RUN refused") << int(F::RunRefused) << 0 << "" << int(ZeblinFirmware_RunFailed) << true << "RUN: refused";
}

void TestBootloader::faults()
{
    QFETCH(int, step);
    QFETCH(int, chunk);
    QFETCH(QString, imageOf);
    QFETCH(int, result);
    QFETCH(bool, erased);
    QFETCH(QString, logged);
    m_keyboard = hub().plug("ZK87");
    {
        const auto st = ZeblinEmu::bootloaderState(m_keyboard);
        std::lock_guard<std::mutex> l(st->mutex);
        st->faults << BootFault{BootFault::Step(step), chunk};
    }
    QVERIFY(enterBootloader(m_keyboard));
    QVERIFY(QTest::qWaitFor([&] { return bootloaderPresent(m_keyboard); }, 15000));
    m_handle = CZeblinHid_OpenPath(ZeblinEmu::bootloaderOf(m_keyboard)->path().toLatin1().constData());
    QVERIFY(m_handle > 0);

    QByteArray bytes = image("ZK87", false);
    if (imageOf == "damaged")
        bytes[100] = char(bytes[100] ^ 1);
    else if (imageOf == "ZK75W")
        bytes = image("ZK75W", false);
    else if (imageOf == "identity")
        bytes = ZeblinFirmware::buildBinImage(FirmwareImageKind::BinImage256K,
                                              "Zeblin-ZK88-KB,ZB32F103,26,MB-V2,ZK87,V9.00.01", "x");
    const QString path = writeFile(m_dir, "ZK87.bin", bytes);
    // The call ends at the failing step, for the reason the fault gives: a reply that came
    // ends its wait at once; only a bootloader that stays silent waits out the bound.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("\\[Firmware\\] " + QRegularExpression::escape(logged)));
    QCOMPARE(CZeblinHid_FirmwareUpgrade(m_handle, QFile::encodeName(path).constData(), 0x40000, 0,
                                        imageOf == "dongle" ? 1 : 0, recordProgress),
             result);

    // A refused check never reaches ERASE; nothing after the failing step goes out.
    const QList<int> wire = commands(m_keyboard);
    QCOMPARE(wire.contains(ZeblinBoot::Erase), erased || step == BootFault::EraseRefused);
    if (step != BootFault::RunRefused)
        QVERIFY(!wire.contains(ZeblinBoot::Run));
    if (step == BootFault::WriteFailed || step == BootFault::WriteUnplugged)
        QCOMPARE(wire.count(ZeblinBoot::Write), chunk + 1);
    // Progress only for chunks the bootloader acknowledged well.
    if (step >= BootFault::WriteFailed && step <= BootFault::RepeatedAck)
        QVERIFY(g_progress.last().second <= (chunk + 1) * ZeblinBoot::ChunkSize);
    else if (!erased)
        QVERIFY(g_progress.isEmpty());

    // Erased without a matching VERIFY: the keyboard is not back, the bootloader stays.
    QTest::qWait(100);
    QVERIFY(!m_keyboard->isPlugged());
}

void TestBootloader::restartWithoutVerifyStaysInBootloader()
{
    m_keyboard = hub().plug("ZK87");
    const auto st = ZeblinEmu::bootloaderState(m_keyboard);
    {
        std::lock_guard<std::mutex> l(st->mutex);
        st->faults << BootFault{BootFault::WriteUnplugged, 5};
    }
    QVERIFY(enterBootloader(m_keyboard));
    QVERIFY(QTest::qWaitFor([&] { return bootloaderPresent(m_keyboard); }, 15000));
    const QString bootPath = ZeblinEmu::bootloaderOf(m_keyboard)->path();
    const QString path = writeFile(m_dir, "ZK87.bin", image("ZK87", false));
    m_handle = CZeblinHid_OpenPath(bootPath.toLatin1().constData());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\[Firmware\\] WRITE"));
    QCOMPARE(CZeblinHid_FirmwareUpgrade(m_handle, QFile::encodeName(path).constData(), 0x40000, 0, 0, nullptr),
             int(ZeblinFirmware_WriteFailed));
    CZeblinHid_Close(m_handle);
    m_handle = 0;

    // Power comes back: the bootloader again (the region was erased), not the keyboard;
    // a second flash on a fresh handle finishes it.
    QVERIFY(QTest::qWaitFor([&] { return !bootloaderPresent(m_keyboard); }, 15000));
    ZeblinEmu::restartBootloader(m_keyboard);
    QVERIFY(QTest::qWaitFor([&] { return bootloaderPresent(m_keyboard); }, 15000));
    QVERIFY(!m_keyboard->isPlugged());
    m_handle = CZeblinHid_OpenPath(bootPath.toLatin1().constData());
    QCOMPARE(CZeblinHid_FirmwareUpgrade(m_handle, QFile::encodeName(path).constData(), 0x40000, 0, 0, nullptr), 0);
    QVERIFY(QTest::qWaitFor([&] { return m_keyboard->isPlugged(); }, 15000));

    // A valid application restarts as the keyboard.
    ZeblinEmu::restartBootloader(m_keyboard);
    QTRY_VERIFY(m_keyboard->isPlugged());
    QVERIFY(!bootloaderPresent(m_keyboard));
}

void TestBootloader::argumentsAndHandle()
{
    QCOMPARE(CZeblinHid_FirmwareUpgrade(0, "x", 0x40000, 0, 0, nullptr), int(ZeblinFirmware_BadArgument));
    QVERIFY(intoBootloader("ZK87", false));
    QCOMPARE(CZeblinHid_FirmwareUpgrade(m_handle, nullptr, 0x40000, 0, 0, nullptr), int(ZeblinFirmware_BadArgument));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\[Firmware\\] image: cannot be opened"));
    QCOMPARE(CZeblinHid_FirmwareUpgrade(m_handle, "/nonexistent/ZK87.bin", 0x40000, 0, 0, nullptr),
             int(ZeblinFirmware_FileError));
    // The handle is still the caller's and still open: INFO answers again.
    unsigned char info[64] = {0x01, ZeblinBoot::Info, 0x42};
    QCOMPARE(CZeblinHid_HidWriteBuff(m_handle, info, nullptr), 64);
    unsigned char reply[64] = {};
    QVERIFY(QTest::qWaitFor([&] { return CZeblinHid_HidReadBuff(m_handle, reply) > 0; }, 15000));
    QCOMPARE(int(reply[2]), 0x42);
    // A bootloader that is gone fails within its wait.
    hub().unplug(ZeblinEmu::bootloaderOf(m_keyboard));
    const QString path = writeFile(m_dir, "ZK87.bin", image("ZK87", false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\[Firmware\\] INFO"));
    QCOMPARE(CZeblinHid_FirmwareUpgrade(m_handle, QFile::encodeName(path).constData(), 0x40000, 0, 0, nullptr),
             int(ZeblinFirmware_NoBootloader));
}

ZEBLIN_TEST_MAIN_CORE(TestBootloader)
#include "tst_bootloader.moc"
