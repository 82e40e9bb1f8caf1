#include "ui/mainwidget/devicePage/keyFunction/pages/DChangeKeyPage.h"

#include "app/keys/KeyTables.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"

namespace {

const KeyCapturePage::FormNames kNames = {"label_44", "frame", "lineEdit_changForKey", "frame_6"};

} // namespace

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : KeyCapturePage(KeyPageCode::Remap, DSoftKeyboardPage::RemapMode, kNames, parent)
{
    setObjectName(QStringLiteral("DChangeKeyPage"));
    retranslatePage();
}

QString DChangeKeyPage::titleText() const { return QObject::tr("Remap Key"); }

QString DChangeKeyPage::placeholderText() const { return QObject::tr("Remap with key?"); }

bool DChangeKeyPage::showRecord(const KeyOperateInfo &info)
{
    if (KeyRecord::type(info) != KeyFunctionType::Remap)
        return false;
    const auto name = keyNames().constFind(KeyRecord::dataNumber(info));
    if (name != keyNames().constEnd())
        showText(name.value());
    return true;
}

void DChangeKeyPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    const QMap<int, QString> &names = KeyTables::current().names();
    if (names.contains(keyDec))
        showText(names.value(keyDec));
    applyCapturedKey(keyDec);
}

void DChangeKeyPage::applyCapturedKey(int keyDec)
{
    const auto name = keyNames().constFind(keyDec);
    if (name == keyNames().constEnd())
        return;
    showTakenText(name.value());
    m_nTargetKeyCode = keyDec;
    saveTarget();
    captureDone();
}

void DChangeKeyPage::saveTarget()
{
    if (m_nTargetKeyCode == -1)
        return;
    saveKeyFunction(KeyFunctionType::Remap, 1, 1, QByteArray::number(m_nTargetKeyCode));
    m_nTargetKeyCode = -1;
}
