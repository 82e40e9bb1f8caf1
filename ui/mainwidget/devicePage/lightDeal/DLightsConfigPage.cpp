#include "DLightsConfigPage.h"

#include <cstring>

DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DLightsConfigPage"));
}

void DLightsConfigPage::loadLightConfig()
{
    ++m_nLoadCount;
}

void DLightsConfigPage::resendCustomLight() {}

void DLightsConfigPage::selectCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType) Q_UNUSED(ledType)
    m_nCustomLightIndex = usingCustomIndex;
}

void DLightsConfigPage::switchLightTypeFromDevice(int hidType, int ledType)
{
    Q_UNUSED(hidType) Q_UNUSED(ledType)
}

void DLightsConfigPage::setProfilePath(const char *path)
{
    std::memset(m_profileXmlPath, 0, sizeof(m_profileXmlPath));
    if (path)
        std::strncpy(m_profileXmlPath, path, sizeof(m_profileXmlPath) - 1);
}

void DLightsConfigPage::setLightTypeSupport(LightTypeSupport keyboard, LightTypeSupport side)
{
    m_keyboardSupport = keyboard;
    m_sideSupport = side;
}

void DLightsConfigPage::retranslatePage() {}

void DLightsConfigPage::applyTheme() {}
