#pragma once
// The lighting tab of the device page.
//
// This first version carries the tab's interface towards the device page: the signals
// the page connects and the operations the page calls. The light modes, colours and
// custom-light presets come with the lighting itself.

#include <QString>
#include <QWidget>

#include "DeviceLinkTypes.h"
#include "sdk/ZeblinSdkXml.h"

class MainHidInterFace;

class DLightsConfigPage : public QWidget
{
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget *parent = nullptr);

    int currentCustomLightIndex() const { return m_nCustomLightIndex; }
    void loadLightConfig();
    void resendCustomLight();
    void selectCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex);
    void switchLightTypeFromDevice(int hidType, int ledType);
    void setProfileIndex(int index) { m_nProfileIndex = index; }
    void setProfilePath(const char *path);
    void setMainHidInterface(MainHidInterFace *hid) { m_pHidInterface = hid; }
    void setHidInterface(MainHidInterFace *hid) { m_pHidInterface = hid; }
    void setLightTypeSupport(LightTypeSupport keyboard, LightTypeSupport side);
    void retranslatePage();
    void applyTheme();

    int loadCount() const { return m_nLoadCount; }

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData data);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData data);
    void sigLightConfigHaveChanged(int from, colorInfoData data);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void sigLightConfigHaveChanged_Custom(int from, colorInfoData data);

private:
    MainHidInterFace *m_pHidInterface = nullptr;
    LightTypeSupport m_keyboardSupport;
    LightTypeSupport m_sideSupport;
    char m_profileXmlPath[256] = {};
    int m_nProfileIndex = 1;
    int m_nCustomLightIndex = 0;
    int m_nLoadCount = 0;
};
