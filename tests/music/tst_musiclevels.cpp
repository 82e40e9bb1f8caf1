// Music mode without a sound server: the transform's layout, the spectrum of synthetic
// blocks, the band plans of the layouts, the bars and their fall, the colours, and the
// music mode's packet slot that cuts blocks out of the captured packets.
#include "ZeblinTestMain.h"

#include "MusicTestSupport.h"

#include "app/BandColourTable.h"
#include "platform/FFTRealWrapper.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/MusicLevels.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyser.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/SpectrumAnalyserThread.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <thread>
#include <vector>

using MusicTest::binFrequency;
using MusicTest::musicEngine;
using MusicTest::musicRecord;
using MusicTest::sine;

namespace {

FrequencySpectrum analyse(const QByteArray &block)
{
    SpectrumAnalyser analyser;
    FrequencySpectrum result;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum s) { result = s; });
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    analyser.calculate(block, format);
    return result;
}

// Packet p (counted from 1) of a stream of 1920-byte packets (480 frames, 10 ms at
// 48 kHz) that carries a tone in packets 10 to 18 and silence elsewhere.
constexpr int PacketFrames = 480;
constexpr int PacketBytes = PacketFrames * 4;
QByteArray tonePacket(int p)
{
    const double amplitude = p >= 10 && p <= 18 ? 0.5 : 0.0;
    return sine(binFrequency(37), amplitude, PacketFrames, qint64(p - 1) * PacketFrames);
}

struct Grid
{
    MusicLevels::Cells cells = {};
    QColor preview[ZeblinLightRows * ZeblinLightColumns];
    QColor at(int row, int column) const { return preview[row * ZeblinLightColumns + column]; }
};

} // namespace

class MusicLevelsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void transformLayout();
    void spectrumOfSyntheticBlocks();
    void bandPlans();
    void bandColours();
    void levelThresholds();
    void barFallsRowByRow();
    void alphaOnBlackAndColouredBottom();
    void packetSlotCutsBlocks();
    void packetsFromTheCaptureThread();
    void packetsEndingMidFrame();
};

void MusicLevelsTest::initTestCase()
{
    // No sound server here: music mode's capture start fails at once and quietly after the
    // first warning.
    qputenv("PULSE_SERVER", "unix:/nonexistent/zeblin-no-server");
}

void MusicLevelsTest::transformLayout()
{
    constexpr int N = FFTRealWrapper::Points;
    FFTRealWrapper fft;
    std::vector<float> in(N), out(N);
    struct Case
    {
        const char *what;
        int bin;
        bool isSine;
    };
    for (const Case &c : {Case{"cosine", 5, false}, Case{"sine", 37, true}, Case{"dc", 0, false},
                          Case{"nyquist", N / 2, false}}) {
        for (int i = 0; i < N; ++i)
            in[size_t(i)] = float(c.isSine ? std::sin(2.0 * M_PI * c.bin * i / N) : std::cos(2.0 * M_PI * c.bin * i / N));
        fft.calculateFFT(out.data(), in.data());
        const double peak = c.bin == 0 || c.bin == N / 2 ? N : N / 2.0;
        for (int k = 0; k <= N / 2; ++k) {
            const double re = out[size_t(k)];
            const double im = k > 0 && k < N / 2 ? out[size_t(N / 2 + k)] : 0.0;
            const double wantRe = k == c.bin && !c.isSine ? peak : 0.0;
            const double wantIm = k == c.bin && c.isSine ? -peak : 0.0; // forward transform, e^-i
            if (std::abs(re - wantRe) > 0.05 || std::abs(im - wantIm) > 0.05)
                QFAIL(qPrintable(QStringLiteral("%1: bin %2 is %3 %4i").arg(c.what).arg(k).arg(re).arg(im)));
        }
    }
}

void MusicLevelsTest::spectrumOfSyntheticBlocks()
{
    MusicLevels levels;
    levels.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
    struct Case
    {
        double bin;
        double amplitude;
        double band4;   // expected value of band 4 (-1: every band 0)
        int level;
        bool clipped;
    };
    const Case cases[] = {
        {37, 0.05, 0.590, 4, false}, // 0.15 ln(0.05 * 4096 / 4)
        {37, 0.5, 0.936, 5, false},
        {37, 1.0, 1.0, 5, true},
        {37, 0.0, -1, 0, false},     // silence
        {1, 0.5, -1, 0, false},      // below 30 Hz, its neighbours too
        {120, 0.5, -1, 0, false},    // above 930 Hz
    };
    for (const Case &c : cases) {
        const QByteArray block = sine(binFrequency(c.bin), c.amplitude, MusicTest::Points);
        const FrequencySpectrum spectrum = analyse(block);
        QCOMPARE(spectrum.count(), MusicTest::Points);
        for (const FrequencySpectrum::Element &e : spectrum) {
            QVERIFY(!std::isnan(e.amplitude));
            QVERIFY(e.amplitude >= 0.0 && e.amplitude <= 1.0);
        }
        QCOMPARE(spectrum[37].frequency, 37 * 44100.0 / 4096);
        QCOMPARE(spectrum[1].frequency, 0.0); // bins 0 and 1 are never written

        Grid g;
        levels.initMusicColours(g.cells, g.preview, true, LightRgb{0, 0, 0});
        levels.takeSpectrum(spectrum, g.cells);
        const QString what = QStringLiteral("bin %1 amplitude %2").arg(c.bin).arg(c.amplitude);
        for (int band = 0; band < 11; ++band) {
            const MusicBandValue v = levels.bandValues()[band];
            if (band == 4 && c.band4 >= 0) {
                QVERIFY2(std::abs(v.value - c.band4) < 0.005, qPrintable(what + QString::number(v.value)));
                QCOMPARE(v.clipped, c.clipped);
            } else {
                QVERIFY2(v.value == 0.0 && !v.clipped, qPrintable(what + QStringLiteral(" band %1").arg(band)));
            }
        }
        levels.stepMusicFrame(g.cells, g.preview, LightRgb{0, 0, 0}, 100);
        for (int column = 0; column < 22; ++column) {
            const bool lit = column == 8 || column == 9; // band 4 on layout 104
            QCOMPARE(levels.columnLevels().at(column), lit ? c.level : 0);
            for (int row = 0; row < 6; ++row) {
                const bool on = lit && c.level > 0 && 5 - row <= c.level; // level 0: bottom colour only
                QVERIFY2((g.at(row, column).alpha() > 0) == on,
                         qPrintable(what + QStringLiteral(" cell %1/%2").arg(row).arg(column)));
            }
        }
    }
}

void MusicLevelsTest::bandPlans()
{
    struct Case
    {
        int layout;
        const char *model;
        QList<int> columns;
    };
    const QList<int> twoEach = QVector<int>(11, 2).toList(), oneEach = QVector<int>(11, 1).toList();
    const QList<Case> cases = {
        {34, "", {0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {61, "", {1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1}},
        {69, "", {1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1}},
        {68, "", {1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1}},       // an unlisted layout-68 model: 16
        {68, "ZM68HE", {1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1}}, // 17
        {87, "ZK87", {1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1}},   // 18
        {98, "ZK98S", {1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1}},  // 19
        {84, "ZK75W", oneEach},                            // one column per band
        {18, "", oneEach},
        {104, "", twoEach},
        {500, "", twoEach},                                // not in the table: 22
    };
    for (const Case &c : cases) {
        MusicLevels levels;
        levels.initMusicalRhythm(c.layout, 11, 30.0, 930.0, QString::fromLatin1(c.model));
        QList<int> want = c.columns;
        while (want.size() < 22)
            want.append(0);
        QCOMPARE(levels.columnsPerBand(), want);
        // Every column has a band; the columns past the plan belong to band 0.
        QCOMPARE(levels.columnBands().size(), 22);
        int column = 0;
        for (int band = 0; band < 11; ++band)
            for (int i = 0; i < c.columns[band]; ++i)
                QCOMPARE(levels.columnBands().value(column++), band);
        while (column < 22)
            QCOMPARE(levels.columnBands().value(column++), 0);
    }
}

void MusicLevelsTest::bandColours()
{
    // Layout 34: bands 2..8 on columns 0..6, columns 7..21 in band 0's colour; the table
    // by model; the top colour without full colour.
    struct Case
    {
        int layout;
        const char *model;
        BandColourTable::Table table;
    };
    for (const Case &c : {Case{34, "ZK87", BandColourTable::Rainbow}, Case{34, "ZK98S", BandColourTable::PrimaryFirst}}) {
        MusicLevels levels;
        levels.initMusicalRhythm(c.layout, 11, 30.0, 930.0, QString::fromLatin1(c.model));
        QCOMPARE(levels.bandTable(), c.table);
        Grid g;
        g.cells[3][3].level = 99;
        levels.initMusicColours(g.cells, g.preview, true, LightRgb{10, 20, 30});
        for (int column = 0; column < 22; ++column) {
            const QColor want = BandColourTable::colour(c.table, column < 7 ? column + 2 : 0);
            for (int row = 0; row < 6; ++row) {
                QCOMPARE(g.at(row, column), want);
                const LightFrameRecord &r = g.cells[row][column];
                QCOMPARE(QColor(r.red, r.green, r.blue), want);
                QVERIFY(r.level == 0 && r.fadeState == 0 && r.effectValue == 0);
            }
        }
        levels.initMusicColours(g.cells, g.preview, false, LightRgb{10, 20, 30});
        QCOMPARE(g.at(5, 0), QColor(10, 20, 30));
        QCOMPARE(g.at(0, 21), QColor(10, 20, 30));
    }
}

void MusicLevelsTest::levelThresholds()
{
    const QList<QPair<double, int>> cases = {{0.0, 0},    {0.0999, 0}, {0.1, 1}, {0.2499, 1}, {0.25, 2},
                                             {0.4, 3},    {0.55, 4},   {0.6999, 4}, {0.7, 5},  {1.0, 5}};
    for (const auto &c : cases)
        QVERIFY2(MusicLevels::levelOf(c.first) == c.second, qPrintable(QString::number(c.first)));
}

void MusicLevelsTest::barFallsRowByRow()
{
    MusicLevels levels;
    levels.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
    Grid g;
    levels.fillColumnLevels(g.cells, 3, 0, 2);
    for (int column : {0, 1}) {
        for (int row = 0; row < 6; ++row) {
            const LightFrameRecord &r = g.cells[row][column];
            QCOMPARE(r.level, row >= 2 ? 255 : 0);
            QCOMPARE(r.fadeState, row == 2 ? 2 : 0);
            QCOMPARE(r.effectValue, row >= 2 ? 3 : 0);
        }
    }
    for (int frame = 1; frame <= 10; ++frame)
        levels.stepMusicFrame(g.cells, g.preview, LightRgb{0, 0, 0}, 100);
    QCOMPARE(g.cells[2][0].level, 5);
    QCOMPARE(g.cells[3][0].level, 255);
    // Frame 11: row 2 goes dark and row 3, now falling, loses its first 25 in that frame.
    levels.stepMusicFrame(g.cells, g.preview, LightRgb{0, 0, 0}, 100);
    for (int column : {0, 1}) {
        QCOMPARE(g.cells[2][column].level, 0);
        QCOMPARE(g.cells[2][column].fadeState, 0);
        QCOMPARE(g.cells[3][column].level, 230);
        QCOMPARE(g.cells[3][column].fadeState, 2);
        QCOMPARE(g.cells[4][column].level, 255);
        QCOMPARE(g.cells[2][column].effectValue, 3); // the fall keeps the band level
    }
    QCOMPARE(levels.columnLevels().size(), 22);
    QCOMPARE(levels.columnLevels().at(0), 3);
    QCOMPARE(levels.columnIntensities().at(0), 0); // the top cell with a level is row 2
    QCOMPARE(levels.columnLevels().at(2), 0);
}

void MusicLevelsTest::alphaOnBlackAndColouredBottom()
{
    MusicLevels levels;
    levels.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
    Grid g;
    levels.initMusicColours(g.cells, g.preview, true, LightRgb{0, 0, 0});
    levels.fillColumnLevels(g.cells, 2, 0, 2); // band 0, red
    levels.stepMusicFrame(g.cells, g.preview, LightRgb{0, 0, 0}, 100);
    QCOMPARE(g.at(5, 0), QColor(254, 0, 0, 200)); // lit: band colour, intensity 255 limited to 200
    QCOMPARE(g.at(0, 0).alpha(), 0);              // dark
    QCOMPARE(g.at(5, 5).alpha(), 0);              // level 0 elsewhere: bottom colour, black
    // The top cell after one frame of its fall.
    QCOMPARE(g.at(3, 0), QColor((255 * 230) / 256, 0, 0, 200));

    // A coloured bottom: every cell at 180, the dark ones in the bottom colour.
    levels.initMusicColours(g.cells, g.preview, true, LightRgb{0, 0, 0});
    levels.fillColumnLevels(g.cells, 2, 0, 2);
    levels.stepMusicFrame(g.cells, g.preview, LightRgb{0, 0, 200}, 100);
    QCOMPARE(g.at(5, 0), QColor(254, 0, 0, 180));
    QCOMPARE(g.at(0, 0), QColor(0, 0, (255 * 200) / 256, 180));
    // The brightness darkens like the other modes.
    levels.stepMusicFrame(g.cells, g.preview, LightRgb{0, 0, 200}, 200);
    QCOMPARE(g.at(0, 0), QColor(0, 0, (255 * 200) / 256, 180).darker(200));
}

void MusicLevelsTest::packetSlotCutsBlocks()
{
    auto owner = musicEngine();
    lightDealMain &engine = *owner;
    engine.selectKeyboardLightMode(musicRecord(100));
    QVERIFY(engine.music().isOn());
    QVERIFY(!engine.music().soundCapture()->isCaptureRunning()); // no server: the slot is fed by hand

    QSignalSpy spectra(engine.music().spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged);
    DSoundCardAudioCapture *capture = engine.music().soundCapture();
    auto packet = [&](int p) {
        const QByteArray bytes = tonePacket(p);
        emit capture->sigSendCaptureAudioData(bytes, bytes.size());
    };
    // Packets count from 1, as a stream seen from a counter of 0.
    for (int p = 1; p <= 8; ++p)
        packet(p);
    QCOMPARE(spectra.count(), 0);
    packet(9); // 19200 bytes: analysed, the buffer emptied
    QCOMPARE(spectra.count(), 1);
    QCOMPARE(engine.music().audioBufferSize(), 0);
    QCOMPARE(engine.music().lastSpectrum()[37].amplitude, 0.0);
    for (int p = 10; p <= 26; ++p)
        packet(p); // 18 .. 26 over the threshold, only counted
    QCOMPARE(spectra.count(), 1);
    QCOMPARE(engine.music().audioBlockCounter(), 0);
    packet(27); // analysed on the oldest bytes: packets 10 .. 18, which carry the tone
    QCOMPARE(spectra.count(), 2);
    QVERIFY(engine.music().lastSpectrum()[37].amplitude > 0.9);
    QCOMPARE(engine.music().musicLevels().bandValues()[4].value, engine.music().lastSpectrum()[37].amplitude);
    QCOMPARE(engine.keyFrame(0, 8).effectValue, 5);
    QCOMPARE(engine.keyFrame(0, 9).effectValue, 5);
    QCOMPARE(engine.keyFrame(5, 10).effectValue, 0);

    // Music off: a packet changes nothing, not even the counter.
    engine.selectKeyboardLightMode(musicRecord(2));
    QVERIFY(!engine.music().isOn());
    const int size = engine.music().audioBufferSize();
    const int counter = engine.music().audioBlockCounter();
    packet(28);
    QCOMPARE(engine.music().audioBufferSize(), size);
    QCOMPARE(engine.music().audioBlockCounter(), counter);
}

// Packets from another thread reach the slot in order and are analysed at the same
// packets as packets fed one by one; the GUI thread takes them only when one of them
// starts an analysis, or at once when a packet comes on the GUI thread itself.
void MusicLevelsTest::packetsFromTheCaptureThread()
{
    auto owner = musicEngine();
    lightDealMain &engine = *owner;
    engine.selectKeyboardLightMode(musicRecord(100));
    QVERIFY(engine.music().isOn());
    QSignalSpy spectra(engine.music().spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged);
    DSoundCardAudioCapture *capture = engine.music().soundCapture();
    auto packet = [&](int p) {
        const QByteArray bytes = tonePacket(p);
        emit capture->sigSendCaptureAudioData(bytes, bytes.size());
    };
    auto fromThread = [&](int first, int last) {
        std::thread sender([&] {
            for (int p = first; p <= last; ++p)
                packet(p);
        });
        sender.join();
    };

    fromThread(1, 8);
    QTest::qWait(50);
    QCOMPARE(engine.music().audioBufferSize(), 0); // kept: none of them starts an analysis
    QCOMPARE(spectra.count(), 0);
    fromThread(9, 9);
    QTRY_COMPARE(spectra.count(), 1);
    QCOMPARE(engine.music().audioBufferSize(), 0);
    fromThread(10, 26);
    QTest::qWait(50);
    QCOMPARE(spectra.count(), 1);
    QCOMPARE(engine.music().audioBufferSize(), 0);
    fromThread(27, 27); // the oldest bytes, packets 10 .. 18, carry the tone
    QTRY_COMPARE(spectra.count(), 2);
    QCOMPARE(engine.music().audioBufferSize(), 0);
    QCOMPARE(engine.music().audioBlockCounter(), 1);
    QVERIFY(engine.music().lastSpectrum()[37].amplitude > 0.9);
    QCOMPARE(engine.keyFrame(0, 8).effectValue, 5);
    QCOMPARE(engine.keyFrame(5, 10).effectValue, 0);

    // Kept packets come before one that arrives on the GUI thread.
    fromThread(28, 32);
    QCOMPARE(engine.music().audioBufferSize(), 0);
    packet(33);
    QCOMPARE(engine.music().audioBufferSize(), 6 * PacketBytes);
    QCOMPARE(engine.music().audioBlockCounter(), 1);
    for (int p = 34; p <= 36; ++p)
        packet(p);
    QCOMPARE(engine.music().audioBufferSize(), 9 * PacketBytes); // 17280 bytes: over the threshold, counted
    QCOMPARE(engine.music().audioBlockCounter(), 2);
    QCOMPARE(spectra.count(), 2);
}

void MusicLevelsTest::packetsEndingMidFrame()
{
    auto owner = musicEngine();
    lightDealMain &engine = *owner;
    engine.selectKeyboardLightMode(musicRecord(100));
    QSignalSpy spectra(engine.music().spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged);
    // One stream of sound cut into pieces of 1001 bytes: frames and samples split across
    // packets.
    const QByteArray stream = sine(binFrequency(37), 0.5, 4400);
    for (int at = 0; spectra.isEmpty() && at < stream.size(); at += 1001) {
        const QByteArray piece = stream.mid(at, 1001);
        emit engine.music().soundCapture()->sigSendCaptureAudioData(piece, piece.size());
    }
    QCOMPARE(spectra.count(), 1);
    QVERIFY(std::abs(engine.music().lastSpectrum()[37].amplitude - 0.936) < 0.005);
    QCOMPARE(MusicLevels::levelOf(engine.music().musicLevels().bandValues()[4].value), 5);
}

ZEBLIN_TEST_MAIN(MusicLevelsTest)
#include "tst_musiclevels.moc"
