#pragma once
// The music light mode: captures what the default output device plays, analyses one
// block of every ten and turns the spectrum into the bars of MusicLevels on the key frame
// of the PC-side lighting. A change of the default output device (told by the capture from
// the sound server's own change events) restarts the capture on the new device; while the
// mode is on, a capture that ended by itself (or never started) is tried again once a
// second (the retry timer runs only while no capture runs). Everything here runs on the
// GUI thread but the taking of captured packets.
//
// The capture thread's packets are kept in order beside the GUI thread and handed to the
// packet slot in one go when the packet that starts an analysis has come (and whenever
// the capture stops or the slot is fed on the GUI thread): the slot sees every packet in
// order and analyses the same blocks at the same packet as it would one call per packet,
// but the GUI thread wakes for a few packets a second instead of every one.

#include "FrequencySpectrum.h"
#include "MusicLevels.h"
#include "SpectrumAnalyser.h"
#include "device/reports/LightStreamReports.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <utility>
#include <vector>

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

    // The cut rule of the packet slot: with bufferBytes bytes collected after a packet,
    // whether they are cut into a block for analysis now; advances the counter of
    // packets past the threshold.
    static bool cutsBlock(int bufferBytes, int &counter);

private slots:
    void onSendCaptureAudioData(QByteArray data, int dataSize);
    void onSpectrumChanged(FrequencySpectrum spectrum);
    void onDefaultOutputName(const QString &name);
    void onAudioOutputDevListChanging();

private:
    using Packet = std::pair<QByteArray, int>;
    // Any thread: keeps a captured packet, or hands it to the slot at once on the GUI thread.
    void takePacket(const QByteArray &data, int dataSize);
    // GUI thread: hands every kept packet to the slot, in order.
    void handOverPackets();
    // With m_packetLock held: counts a kept packet on the slot's expected buffer and
    // counter; true when it starts an analysis.
    bool expectPacket(const Packet &packet);
    // With m_packetLock held: a hand-over is asked for unless one is already on its way.
    void askHandOver();
    void startCapture();
    void stopCapture();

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

    QMutex m_packetLock;
    // Guarded by m_packetLock: the packets not yet handed over, the buffer size and
    // counter that the slot will have once it has taken them (while the mode stays on),
    // and whether a hand-over is on its way.
    std::vector<Packet> m_keptPackets;
    int m_nExpectedBufferBytes = 0;
    int m_nExpectedBlockCounter = 0;
    bool m_bHandOverAsked = false;
    // GUI thread: the packets of one hand-over (kept to reuse its storage).
    std::vector<Packet> m_handedPackets;
};
