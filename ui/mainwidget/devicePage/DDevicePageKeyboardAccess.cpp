// The device page without a mouse: names for screen readers of the controls that show a
// picture, in the current language (the page buttons' names are their tips), the device
// list's arrow keys and the rename field's Return and Escape.
#include "DDevicePage.h"
#include "ui_DDevicePage.h"

#include "app/widgets/AccessibleControls.h"
#include "deviceList/DDeviceListItem.h"

#include <QKeyEvent>
#include <QVBoxLayout>

void DDevicePage::nameControls()
{
    ui->toolButton_CustomKey->setAccessibleName(QObject::tr("Key Custom"));
    ui->toolButton_LightConfig->setAccessibleName(QObject::tr("Light Setting"));
    ui->toolButton_MacroDialog->setAccessibleName(QObject::tr("Macro"));
    ui->toolButton_Performance->setAccessibleName(QObject::tr("Performance"));
    ui->toolButton_TriggerSetting->setAccessibleName(QObject::tr("Trigger Setting"));
    ui->toolButton_SeniorKey->setAccessibleName(QObject::tr("Senior Keys"));
    ui->pushButton_MoreSmall->setAccessibleName(QObject::tr("Zoom out"));
    ui->pushButton_MoreBig->setAccessibleName(QObject::tr("Zoom in"));
    ui->pushButton_ProfileOperate->setAccessibleName(QObject::tr("Profile menu"));
    AccessibleControls::nameComboBox(ui->comboBox_profileList, QObject::tr("Profile"));
    ui->pushButton_Save->setAccessibleName(QObject::tr("Save"));
    ui->pushButton_Cancel->setAccessibleName(QObject::tr("Cancel"));
    ui->lineEdit_profileName->setAccessibleName(QObject::tr("Profile name"));
    ui->scrollArea_2->setAccessibleName(QObject::tr("Device List"));
}

bool DDevicePage::selectNeighbourHid(int step)
{
    QList<DDeviceListItem *> shown;
    QVBoxLayout *layout = hidListLayout();
    for (int i = 0; i < layout->count(); ++i) {
        auto *entry = qobject_cast<DDeviceListItem *>(layout->itemAt(i)->widget());
        if (entry && !entry->isHidden())
            shown << entry;
    }
    if (shown.isEmpty())
        return false;
    const int at = shown.indexOf(currentHidItem.data());
    const int next = at < 0 ? (step > 0 ? 0 : shown.size() - 1) : at + step;
    if (next < 0 || next >= shown.size() || next == at)
        return false;
    onHidItemMouseClicked(shown.at(next)->getHidInfo());
    ui->scrollArea_2->ensureWidgetVisible(shown.at(next));
    return true;
}

bool DDevicePage::deviceListKey(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return false;
    selectNeighbourHid(event->key() == Qt::Key_Up ? -1 : 1);
    return true;
}

bool DDevicePage::nameFieldKey(QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool save = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!save && key->key() != Qt::Key_Escape)
        return false;
    // Claimed before any shortcut of the window can take it.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (save)
        on_pushButton_Save_clicked();
    else
        on_pushButton_Cancel_clicked();
    return true;
}
