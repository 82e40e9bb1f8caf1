#pragma once
// Synthetic sound for the music tests: interleaved 16-bit stereo at 44100 Hz.

#include "device/CurrentKeyboard.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>
#include <QtEndian>

#include <cmath>
#include <memory>

namespace MusicTest {

constexpr double Rate = 44100.0;
constexpr int Points = 4096;

// The frequency of FFT bin k of a 4096-point block at 44100 Hz.
inline double binFrequency(double k) { return k * Rate / Points; }

// frames stereo frames of a sine of amplitude (0..1 of full scale) at frequency, both
// channels alike, starting at frame firstFrame so that consecutive calls continue the wave.
inline QByteArray sine(double frequency, double amplitude, int frames, qint64 firstFrame = 0)
{
    QByteArray out(frames * 4, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i) {
        const double x = amplitude * std::sin(2.0 * M_PI * frequency * double(firstFrame + i) / Rate);
        const qint16 s = qint16(std::lround(std::max(-32767.0, std::min(32767.0, x * 32768.0))));
        qToLittleEndian<qint16>(s, out.data() + i * 4);
        qToLittleEndian<qint16>(s, out.data() + i * 4 + 2);
    }
    return out;
}

// Plays a sine into a sink for as long as it lives. The player reads the sound from a
// file, as a music player would: nothing of it runs in this process.
class Tone
{
public:
    Tone(const QString &sink, double frequency, double amplitude, int seconds = 30)
    {
        if (!m_sound.open() || m_sound.write(sine(frequency, amplitude, 44100 * seconds)) < 0 || !m_sound.flush())
            return;
        m_process.setProgram(QStringLiteral("pacat"));
        m_process.setArguments({QStringLiteral("--playback"), QStringLiteral("--device=") + sink,
                                QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                QStringLiteral("--channels=2"), QStringLiteral("--raw")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardInputFile(m_sound.fileName());
        m_process.start();
        m_process.waitForStarted(5000);
    }
    ~Tone()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }

private:
    QTemporaryFile m_sound;
    QProcess m_process;
};

// A keyboard light record of a mode, full colour on, black bottom, brightest.
inline colorInfoData musicRecord(int mode)
{
    colorInfoData d {};
    d.ledType = mode;
    d.ledBrightness = 5;
    d.ledSpeed = 3;
    d.fullColorMode = 1;
    return d;
}

// The PC-side lighting of a keyboard with 4 speeds and 4 brightness steps, laid out as
// layout 104 (band k on columns 2k and 2k + 1).
inline std::unique_ptr<lightDealMain> musicEngine()
{
    std::unique_ptr<lightDealMain> engine(new lightDealMain);
    LightTypeSupport support;
    support.lightTypeList = {0, 1, 2};
    support.speedMax = 4;
    support.brightnessMax = 4;
    // A keyboard without a link offering these, gone with the engine.
    auto *keyboard = new CurrentKeyboard(engine.get());
    keyboard->setLightSupport(support, support);
    engine->setCurrentKeyboard(keyboard);
    engine->initMusicalRhythm(104, 11, 30.0, 930.0);
    return engine;
}

} // namespace MusicTest
