#include "SpectrumAnalyserThread.h"

#include "platform/FFTRealWrapper.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

static_assert(SpectrumAnalyserThread::Points == FFTRealWrapper::Points, "one block is one transform");

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent), m_pFft(new FFTRealWrapper), m_window(Points), m_input(Points), m_output(Points),
      m_spectrum(Points)
{
    buildWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread() = default;

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    buildWindow();
}

void SpectrumAnalyserThread::buildWindow()
{
    for (int i = 0; i < Points; ++i) {
        switch (m_windowFunction) {
        case NoWindow:
            m_window[i] = 1.0f;
            break;
        case HannWindow:
            m_window[i] = float(0.5 * (1.0 - std::cos(2.0 * M_PI * i / (Points - 1))));
            break;
        default:
            m_window[i] = 0.0f;
        }
    }
}

void SpectrumAnalyserThread::calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample)
{
    const char *bytes = buffer.constData();
    const int size = buffer.size();
    for (int i = 0; i < Points; ++i) {
        const qint64 offset = qint64(i) * bytesPerSample;
        // Only whole samples are read.
        const qint16 sample = bytesPerSample > 0 && offset + 2 <= size ? qFromLittleEndian<qint16>(bytes + offset) : 0;
        m_input[i] = float(sample / 32768.0) * m_window[i];
    }
    m_pFft->calculateFFT(m_output.data(), m_input.constData());

    constexpr int Half = Points / 2;
    for (int k = 2; k <= Half; ++k) {
        const double re = m_output[k];
        const double im = k < Half ? m_output[Half + k] : 0.0;
        const double magnitude = std::sqrt(re * re + im * im);
        // ln 0 is -infinity: silence gives 0, not a NaN.
        double amplitude = magnitude > 0.0 ? 0.15 * std::log(magnitude) : 0.0;
        FrequencySpectrum::Element &e = m_spectrum[k];
        e.frequency = double(k * inputFrequency) / Points;
        e.clipped = amplitude > 1.0;
        e.amplitude = std::min(1.0, std::max(0.0, amplitude));
    }
    emit calculationComplete(m_spectrum);
}
