#include "DFirwareInfoShow.h"
#include "ui_DFirwareInfoShow.h"

#include "DFirwareInfoItem.h"
#include "app/DDataManager.h"
#include "app/widgets/LayoutRows.h"
#include "app/widgets/ThemedDialogs.h"
#include "sdk/ZeblinSdkHid.h"

#include <QTimer>

#include <list>
#include <string>

namespace {
// A text of an SDK record: up to its first NUL, never past its 64 bytes.
QString firmwareText(const FirmwareInfo &info, int number)
{
    const char *text = info.texts[number - 1];
    return QString::fromUtf8(text, int(qstrnlen(text, sizeof info.texts[0])));
}
} // namespace

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent), ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QObject::tr("Firmware Info"));
    // Its list of keyboards, which takes the focus, is all it shows.
    ui->scrollArea_2->setAccessibleName(windowTitle());
    setFixedSize(350, 370);
    ui->frame_26->hide();
    ThemedDialogs::apply(this);

    const ThemeColourRecord theme = DDataManager::getInstance()->getThemeColors();
    ui->frame_2->setStyleSheet(
        QStringLiteral("#frame_2{border:none; border-top:2px solid rgb(%1);}").arg(theme.SettingsBorderColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(theme.SettingsBgColor));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background:transparent; width:4px; margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(0,0,0,20%); min-height:20px; border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);"
                       " border-radius:4px;}")
            .arg(theme.AllScrollBgColor));
    // The closing spacer only keeps the rows at the top: with rows that wrap, the scroll
    // area would otherwise count its 337 pixels and scroll three short rows.
    if (QSpacerItem *spacer = ui->verticalLayout_17->itemAt(ui->verticalLayout_17->count() - 1)->spacerItem())
        spacer->changeSize(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    QTimer::singleShot(200, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

void DFirwareInfoShow::onLoadingFirmwareInfo()
{
    QMap<QString, QString> listing;
    std::list<std::string> paths;
    CZeblinHid_GetHidInfoList(&paths);
    for (const std::string &path : paths) {
        ConnectedHidInfo device{};
        FirmwareInfo firmware{};
        const QByteArray latin1 = QString::fromStdString(path).toLatin1();
        // Only the low byte of an SDK truth value counts.
        if ((CZeblinHid_GetHidAndFirmwareInfoStu(latin1.constData(), &device, &firmware) & 0xFF) == 0)
            continue;
        const QString key = firmwareText(firmware, 1) + firmwareText(firmware, 2) + firmwareText(firmware, 3)
                            + firmwareText(firmware, 4) + QLatin1Char(',') + firmwareText(firmware, 5);
        listing.insert(key, firmwareText(firmware, 7) + QStringLiteral("---") + firmwareText(firmware, 8));
    }
    fillInfoRows(listing);
}

void DFirwareInfoShow::clearInfoRows()
{
    m_pRowsLayout = ui->verticalLayout_17;
    LayoutRows::clearBeforeSpacer(m_pRowsLayout);
}

void DFirwareInfoShow::fillInfoRows(QMap<QString, QString> listing)
{
    clearInfoRows();
    for (auto it = listing.cbegin(); it != listing.cend(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setInfo(it.key(), it.value());
        LayoutRows::insertBeforeSpacer(m_pRowsLayout, row);
    }
}

QList<DFirwareInfoItem *> DFirwareInfoShow::rowItems() const
{
    QList<DFirwareInfoItem *> out;
    QVBoxLayout *layout = ui->verticalLayout_17;
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *row = qobject_cast<DFirwareInfoItem *>(layout->itemAt(i)->widget()))
            out << row;
    }
    return out;
}

QStringList DFirwareInfoShow::rows() const
{
    QStringList out;
    for (DFirwareInfoItem *row : rowItems())
        out << row->infoText();
    return out;
}
