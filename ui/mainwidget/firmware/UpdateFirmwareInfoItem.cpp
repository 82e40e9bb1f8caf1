#include "UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "app/DDataManager.h"
#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"
#include "device/reports/FirmwareReports.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));

    ui->label->setText(QObject::tr("Product name:"));
    ui->label_3->setText(QObject::tr("Update progress:"));
    ui->label_2->setText(QObject::tr("Current version:"));
    ui->label_5->setText(QObject::tr("New version:"));
    ui->pushButton_Update->setText(QObject::tr("Update"));
    ui->label_SuccessfulTip->setText(QObject::tr("Complete"));

    // The name takes the room the captions, the progress and the button leave; its text
    // never widens the row (it takes a second line or is elided instead).
    ui->label_HidLikeName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Its form's 165 px floor made the row wider than the list, which cut the Update button.
    ui->label_HidLikeName->setMinimumWidth(80);
    ui->label_HidLikeName->setWordWrap(false);
    ui->label_HidLikeName->installEventFilter(this);
    ui->horizontalSpacer->changeSize(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Each value column has its caption column's margins, so a value stays beside its caption.
    ui->verticalLayout_3->setContentsMargins(ui->verticalLayout_2->contentsMargins());
    ui->verticalLayout_5->setContentsMargins(ui->verticalLayout_4->contentsMargins());
    ui->frame_Center->setMinimumWidth(0);
    // The bar keeps to 90 px, so that the room it would take beyond goes to the name.
    ui->progressBar->setFixedWidth(90);
    ui->horizontalLayout_2->setSpacing(8);
    ui->horizontalLayout_2->setStretchFactor(ui->frame_Left, 1);
    ui->horizontalLayout_3->setStretchFactor(ui->frame_2, 1);

    const ThemeColourRecord theme = DDataManager::getInstance()->getThemeColors();
    ui->frame_Bg110->setStyleSheet(
        QStringLiteral("#frame_Bg110{border:none; border-bottom:2px solid rgb(%1);}"
                       "QLabel{color:rgb(%2); font-weight:normal; font-size:12pt; font-family:\"%3\";}")
            .arg(theme.UpgradeItemBorderColor, theme.TextCheckedLabelColor, theme.TextFont));
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background-color:rgb(%1); border:none; border-radius:6px;}"
                       "QProgressBar::chunk{background-color:rgb(%2); border-radius:6px;}")
            .arg(theme.UpgradeProgressBarTopColor, theme.UpgradeProgressBarBottomColor));
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color:rgb(%2);"
                       " color:rgb(%3); font-weight:normal; font-size:10pt; font-family:\"%4\";}"
                       "QPushButton:hover{background-color:rgb(%2); border:2px solid rgb(%5);}"
                       "QPushButton:pressed{color:rgb(%5); background-color:rgb(%2); border:2px solid rgb(%5);}"
                       "QPushButton:disabled{color:rgba(%3,0.4); border:2px solid rgba(%1,0.4);}")
            .arg(theme.DeviceBorderColor, theme.UpgradeBgColor, theme.TextDefaultColor, theme.TextFont,
                 theme.TextCheckedColor));
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::setInfo(hidStructInfoAll info, MainHidInterFace *hid, QString serialNumber)
{
    m_pHidInterface = hid;
    m_strHidPath = hidRecordText(info.hidPath);
    m_strSerialNumber = serialNumber;
    m_strModel = hidRecordText(info.modelName);
    m_nUsbOrDongle = info.is24G;
    m_strNewVersion = hidRecordText(info.newFirmwareVersion);
    // Product name, a blank, device name, beside its caption: on one line, or broken at a
    // blank onto two where the row is too narrow, elided only when two lines are not enough;
    // the whole name is its tip.
    m_strName = hidRecordText(info.productName) + QLatin1Char(' ') + hidRecordText(info.likeName);
    ui->label_HidLikeName->setToolTip(m_strName);
    // A screen reader reads it whole and on one line, however it is broken or elided.
    ui->label_HidLikeName->setAccessibleName(m_strName);
    fitName();
    // Each row's button and progress say which keyboard they are of.
    QString keyboard = hidRecordText(info.likeName);
    if (keyboard.isEmpty())
        keyboard = m_strModel;
    ui->pushButton_Update->setAccessibleName(QObject::tr("Update %1").arg(keyboard));
    ui->progressBar->setAccessibleName(QObject::tr("Update progress of %1").arg(keyboard));
    ui->label_NewVer->setText(m_strNewVersion);
    ui->label_NewVer->setAccessibleName(ui->label_5->text() + QLatin1Char(' ') + m_strNewVersion);
    showCurrentVersion(hidRecordText(info.firmwareVersion));
}

void UpdateFirmwareInfoItem::showCurrentVersion(const QString &version)
{
    ui->label_OldVer->setText(version);
    // Tab reaches the row at its button: a screen reader hears the versions there, and on
    // each version beside its caption.
    const QString current = ui->label_2->text() + QLatin1Char(' ') + version;
    ui->label_OldVer->setAccessibleName(current);
    ui->pushButton_Update->setAccessibleDescription(current + QStringLiteral(", ") + ui->label_NewVer->accessibleName());
}

bool UpdateFirmwareInfoItem::isComplete() const
{
    return ui->stackedWidget->currentWidget() == ui->page_2;
}

void UpdateFirmwareInfoItem::deviceReturned(const hidStructInfoAll &record)
{
    if ((!m_bUpdateStarted && !isComplete()) || hidRecordText(record.modelName) != m_strModel
        || (record.is24G != 0) != (m_nUsbOrDongle != 0))
        return;
    m_strReportedVersion = hidRecordText(record.firmwareVersion);
    if (isComplete() && !m_strReportedVersion.isEmpty())
        showCurrentVersion(m_strReportedVersion);
}

void UpdateFirmwareInfoItem::fitName()
{
    QLabel *label = ui->label_HidLikeName;
    const QFontMetrics metrics = label->fontMetrics();
    const int width = label->width();
    // A name too long for one line takes two when it breaks at a blank into that width
    // (at the last blank that leaves the first line whole); only a longer one is elided.
    // Measured as the label measures its text, which may be a pixel wider than its advance.
    auto fits = [&](const QString &line) {
        return metrics.horizontalAdvance(line) <= width
            && metrics.boundingRect(QRect(), Qt::AlignLeft, line).width() <= width;
    };
    QString shown = m_strName;
    if (!fits(m_strName)) {
        shown.clear();
        for (int blank = m_strName.lastIndexOf(QLatin1Char(' ')); blank > 0;
             blank = m_strName.lastIndexOf(QLatin1Char(' '), blank - 1)) {
            const QString first = m_strName.left(blank);
            const QString second = m_strName.mid(blank + 1);
            if (!fits(first) || second.isEmpty())
                continue;
            if (fits(second))
                shown = first + QLatin1Char('\n') + second;
            break;
        }
        if (shown.isEmpty())
            shown = metrics.elidedText(m_strName, Qt::ElideRight, width);
    }
    label->setText(shown);
    setNameLines(shown.contains(QLatin1Char('\n')) ? 2 : 1);
}

void UpdateFirmwareInfoItem::setNameLines(int lines)
{
    if (lines == m_nameLines)
        return;
    m_nameLines = lines;
    // The row grows by the name's second line. The captions and values of the top line
    // ("Product name:", "Update progress:") stand as high as the two lines and start at
    // their top, so the versions stay beside their captions below.
    const int lineSpacing = ui->label_HidLikeName->fontMetrics().lineSpacing();
    ui->frame_Bg110->setFixedHeight(70 + (lines - 1) * lineSpacing);
    const int topLine = lines > 1 ? ui->label_HidLikeName->sizeHint().height() : 0;
    const Qt::Alignment vertical = lines > 1 ? Qt::AlignTop : Qt::AlignVCenter;
    for (QLabel *caption : {ui->label, ui->label_3}) {
        caption->setMinimumHeight(topLine);
        caption->setAlignment(Qt::AlignRight | Qt::AlignTrailing | vertical);
    }
    ui->label_HidLikeName->setMinimumHeight(topLine);
    ui->label_HidLikeName->setAlignment(Qt::AlignLeading | vertical);
    ui->frame_5->setMinimumHeight(topLine);
    for (QWidget *progress : {static_cast<QWidget *>(ui->progressBar), static_cast<QWidget *>(ui->label_ProgressNum)})
        ui->horizontalLayout_4->setAlignment(progress, lines > 1 ? Qt::AlignTop : Qt::Alignment());
}

void UpdateFirmwareInfoItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitName();
}

bool UpdateFirmwareInfoItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_HidLikeName && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitName();
    return QWidget::eventFilter(watched, event);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::showProgress(int percent)
{
    ui->progressBar->setValue(percent);
    ui->progressBar->update();
    ui->label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showUpgradeSuc()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_bUpdateStarted = false;
    // What the device now runs: the version it reports once it is back, until then the
    // one written to it.
    showCurrentVersion(m_strReportedVersion.isEmpty() ? m_strNewVersion : m_strReportedVersion);
}

void UpdateFirmwareInfoItem::showUpgradeFailed()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    m_bUpdateStarted = false;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_bUpdateStarted)
        return;
    m_bUpdateStarted = true;
    m_strReportedVersion.clear();
    const Report report = FirmwareReports::enterBootloader();
    DDeviceHidCmdSend::write(m_pHidInterface.data(), report.data(), "USB serial port [Into firmware] Failed ...");
    emit sigStartUpgradeing();
}
