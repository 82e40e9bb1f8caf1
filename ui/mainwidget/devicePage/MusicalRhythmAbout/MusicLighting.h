#pragma once
// The music light mode: captures what the default output device plays, analyses one
// block of every ten and turns the spectrum into the bars of MusicLevels on the key frame
// of the PC-side lighting. A change of the default output device (told by the capture from
// the sound server's own change events) restarts the capture on the new device; while the
// mode is on, a capture that ended by itself (or never started) is tried again once a
// second. Everything here runs on the GUI thread.

#include "FrequencySpectrum.h"
#include "MusicLevels.h"
#include "SpectrumAnalyser.h"
#include "device/reports/LightStreamReports.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

class DSoundCardAudioCapture;
class QTimer;

class MusicLighting : public QObject
{
    Q_OBJECT
public:
    static constexpr int MusicBands = LightStreamReports::MusicBands;
    // One analysed block is this many bytes (4096 stereo frames).
    static constexpr int AudioBlockBytes = 0x4000;
    static constexpr int RetryIntervalMs = 1000;
    using Cells = MusicLevels::Cells;

    // keyFrame is the lighting's key frame, which the bars are written into.
    explicit MusicLighting(Cells &keyFrame, QObject *parent = nullptr);
    ~MusicLighting() override;

    void initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz, const QString &modelName);
    // Switches the mode; true when the capture was started or stopped (the caller then
    // darkens its preview), false when nothing changed.
    bool setRunning(bool on);
    bool isOn() const { return m_bOn; }

    // The start colours and one frame of the bars (MusicLevels).
    void initMusicColours(QColor *preview, bool fullColour, const LightRgb &top);
    void stepMusicFrame(QColor *preview, const LightRgb &bottom, int darkerFactor);
    // Level and intensity of each band's last column, as the 2.4 GHz frame carries them.
    void fillBandValues(uint8_t *levels, uint8_t *intensities) const;

    DSoundCardAudioCapture *soundCapture() const { return m_pCapture; }
    const MusicLevels &musicLevels() const { return m_levels; }
    SpectrumAnalyser *spectrumAnalyser() { return &m_analyser; }
    const FrequencySpectrum &lastSpectrum() const { return m_spectrum; }
    int audioBufferSize() const { return m_audioBuffer.size(); }
    int audioBlockCounter() const { return m_nBlockCounter; }
    QString lastOutputDevice() const { return m_strOutputDevice; }
    bool isOutputDeviceWatcherRunning() const;

private slots:
    void onSendCaptureAudioData(QByteArray data, int dataSize);
    void onSpectrumChanged(FrequencySpectrum spectrum);
    void onDefaultOutputName(const QString &name);
    void onAudioOutputDevListChanging();

private:
    void startCapture();

    Cells &m_keyFrame;
    bool m_bOn = false;
    DSoundCardAudioCapture *m_pCapture = nullptr;
    QTimer *m_pRetryTimer = nullptr;
    SpectrumAnalyser m_analyser;
    QAudioFormat m_analysisFormat;
    QByteArray m_audioBuffer;
    int m_nBlockCounter = 0;
    MusicLevels m_levels;
    FrequencySpectrum m_spectrum;
    QString m_strOutputDevice;
};
