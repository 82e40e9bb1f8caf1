#include "ui/mainwidget/devicePage/lightDeal/InteractiveLights.h"

#include "sdk/ZeblinSdkLight.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

InteractiveLights::InteractiveLights(QObject *parent) : QObject(parent)
{
    connect(GlobalHooks::instance(), &GlobalHooks::hookKey, this, &InteractiveLights::onHookKey);
}

void InteractiveLights::onHookKey(const HookKey &key)
{
    if (!key.down || key.keyCode == -1 || GlobalHooks::instance()->mode() != InteractLights)
        return;
    keyboardButCustom *button = KeyboardViewKeys::instance()->getKeyButtonMap().value(key.keyCode);
    if (!button)
        return;
    const int indexX = button->getIndexX();
    const int indexY = button->getIndexY();
    CZeblinHid_keyClickedSendXY(indexX, indexY);
    emit keyPressedAt(indexX, indexY);
}
