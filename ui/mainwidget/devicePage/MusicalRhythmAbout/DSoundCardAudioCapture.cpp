#include "DSoundCardAudioCapture.h"

#include "platform/SoundOutputCapture.h"

#include <QDebug>

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent)
    : QObject(parent), m_pStream(new SoundOutputCapture)
{
}

DSoundCardAudioCapture::~DSoundCardAudioCapture() { m_pStream->stop(); }

int DSoundCardAudioCapture::startCapture()
{
    ++m_nStarts;
    m_pStream->stop();
    m_bRunning = false;
    const int session = ++m_nSession;
    auto onPacket = [this](const char *data, int size) {
        emit sigSendCaptureAudioData(QByteArray(data, size), size);
    };
    auto onEnd = [this, session](const QString &reason) {
        QMetaObject::invokeMethod(
            this, [this, session, reason] { onCaptureEnded(session, reason); }, Qt::QueuedConnection);
    };
    auto onSink = [this, session](const QString &name) {
        QMetaObject::invokeMethod(
            this,
            [this, session, name] {
                if (session == m_nSession && m_bRunning)
                    emit sigDefaultOutputName(name);
            },
            Qt::QueuedConnection);
    };
    QString error;
    if (!m_pStream->start(SoundOutputCapture::Format(), onPacket, onEnd, StartBoundMs, &error, onSink)) {
        if (!m_bFailureTold)
            qWarning().noquote() << "Music mode: cannot capture the sound output:" << error;
        m_bFailureTold = true;
        return -1;
    }
    m_bRunning = true;
    m_bFailureTold = false;
    return 0;
}

int DSoundCardAudioCapture::stopCapture()
{
    ++m_nStops;
    m_bRunning = false;
    ++m_nSession;
    m_pStream->stop();
    return 0;
}

void DSoundCardAudioCapture::onCaptureEnded(int session, const QString &reason)
{
    if (session != m_nSession || !m_bRunning)
        return;
    qWarning().noquote() << "Music mode: the sound capture ended:" << reason;
    m_bFailureTold = true;
    m_bRunning = false;
    m_pStream->stop();
    emit sigCaptureEnded();
}

bool DSoundCardAudioCapture::defaultOutputName(QString *name, int boundMs)
{
    return SoundOutputCapture::defaultSinkName(name, boundMs);
}
