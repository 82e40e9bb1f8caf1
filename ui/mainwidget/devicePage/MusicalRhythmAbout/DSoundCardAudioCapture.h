#pragma once
// Capture of what the default output device plays, for the music light mode.
//
// This version has the capture's interface only: no sound is captured yet, so a start
// fails (-1) and leaves nothing running.

#include <QByteArray>
#include <QObject>

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    explicit DSoundCardAudioCapture(QObject *parent = nullptr) : QObject(parent) {}

    // 0 when the capture runs, -1 on any failure (nothing stays acquired).
    int startCapture();
    // Stops and releases everything; always 0.
    int stopCapture();
    bool isCaptureRunning() const { return m_bRunning; }

    // How often a start or a stop was asked for (read by tests).
    int startCount() const { return m_nStarts; }
    int stopCount() const { return m_nStops; }

signals:
    // One captured packet: interleaved 16-bit signed little-endian samples; the receiver
    // owns the copy.
    void sigSendCaptureAudioData(QByteArray data, int dataSize);

private:
    bool m_bRunning = false;
    int m_nStarts = 0;
    int m_nStops = 0;
};
