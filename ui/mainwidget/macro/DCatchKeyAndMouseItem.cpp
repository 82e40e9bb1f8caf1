#include "DCatchKeyAndMouseItem.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include "DDataManager.h"

namespace {
QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}
QString icon(const char *picture)
{
    return QStringLiteral("border-image: url(:/images/macro/%1);").arg(QLatin1String(picture));
}
} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(const QString &mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_strMark(mark)
{
    ui->setupUi(this);
    setFixedHeight(46);
    ui->pushButton_Delete->hide();

    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    m_strBorderColor = colours.MacroBorderColor;
    m_strHighlightColor = colours.MacroListItemSelectedColor;
    m_strNormalColor = colours.MacroCenterBgColor;
    m_strTextColor = colours.MacroListItemTextColor;
    m_strCheckedTextColor = colours.TextCheckedLabelColor;
    m_strFont = colours.TextFont;
    // Black at alpha 1 of 255 (style sheets read an alpha of 1 or less as a fraction).
    ui->frame_2->setStyleSheet(QStringLiteral("#frame_2{border: none; border-right: 1px solid %1; "
                                              "background-color: rgba(0,0,0,0.004);}")
                                   .arg(css(m_strBorderColor)));
    setFrameBackground(false);
    setLabelColour(m_strTextColor);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

void DCatchKeyAndMouseItem::setEventInfo(int delayMs, const QString &type, int keyCode, const QString &codeName,
                                         const QString &operateExplain)
{
    const bool key = type == QLatin1String("key");
    const bool mouse = type == QLatin1String("mouse");
    ui->pushButton_EventSelect->setStyleSheet(icon(key ? "keyboardSel.png" : mouse ? "mouseSel.png" : "timeSel.png"));
    if (key || mouse) {
        if (operateExplain == QLatin1String("down"))
            ui->pushButton_EventStatus->setStyleSheet(icon("keyDownSel.png"));
        else if (operateExplain == QLatin1String("up"))
            ui->pushButton_EventStatus->setStyleSheet(icon("keyUpDef.png"));
    }
    setDelayTime(delayMs);
    if (type.contains(QLatin1String("mouse"))) {
        QString name;
        if (codeName.contains(QLatin1String("Left")))
            name = QObject::tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            name = QObject::tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            name = QObject::tr("Right Click");
        ui->label_CatchEventExplain->setText(name);
    } else {
        ui->label_CatchEventExplain->setText(codeName);
    }
    m_strType = type;
    m_strKeyCode = QString::number(keyCode);
    m_strCodeName = codeName;
    m_strOperateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::setDelayTime(int ms)
{
    m_strDelay = QString::number(ms);
    ui->label_DelayTime->setText(m_strDelay + QStringLiteral(" MS"));
}

void DCatchKeyAndMouseItem::setHighlighted(bool on)
{
    m_nMarkLook = on ? 1 : 0;
    setFrameBackground(on);
    setLabelColour(m_strTextColor);
}

void DCatchKeyAndMouseItem::setSelected(bool on)
{
    m_nMarkLook = on ? 2 : 0;
    setFrameBackground(on);
    setLabelColour(on ? m_strCheckedTextColor : m_strTextColor);
}

void DCatchKeyAndMouseItem::setFrameBackground(bool on)
{
    ui->frame->setStyleSheet(QStringLiteral("#frame{border: none; border-bottom: 1px solid %1; background-color: %2;}")
                                 .arg(css(m_strBorderColor), css(on ? m_strHighlightColor : m_strNormalColor)));
}

void DCatchKeyAndMouseItem::setLabelColour(const QString &colour)
{
    const QString sheet = QStringLiteral("QLabel{color: %1; font: 10pt \"%2\";}").arg(css(colour), m_strFont);
    ui->label_DelayTime->setStyleSheet(sheet);
    ui->label_CatchEventExplain->setStyleSheet(sheet);
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *event)
{
    emit sigKeyOrMouseEventClick(m_strDelay, m_strType, m_strKeyCode, m_strCodeName, m_strOperateExplain);
    QWidget::mousePressEvent(event);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    ui->pushButton_Delete->show();
    emit sigMouseEnter(m_strMark, m_strOperateExplain);
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    emit sigMouseLeave(m_strMark, m_strOperateExplain);
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}
