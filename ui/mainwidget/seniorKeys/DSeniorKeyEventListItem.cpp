#include "ui/mainwidget/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui_DSeniorKeyEventListItem.h"

#include "app/DDataManager.h"
#include "app/keyfunction/KeyRecord.h"
#include "app/keyfunction/SeniorKeyRecord.h"

#include <QMouseEvent>

#include <cstring>

namespace {
QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}

// A chip shows as much of its key name as fits, cut in the middle ("L_CTRL…+A"); the
// whole name is its tool tip.
void setChipText(QLabel *chip, const QString &text)
{
    chip->ensurePolished();
    const int room = chip->maximumWidth() - 8; // inside the border and a little air
    chip->setText(chip->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    chip->setToolTip(text);
}
} // namespace

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSeniorKeyEventListItem)
{
    std::memset(&m_seniorKeyInfo, 0, sizeof m_seniorKeyInfo);
    ui->setupUi(this);
    setFixedHeight(45);
    ui->pushButton_DeleteEvent->setAccessibleName(QObject::tr("Delete"));
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    ui->frame_Center->setStyleSheet(
        QStringLiteral("#frame_Center{border: none;}"
                       "QLabel{color: %1; font: 8pt \"%2\"; border: 1px solid %1; border-radius: 6px;}")
            .arg(css(colours.TextDefaultColor), colours.TextFont));
}

DSeniorKeyEventListItem::~DSeniorKeyEventListItem()
{
    delete ui;
}

void DSeniorKeyEventListItem::setKeyNameMap(QMap<int, QString> map)
{
    m_keyNameMap = std::move(map);
}

QString DSeniorKeyEventListItem::keyText(const QByteArray &text) const
{
    return SeniorKeyRecord::keyTextToDisplayName(text, m_keyNameMap);
}

void DSeniorKeyEventListItem::setItemInfo(SeniorKeyInfo info)
{
    m_seniorKeyInfo = info;
    QLabel *labels[4] = {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03, ui->label_SeniorKey04};
    for (QLabel *label : labels)
        label->show();
    const QString name = KeyRecord::utf8(info.name);
    auto slotText = [this, &info](int slot) { return keyText(SeniorKeyRecord::keyText(info, slot)); };
    switch (info.type) {
    case SeniorKeyDks:
        ui->label_Type->setText(name);
        for (int slot = 0; slot < 4; ++slot)
            setChipText(labels[slot], slotText(slot));
        break;
    case SeniorKeyMt:
        ui->label_Type->setText(name);
        labels[2]->hide();
        labels[3]->hide();
        setChipText(labels[0], slotText(0));
        setChipText(labels[1], slotText(1));
        break;
    case SeniorKeyTgl:
        ui->label_Type->setText(name);
        for (int slot = 1; slot < 4; ++slot)
            labels[slot]->hide();
        setChipText(labels[0], info.tglKeySet == 1 ? slotText(0) : QString());
        break;
    default:
        ui->label_Type->clear();
        break;
    }
}

void DSeniorKeyEventListItem::setSelected(bool selected)
{
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    QString sheet;
    if (selected)
        sheet = QStringLiteral("#frame_BgABC01{background-color: %1; border: none; border-radius: 6px;}")
                    .arg(css(colours.MacroListItemSelectedColor));
    else
        sheet = QStringLiteral("#frame_BgABC01{background-color: %1; border: none; border-radius: 6px;}"
                               "#frame_BgABC01:hover{background-color: %2; border-radius: 6px;}")
                    .arg(ThemeColourRecord::styleColour(colours.DeviceListAreaDefaultBgColor, 128),
                         css(colours.MacroListItemHoverColor));
    sheet += QStringLiteral("#frame_Left{border: none; border-right: 1px solid %1;}"
                            "#frame_Right{border: none; border-left: 1px solid %1;}")
                 .arg(css(colours.MacroBorderColor));
    ui->frame_BgABC01->setStyleSheet(sheet);
}

void DSeniorKeyEventListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigSeniorKeyEventItemClick(m_seniorKeyInfo.id);
    QWidget::mousePressEvent(event);
}

void DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked()
{
    emit sigDeleteSeniorKeyEventItem(m_seniorKeyInfo.type, m_seniorKeyInfo.id);
}
