#pragma once
// Capture of what the default output device plays, for the music light mode: the monitor
// of the sound server's default sink, as interleaved 16-bit signed little-endian stereo
// at 44100 Hz (the server converts), in packets of at most about 30 ms (the server
// may cut them shorter).
//
// Packets are emitted on the capture's own thread; receivers in the GUI thread get them
// queued, each with its own copy of the bytes. A capture that ends by itself (server gone,
// sink removed) is noticed on the GUI thread: it is released and isCaptureRunning() turns
// false, so that the caller can start it again. The name of the default output device
// arrives the same way: once the capture records and whenever the server changes it.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class SoundOutputCapture;

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    // How long a start may wait for the server before it gives up.
    static constexpr int StartBoundMs = 1000;

    explicit DSoundCardAudioCapture(QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 once the stream records, -1 on any failure (nothing stays acquired). A failure is
    // written as one warning line; further failures stay quiet until a start succeeds.
    int startCapture();
    // Stops the stream, joins the capture thread and releases everything; always 0.
    // Packets emitted before it still reach their receivers.
    int stopCapture();
    bool isCaptureRunning() const { return m_bRunning; }

    // The name of the default output device (the server's default sink), asked on the
    // calling thread within boundMs; false when no server answers.
    static bool defaultOutputName(QString *name, int boundMs);

    // How often a start or a stop was asked for (read by tests).
    int startCount() const { return m_nStarts; }
    int stopCount() const { return m_nStops; }

signals:
    // One captured packet; the receiver owns the copy.
    void sigSendCaptureAudioData(QByteArray data, int dataSize);
    // The default output device of the running capture (see above).
    void sigDefaultOutputName(const QString &name);
    // The running capture ended by itself and was released (on the GUI thread).
    void sigCaptureEnded();

private:
    void onCaptureEnded(int session, const QString &reason);

    std::unique_ptr<SoundOutputCapture> m_pStream;
    bool m_bRunning = false;
    bool m_bFailureTold = false;
    int m_nSession = 0;
    int m_nStarts = 0;
    int m_nStops = 0;
};
