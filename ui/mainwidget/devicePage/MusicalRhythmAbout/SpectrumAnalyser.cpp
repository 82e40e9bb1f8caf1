#include "SpectrumAnalyser.h"

#include "SpectrumAnalyserThread.h"

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent), m_pThread(new SpectrumAnalyserThread(this))
{
    registerSpectrumMetaTypes();
    connect(m_pThread, &SpectrumAnalyserThread::calculationComplete, this, &SpectrumAnalyser::calculationComplete);
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const QAudioFormat &format)
{
    if (m_state != Idle)
        return;
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    m_state = Busy;
    QMetaObject::invokeMethod(m_pThread, "calculateSpectrum", Qt::AutoConnection, Q_ARG(QByteArray, buffer),
                              Q_ARG(int, format.sampleRate()), Q_ARG(int, bytesPerSample));
}

void SpectrumAnalyser::abortAnalysis()
{
    if (m_state == Busy)
        m_state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(FrequencySpectrum spectrum)
{
    if (m_state == Busy)
        emit spectrumChanged(spectrum);
    m_state = Idle;
}
