#include "HallEffectRouter.h"

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"

HallEffectRouter::HallEffectRouter(QObject *parent) : QObject(parent) {}

void HallEffectRouter::addLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return;
    DDataManager *data = DDataManager::getInstance();
    connect(link, &DDeviceKeyboardLink::sigKeyTravel, this, [this, link, data](int x, int y, int level) {
        if (isCurrent(link))
            data->emitSensitivityNum(x, y, level);
    });
    connect(link, &DDeviceKeyboardLink::sigKeyConfigBack, this,
            [this, link, data](int type, int press, int release, int quickPress, int quickRelease) {
                if (isCurrent(link))
                    data->emitSensitivityBackInfo(type, press, release, quickPress, quickRelease);
            });
    connect(link, &DDeviceKeyboardLink::sigKeyCalibrationStatus, this, [this, link, data](int status) {
        if (isCurrent(link))
            data->emitCalibrationStatus(status);
    });
    connect(link, &DDeviceKeyboardLink::sigAllKeysCalibrationStatus, this, [this, link, data](int status) {
        if (isCurrent(link))
            data->emitAllKeysCalibrationStatus(status);
    });
}

void HallEffectRouter::setCurrentLink(DDeviceKeyboardLink *link)
{
    m_current = link;
}
