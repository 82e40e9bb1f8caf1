#include "MusicLighting.h"

#include "DSoundCardAudioCapture.h"
#include "platform/ZeblinLog.h"

#include <QMutexLocker>
#include <QThread>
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
    // Taken on the thread that emits; the slot gets them on the GUI thread (see the header).
    connect(m_pCapture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, &MusicLighting::takePacket,
            Qt::DirectConnection);
    connect(m_pCapture, &DSoundCardAudioCapture::sigDefaultOutputName, this, &MusicLighting::onDefaultOutputName);
    m_pRetryTimer = new QTimer(this);
    m_pRetryTimer->setInterval(RetryIntervalMs);
    connect(m_pRetryTimer, &QTimer::timeout, this, &MusicLighting::onAudioOutputDevListChanging);
    connect(m_pCapture, &DSoundCardAudioCapture::sigCaptureEnded, m_pRetryTimer, [this] {
        if (m_bOn)
            m_pRetryTimer->start();
    });
}

MusicLighting::~MusicLighting()
{
    m_pRetryTimer->stop();
    if (m_pCapture->isCaptureRunning())
        m_pCapture->stopCapture();
    delete m_pCapture;
}

bool MusicLighting::cutsBlock(int bufferBytes, int &counter)
{
    if (bufferBytes <= AudioBlockBytes)
        return false;
    const bool cut = counter == 0;
    counter = (counter + 1) % 10;
    return cut;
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
        startCapture();
        return true;
    }
    m_pRetryTimer->stop();
    if (!m_pCapture->isCaptureRunning())
        return false;
    stopCapture();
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

void MusicLighting::takePacket(const QByteArray &data, int dataSize)
{
    if (QThread::currentThread() == thread()) {
        handOverPackets();
        onSendCaptureAudioData(data, dataSize);
        handOverPackets(); // the slot's buffer and counter are the expected ones again
        return;
    }
    QMutexLocker lock(&m_packetLock);
    m_keptPackets.emplace_back(data, dataSize);
    if (expectPacket(m_keptPackets.back()))
        askHandOver();
}

bool MusicLighting::expectPacket(const Packet &packet)
{
    m_nExpectedBufferBytes += std::clamp(packet.second, 0, int(packet.first.size()));
    if (!cutsBlock(m_nExpectedBufferBytes, m_nExpectedBlockCounter))
        return false;
    m_nExpectedBufferBytes = 0;
    return true;
}

void MusicLighting::askHandOver()
{
    if (m_bHandOverAsked)
        return;
    m_bHandOverAsked = true;
    QMetaObject::invokeMethod(this, &MusicLighting::handOverPackets, Qt::QueuedConnection);
}

void MusicLighting::handOverPackets()
{
    {
        QMutexLocker lock(&m_packetLock);
        m_bHandOverAsked = false;
        m_handedPackets.swap(m_keptPackets);
    }
    for (const Packet &packet : m_handedPackets)
        onSendCaptureAudioData(packet.first, packet.second);
    m_handedPackets.clear();
    // The slot leaves the buffer and the counter alone while the mode is off: from here on
    // the packets kept meanwhile are counted on what it really holds.
    QMutexLocker lock(&m_packetLock);
    m_nExpectedBufferBytes = m_audioBuffer.size();
    m_nExpectedBlockCounter = m_nBlockCounter;
    bool due = false;
    for (const Packet &packet : m_keptPackets)
        due = expectPacket(packet) || due;
    if (due)
        askHandOver();
}

void MusicLighting::onSendCaptureAudioData(QByteArray data, int dataSize)
{
    if (!m_bOn)
        return;
    // The buffer counts bytes; a packet that ends inside a frame is simply continued by
    // the next one.
    m_audioBuffer.append(data.constData(), std::clamp(dataSize, 0, int(data.size())));
    if (cutsBlock(m_audioBuffer.size(), m_nBlockCounter)) {
        const QByteArray block = m_audioBuffer.left(AudioBlockBytes);
        m_audioBuffer.resize(0);
        m_analyser.calculate(block, m_analysisFormat);
        qCDebug(zeblinLog).noquote() << "-------------------------*** onSendCaptureAudioData [Runing Deal] ***-------------------------";
    }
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
    handOverPackets(); // those of a capture that ended by itself come first
    m_analyser.abortAnalysis();
    m_pCapture->startCapture();
    // Tried again once a second until it runs; a running capture tells when it ends.
    if (m_pCapture->isCaptureRunning())
        m_pRetryTimer->stop();
    else
        m_pRetryTimer->start();
}

void MusicLighting::stopCapture()
{
    m_pCapture->stopCapture();
    // The capture thread has ended: what it emitted reaches the slot now, as a packet
    // queued before the stop would.
    handOverPackets();
}

void MusicLighting::onDefaultOutputName(const QString &name)
{
    if (!m_bOn || name.isEmpty() || name.startsWith(QChar(0xFFFD)))
        return;
    const bool changed = !m_strOutputDevice.isEmpty() && m_strOutputDevice != name;
    m_strOutputDevice = name;
    if (changed) {
        stopCapture();
        startCapture();
    }
}

void MusicLighting::onAudioOutputDevListChanging()
{
    if (m_bOn && !m_pCapture->isCaptureRunning())
        startCapture();
}
