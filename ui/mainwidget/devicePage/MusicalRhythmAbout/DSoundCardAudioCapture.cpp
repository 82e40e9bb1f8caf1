#include "DSoundCardAudioCapture.h"

int DSoundCardAudioCapture::startCapture()
{
    ++m_nStarts;
    m_bRunning = false;
    return -1;
}

int DSoundCardAudioCapture::stopCapture()
{
    ++m_nStops;
    m_bRunning = false;
    return 0;
}
