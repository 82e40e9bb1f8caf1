#include "lightDealMain.h"

lightDealMain::lightDealMain()
    : QObject(nullptr)
{
}

void lightDealMain::selectKeyboardLightMode(colorInfoData data)
{
    m_keyboardMode = data;
}

void lightDealMain::selectSideLightMode(colorInfoData data)
{
    m_sideMode = data;
}

void lightDealMain::changeKeyboardLightConfig(colorInfoData data)
{
    m_keyboardConfig = data;
}

void lightDealMain::changeSideLightConfig(colorInfoData data)
{
    m_sideConfig = data;
}

void lightDealMain::writeCustomLed(int source, int usingFlagIndex)
{
    m_nCustomLedSource = source;
    m_nCustomLedSlot = usingFlagIndex;
}

void lightDealMain::setRippleOrigin(int indexX, int indexY)
{
    m_nRippleX = indexX;
    m_nRippleY = indexY;
}

void lightDealMain::initMusicalRhythm(int layoutNumber, int bands, double lowHz, double highHz)
{
    Q_UNUSED(layoutNumber) Q_UNUSED(bands) Q_UNUSED(lowHz) Q_UNUSED(highHz)
}

void lightDealMain::loadProfileLightConfig() {}

void lightDealMain::setLightTypeSupport(LightTypeSupport keyboard, LightTypeSupport side)
{
    m_keyboardSupport = keyboard;
    m_sideSupport = side;
}
