#include "DCatchKeyAndMouseItem.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include "DDataManager.h"
#include "app/widgets/AccessibleControls.h"

#include <QKeyEvent>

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

    // From the keyboard the row and then its delete button are Tab stops; a click focuses
    // neither, so the pointer shows and hides the button as before. The two icons are only
    // pictures: the row's name says what they show.
    setFocusPolicy(Qt::TabFocus);
    ui->pushButton_Delete->setFocusPolicy(Qt::TabFocus);
    ui->pushButton_Delete->installEventFilter(this);
    ui->pushButton_EventSelect->setFocusPolicy(Qt::NoFocus);
    ui->pushButton_EventStatus->setFocusPolicy(Qt::NoFocus);
    AccessibleControls::markPressable(this);
    AccessibleControls::setPressableSelected(this, false);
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
    nameControls();
}

void DCatchKeyAndMouseItem::nameControls()
{
    const QString name = ui->label_CatchEventExplain->text();
    const QString event = m_strOperateExplain == QLatin1String("down") ? QObject::tr("%1 down").arg(name)
                        : m_strOperateExplain == QLatin1String("up")   ? QObject::tr("%1 up").arg(name)
                                                                        : name;
    // (Each rename is told to a screen reader: only what changed.)
    if (accessibleName() != event)
        setAccessibleName(event);
    const QString remove = QObject::tr("Delete %1").arg(event);
    if (ui->pushButton_Delete->accessibleName() != remove)
        ui->pushButton_Delete->setAccessibleName(remove);
}

bool DCatchKeyAndMouseItem::shows(const QString &mark, int delayMs, const QString &type, int keyCode,
                                  const QString &codeName, const QString &operateExplain) const
{
    return m_strMark == mark && m_strDelay == QString::number(delayMs) && m_strType == type
        && m_strKeyCode == QString::number(keyCode) && m_strCodeName == codeName
        && m_strOperateExplain == operateExplain;
}

QWidget *DCatchKeyAndMouseItem::deleteButton() const
{
    return ui->pushButton_Delete;
}

void DCatchKeyAndMouseItem::focusDeleteButton(Qt::FocusReason reason)
{
    ui->pushButton_Delete->show();
    ui->pushButton_Delete->setFocus(reason);
}

void DCatchKeyAndMouseItem::setDelayTime(int ms)
{
    m_strDelay = QString::number(ms);
    ui->label_DelayTime->setText(m_strDelay + QStringLiteral(" MS"));
    // Read out, the unit in full ("MS" would be spelled).
    const QString delay = QObject::tr("delay in milliseconds %1").arg(ms);
    if (accessibleDescription() != delay)
        setAccessibleDescription(delay);
}

void DCatchKeyAndMouseItem::setHighlighted(bool on)
{
    setLook(on ? 1 : 0);
    setFrameBackground(on);
    setLabelColour(m_strTextColor);
}

void DCatchKeyAndMouseItem::setSelected(bool on)
{
    setLook(on ? 2 : 0);
    setFrameBackground(on);
    setLabelColour(on ? m_strCheckedTextColor : m_strTextColor);
}

void DCatchKeyAndMouseItem::setLook(int look)
{
    m_nMarkLook = look;
    AccessibleControls::setPressableSelected(this, look == 2);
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
    m_bPointerOver = true;
    showDeleteButtonIfWanted();
    emit sigMouseEnter(m_strMark, m_strOperateExplain);
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    m_bPointerOver = false;
    showDeleteButtonIfWanted();
    emit sigMouseLeave(m_strMark, m_strOperateExplain);
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Delete here or on the delete button (which passes it on) deletes the event; Space and
    // Return on the row choose it.
    if (key == Qt::Key_Delete) {
        event->accept();
        if (!event->isAutoRepeat())
            emit sigDeleteKeyAndMouseEvent();
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        event->accept();
        emit sigStep(key == Qt::Key_Up ? -1 : 1);
        return;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        if (!event->isAutoRepeat())
            emit sigKeyOrMouseEventClick(m_strDelay, m_strType, m_strKeyCode, m_strCodeName, m_strOperateExplain);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DCatchKeyAndMouseItem::focusInEvent(QFocusEvent *event)
{
    showDeleteButtonIfWanted();
    QWidget::focusInEvent(event);
}

void DCatchKeyAndMouseItem::focusOutEvent(QFocusEvent *event)
{
    showDeleteButtonIfWanted();
    QWidget::focusOutEvent(event);
}

bool DCatchKeyAndMouseItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->pushButton_Delete)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        showDeleteButtonIfWanted();
    } else if (event->type() == QEvent::KeyPress) {
        // Return and Enter press the button as Space does, in a dialog or not.
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (!key->isAutoRepeat())
                ui->pushButton_Delete->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DCatchKeyAndMouseItem::showDeleteButtonIfWanted()
{
    // The window's focus widget, not the application's: a menu or another window taking the
    // activation for a while leaves the button where the focus returns to.
    QWidget *focus = window()->focusWidget();
    const bool focusInside = focus && (focus == this || isAncestorOf(focus));
    ui->pushButton_Delete->setVisible(m_bPointerOver || focusInside);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}
