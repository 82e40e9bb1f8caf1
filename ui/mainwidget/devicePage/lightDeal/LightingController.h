#pragma once
// What the light tab does to the PC-side lighting and to the keyboard picture: it owns
// the lighting (lightDealMain), hands it the tab's choices of mode and settings, paints the
// custom light presets on the picture's keys and stores the painted keys as the preset
// chosen, follows the light changes the current keyboard reports (the tab's view switches
// to them, the picture's selection and drag follow), and starts and stops the PC-side
// lighting for the keyboard shown.
//
// The device page makes one, hands it the links as the registry finds them and calls it
// from its tab switch, its keyboard view and its selection. GUI thread.

#include "sdk/ZeblinSdkLight.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CurrentKeyboard;
class DDeviceKeyboardLink;
class DLightsConfigPage;
class QColor;
class keyboardButCustom;
class keySelectFrame;
class lightDealMain;

class LightingController : public QObject
{
    Q_OBJECT
public:
    // What the controller asks of the page that holds the picture.
    struct Host
    {
        // The key button at a place of the key grid (null where there is none).
        std::function<keyboardButCustom *(int row, int column)> keyAt;
        // The picture's key frame (null while there is no picture).
        std::function<keySelectFrame *()> keyFrame;
        // The keys selected on the picture (none without a picture).
        std::function<QList<keyboardButCustom *>()> selectedKeys;
        // Unselects every key of the picture.
        std::function<void()> clearSelection;
        // Whether the rubber band may select keys on the picture.
        std::function<void(bool on)> setDragEnabled;
        // Shows a toast.
        std::function<void(const QString &text)> notice;
        // Whether the trigger tab, or the key assignment tab, is the one shown.
        std::function<bool()> triggerTabShown;
        std::function<bool()> keyTabShown;
    };

    LightingController(CurrentKeyboard *keyboard, DLightsConfigPage *tab, Host host, QObject *parent = nullptr);
    ~LightingController() override;

    lightDealMain *lighting() const { return m_lighting; }
    // The key light mode chosen on the tab since the last tab switch (-1: none).
    int keyboardLightMode() const { return m_keyboardLightMode; }
    // The custom light is that mode: the picture's keys are selected to be painted.
    bool customModeChosen() const;

    // The registry made a link: the light changes it reports count while it is current.
    void addLink(DDeviceKeyboardLink *link);
    // Another tab (or the same one) is being shown: the mode chosen is forgotten.
    void switchingTab();

    // ---- the PC-side lighting of the keyboard shown ----
    // Starts it on the picture's keys and side lights, for the keyboard's layout.
    void startPcLighting(int layoutNumber);
    void stopPcLighting();
    void stopPcLightingIfRunning();
    // The picture is going: the lighting forgets its buttons.
    void forgetPicture();
    // The profile made current: the light stream and the picture show its lights.
    void showProfileLights();
    // Stores the light colours of the key buttons as the selected custom light.
    void saveCustomLightFromKeys();

private:
    // from the tab
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    // from the current link: a light change made on the keyboard
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);

    void paintKeys(const QColor &colour);

    CurrentKeyboard *m_keyboard;
    DLightsConfigPage *m_tab;
    Host m_host;
    lightDealMain *m_lighting;
    int m_keyboardLightMode = -1;
    int m_customLightSlot = -1;
};
