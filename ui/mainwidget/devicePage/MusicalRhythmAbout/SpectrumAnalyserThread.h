#pragma once
// The worker of the spectrum analysis. Despite its name it lives and runs on the GUI
// thread: the analyser calls it directly.
//
// A block of 4096 samples (the first channel of each frame) is windowed, transformed and
// turned into amplitudes 0.15 ln(magnitude), limited to 0 .. 1, for bins 2 .. N/2.

#include "FrequencySpectrum.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

#include <memory>

class FFTRealWrapper;

class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int Points = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

public slots:
    void setWindowFunction(WindowFunction type);
    // buffer holds Points * bytesPerSample bytes; a shorter one is read as far as it goes
    // and the missing samples count as silence.
    void calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample);

signals:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    void buildWindow();

    std::unique_ptr<FFTRealWrapper> m_pFft;
    WindowFunction m_windowFunction = HannWindow;
    QVector<float> m_window;
    QVector<float> m_input;
    QVector<float> m_output;
    FrequencySpectrum m_spectrum;
};
