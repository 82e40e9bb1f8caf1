#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

#include "app/DDataManager.h"

KeyFunctionPage::KeyFunctionPage(int pageCode, QWidget *parent)
    : QWidget(parent)
    , m_pageCode(pageCode)
    , m_store(nullptr, 1)
{
}

KeyFunctionPage::~KeyFunctionPage() = default;

void KeyFunctionPage::loadKeyFunction()
{
    const DDataManager *data = DDataManager::getInstance();
    m_keyDec = data->getClickedKeyCode();
    m_keyName = data->getClickedKeyChar();
    m_store = KeyFunctionStore::currentLayer();
}

void KeyFunctionPage::usePressLevel(bool heavy)
{
    m_store = heavy ? KeyFunctionStore::heavyPress() : KeyFunctionStore::currentLayer();
}

void KeyFunctionPage::retranslatePage() {}

void KeyFunctionPage::applyTheme() {}

bool KeyFunctionPage::readRecord(KeyOperateInfo *info) const
{
    KeyRecord::preset(info);
    return hasKey() && m_store.read(m_keyDec, info, true);
}

bool KeyFunctionPage::saveKeyFunction(int type, int value1, int value2, const QByteArray &data)
{
    if (!hasKey())
        return false;
    return report(m_store.write(m_keyDec, m_keyName, type, value1, value2, data));
}

bool KeyFunctionPage::resetKeyFunction()
{
    if (!hasKey())
        return false;
    return report(m_store.remove(m_keyDec, m_keyName));
}

bool KeyFunctionPage::report(bool stored)
{
    if (!stored) {
        emit sigCustomKeyInfoSaveFailed(m_pageCode, StoreRefused);
        return false;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}
