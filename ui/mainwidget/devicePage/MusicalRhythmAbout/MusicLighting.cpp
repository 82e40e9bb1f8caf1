#include "MusicLighting.h"

#include "DSoundCardAudioCapture.h"
#include "platform/ZeblinLog.h"

#include <QTimer>

#include <algorithm>

MusicLighting::MusicLighting(Cells &keyFrame, QObject *parent) : QObject(parent), m_keyFrame(keyFrame)
{
    m_analysisFormat.setSampleRate(44100);
    m_analysisFormat.setChannelCount(2);
    m_analysisFormat.setSampleSize(16);
    m_analysisFormat.setCodec(QStringLiteral("audio/pcm"));
    m_analysisFormat.setByteOrder(QAudioFormat::LittleEndian);
    m_analysisFormat.setSampleType(QAudioFormat::SignedInt);
    m_audioBuffer.reserve(2 * AudioBlockBytes);
    connect(&m_analyser, &SpectrumAnalyser::spectrumChanged, this, &MusicLighting::onSpectrumChanged);
    m_pCapture = new DSoundCardAudioCapture(nullptr);
    connect(m_pCapture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, &MusicLighting::onSendCaptureAudioData);
    connect(m_pCapture, &DSoundCardAudioCapture::sigDefaultOutputName, this, &MusicLighting::onDefaultOutputName);
    m_pRetryTimer = new QTimer(this);
    m_pRetryTimer->setInterval(RetryIntervalMs);
    connect(m_pRetryTimer, &QTimer::timeout, this, &MusicLighting::onAudioOutputDevListChanging);
}

MusicLighting::~MusicLighting()
{
    m_pRetryTimer->stop();
    if (m_pCapture->isCaptureRunning())
        m_pCapture->stopCapture();
    delete m_pCapture;
}

void MusicLighting::initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz,
                                      const QString &modelName)
{
    m_levels.initMusicalRhythm(layoutNumber, bandCount, lowHz, highHz, modelName);
}

bool MusicLighting::setRunning(bool on)
{
    m_bOn = on;
    if (on) {
        if (m_pCapture->isCaptureRunning())
            return false;
        m_strOutputDevice.clear();
        m_pRetryTimer->start();
        startCapture();
        return true;
    }
    m_pRetryTimer->stop();
    if (!m_pCapture->isCaptureRunning())
        return false;
    m_pCapture->stopCapture();
    m_analyser.abortAnalysis();
    return true;
}

void MusicLighting::initMusicColours(QColor *preview, bool fullColour, const LightRgb &top)
{
    m_levels.initMusicColours(m_keyFrame, preview, fullColour, top);
}

void MusicLighting::stepMusicFrame(QColor *preview, const LightRgb &bottom, int darkerFactor)
{
    m_levels.stepMusicFrame(m_keyFrame, preview, bottom, darkerFactor);
}

void MusicLighting::fillBandValues(uint8_t *levels, uint8_t *intensities) const
{
    // Every band is looked at: a band without columns (the narrow layouts have some at
    // both ends) gives 0 and 0, and the bands after it still give theirs.
    const QList<int> &perBand = m_levels.columnsPerBand();
    const QList<int> &columnLevels = m_levels.columnLevels();
    const QList<int> &columnIntensities = m_levels.columnIntensities();
    int sum = 0;
    for (int band = 0; band < MusicBands; ++band) {
        levels[band] = 0;
        intensities[band] = 0;
        const int count = band < perBand.size() ? perBand.at(band) : 0;
        if (count <= 0)
            continue;
        sum += count;
        levels[band] = uint8_t(columnLevels.value(sum - 1) & 0xFF);
        intensities[band] = uint8_t(columnIntensities.value(sum - 1) & 0xFF);
    }
}

bool MusicLighting::isOutputDeviceWatcherRunning() const { return m_pRetryTimer->isActive(); }

void MusicLighting::onSendCaptureAudioData(QByteArray data, int dataSize)
{
    if (!m_bOn)
        return;
    // The buffer counts bytes; a packet that ends inside a frame is simply continued by
    // the next one.
    m_audioBuffer.append(data.constData(), std::clamp(dataSize, 0, int(data.size())));
    if (m_audioBuffer.size() <= AudioBlockBytes)
        return;
    if (m_nBlockCounter == 0) {
        const QByteArray block = m_audioBuffer.left(AudioBlockBytes);
        m_audioBuffer.resize(0);
        m_analyser.calculate(block, m_analysisFormat);
        qCDebug(zeblinLog).noquote() << "-------------------------*** onSendCaptureAudioData [Runing Deal] ***-------------------------";
    }
    m_nBlockCounter = (m_nBlockCounter + 1) % 10;
}

void MusicLighting::onSpectrumChanged(FrequencySpectrum spectrum)
{
    if (!m_bOn)
        return;
    m_spectrum = spectrum;
    m_levels.takeSpectrum(m_spectrum, m_keyFrame);
}

void MusicLighting::startCapture()
{
    m_analyser.abortAnalysis();
    m_pCapture->startCapture();
}

void MusicLighting::onDefaultOutputName(const QString &name)
{
    if (!m_bOn || name.isEmpty() || name.startsWith(QChar(0xFFFD)))
        return;
    const bool changed = !m_strOutputDevice.isEmpty() && m_strOutputDevice != name;
    m_strOutputDevice = name;
    if (changed) {
        m_pCapture->stopCapture();
        startCapture();
    }
}

void MusicLighting::onAudioOutputDevListChanging()
{
    if (m_bOn && !m_pCapture->isCaptureRunning())
        startCapture();
}
