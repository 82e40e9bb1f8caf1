#pragma once
// The front end of the spectrum analysis: takes one block of captured sound at a time and
// hands its spectrum back through spectrumChanged. The analysis runs synchronously on the
// calling (GUI) thread, so busy and cancelled are seen only inside calculate().

#include "FrequencySpectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

class SpectrumAnalyserThread;

class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State {
        Idle = 0,
        Busy = 1,
        Cancelled = 2,
    };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    // Analyses the block when idle; drops it otherwise.
    void calculate(const QByteArray &buffer, const QAudioFormat &format);
    // A running analysis ends without spectrumChanged.
    void abortAnalysis();
    State state() const { return m_state; }
    SpectrumAnalyserThread *worker() const { return m_pThread; }

signals:
    void spectrumChanged(FrequencySpectrum spectrum);

private slots:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    SpectrumAnalyserThread *m_pThread = nullptr;
    State m_state = Idle;
};
