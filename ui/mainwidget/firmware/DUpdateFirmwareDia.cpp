#include "DUpdateFirmwareDia.h"
#include "app/widgets/FocusFrame.h"
#include "ui_DUpdateFirmwareDia.h"

#include "UpdateFirmwareInfoItem.h"
#include "app/DDataManager.h"
#include "app/ThemeSheets.h"
#include "app/widgets/CbNotice.h"
#include "app/widgets/LayoutRows.h"
#include "app/widgets/ThemedDialogs.h"
#include "device/DDeviceKeyboardLink.h"
#include "platform/TranslucentWindows.h"

#include <QApplication>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace {

// The warning red as it reads on the strip: lighter on a dark strip, darker on a light or
// coloured one, the least step that clears the ratio. The ratio is above 4.5:1 because the
// moving text's antialiased strokes read weaker than their colour.
QColor warningColour(const QColor &strip)
{
    const double wanted = 6.0;
    const bool darkStrip = FocusFrame::contrast(strip, Qt::white) > FocusFrame::contrast(strip, Qt::black);
    QColor red = darkStrip ? QColor(255, 112, 84) : QColor(255, 50, 0);
    for (int step = 0; step < 100 && FocusFrame::contrast(red, strip) < wanted; ++step)
        red = darkStrip ? QColor::fromHslF(red.hslHueF(), red.hslSaturationF(), std::min(1.0, red.lightnessF() + 0.01))
                        : QColor::fromHslF(red.hslHueF(), red.hslSaturationF(), std::max(0.0, red.lightnessF() - 0.01));
    return red;
}

} // namespace


DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent), ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    TranslucentWindows::apply(this, ThemedDialogs::windowFill());
    setFixedSize(740, 520);

    ui->label_Title->setText(QObject::tr("Update Firmware"));
    // The title bar is drawn here: the window and its picture button are named for a screen reader.
    setWindowTitle(ui->label_Title->text());
    ui->pushButton_Close->setAccessibleName(QObject::tr("Close"));
    // The list of rows takes the focus too.
    ui->scrollArea_2->setAccessibleName(QObject::tr("Keyboards to update"));

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    const ThemeColourRecord theme = DDataManager::getInstance()->getThemeColors();
    // The strip fills itself with the colour it lies on: a see-through strip would make
    // every step of the moving text repaint the dialog's frames beneath it.
    const QColor tipBackground = ThemeColourRecord::colour(theme.UpgradeBgColor);
    ui->widget_Tip->setBackground(tipBackground);
    ui->widget_Tip->setForeground(warningColour(tipBackground));
    ui->widget_Tip->setText(QObject::tr("If the firmware is being updated, do not unplug the device!"));

    m_pNotice = new CbNotice(this);
    m_pNotice->applyTheme(theme);

    ui->frame_Bg->setStyleSheet(
        QStringLiteral("#frame_Bg{background-color:rgb(%1); border:1px solid rgb(%2); border-radius:12px;}")
            .arg(theme.UpgradeBgColor, theme.TextCheckedColor));
    ThemeSheets::themePictures(ui->pushButton_Close, theme);
    ui->frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color:rgb(%1); border:none; border-bottom:2px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "#label_Title{color:rgb(%3); font-weight:normal; font-size:13pt; font-family:\"%4\";}")
            .arg(theme.UpgradeBgColor, theme.UpgradeBorderColor, theme.TextCheckedLabelColor, theme.TextFont));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background:transparent; width:3px; margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(0,0,0,20%); min-height:20px; border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);"
                       " border-radius:3px;}")
            .arg(theme.AllScrollBarColorDef));
    // The list lies on the dialog's own colour: the scroll area fills its part of a
    // translucent window itself, so a nearly transparent fill would leave a hole there.
    ui->scrollArea_2->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_2{ background-color: rgb(%1);\t}").arg(theme.UpgradeBgColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{\tbackground-color: rgb(%1); }").arg(theme.UpgradeBgColor));
    ui->frame_UpdateFirmware->setStyleSheet(QStringLiteral("#frame_UpdateFirmware{border:none; background:transparent;}"
                                                           "#frame{border:none; background:transparent;}"));

    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
    m_nLastProgress = -1;
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::clearDeviceItems()
{
    m_pItemLayout = ui->verticalLayout_17;
    LayoutRows::clearBeforeSpacer(m_pItemLayout);
    m_itemList.clear();
    m_pCurrentItem = nullptr;
}

void DUpdateFirmwareDia::addDeviceItems(QList<hidStructInfoAll> list, QMap<QString, DDeviceKeyboardLink *> links)
{
    clearDeviceItems();
    for (const hidStructInfoAll &record : list) {
        DDeviceKeyboardLink *link = links.value(hidRecordText(record.hidPath));
        if (!link)
            continue;
        auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfo(record, link->getHidInterface(), link->getSerialNumber());
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        LayoutRows::insertBeforeSpacer(m_pItemLayout, row);
        m_itemList.append(row);
    }
}

int DUpdateFirmwareDia::percentOf(int total, int done)
{
    const float percent = float(done) / float(total) * 100.0f;
    return int(percent);
}

void DUpdateFirmwareDia::setProgress(int total, int done)
{
    if (total <= 0)
        return;
    const int percent = percentOf(total, done);
    int last = m_nLastProgress.load();
    while (percent > last) {
        if (m_nLastProgress.compare_exchange_weak(last, percent)) {
            emit sigUpgradeProgress(percent);
            return;
        }
    }
}

void DUpdateFirmwareDia::reportUpgradeSuccess()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::reportUpgradeFailure()
{
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::deviceArrived(const hidStructInfoAll &record)
{
    if (m_pCurrentItem)
        m_pCurrentItem->deviceReturned(record);
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    m_nLastProgress = -1;
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    m_pCurrentItem = row;
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateEnabled(item == row);
    emit sigStartHidUpgrade(row->getHidPath(), row->getSerialNumber(), row->getHidModel(), row->getUsbOrDongle());
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_pCurrentItem)
        m_pCurrentItem->showProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_pCurrentItem)
        m_pCurrentItem->showUpgradeSuc();
    for (UpdateFirmwareInfoItem *item : qAsConst(m_itemList))
        item->setUpdateEnabled(true);
    m_pNotice->showNotice(QObject::tr("Update successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    if (m_pCurrentItem)
        m_pCurrentItem->showUpgradeFailed();
    m_pNotice->showNotice(QObject::tr("Update failed"), rect().center());
}

void DUpdateFirmwareDia::emitCloseOnce()
{
    if (m_bCloseSent)
        return;
    m_bCloseSent = true;
    emit sigUpdateFirmwareWindowClose();
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    if (m_bCloseLocked)
        return;
    emitCloseOnce();
    close();
}

void DUpdateFirmwareDia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    if (!m_reclaimActivation)
        m_reclaimActivation = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                                      &DUpdateFirmwareDia::takeBackActivation);
}

void DUpdateFirmwareDia::hideEvent(QHideEvent *event)
{
    disconnect(m_reclaimActivation);
    m_reclaimActivation = {};
    QDialog::hideEvent(event);
}

void DUpdateFirmwareDia::takeBackActivation(QWindow *now)
{
    // Opened over the settings dialog, this window blocks that dialog and the main window.
    // When the settings dialog loses the activation to this one, the toolkit passes it on to
    // their common parent, the main window, and leaves it there, where no key reaches a
    // control; without a window manager that comes whenever the system gets round to telling
    // the settings dialog, also after this window was activated. So an activation that lands
    // on a window this one blocks is taken back.
    QWindow *own = windowHandle();
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QWindow *blocked = owner ? owner->windowHandle() : nullptr;
    if (!now || !own || !blocked || now == own || own->isAncestorOf(now, QWindow::IncludeTransients)
        || QApplication::activeModalWidget() != this)
        return;
    if (now == blocked || blocked->isAncestorOf(now, QWindow::IncludeTransients))
        activateWindow();
}

void DUpdateFirmwareDia::reject()
{
    if (m_bCloseLocked)
        return;
    emitCloseOnce();
    QDialog::reject();
}
