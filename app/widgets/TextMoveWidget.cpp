#include "TextMoveWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

namespace {

// The moving label. Its text is laid out and drawn once into a picture that every step
// only copies; another text, font, palette, style or size draws the picture anew.
class MarqueeLabel : public QLabel
{
public:
    MarqueeLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

    // On an opaque strip the label fills itself with the strip's colour: a move is then a
    // copy of what is already on screen, and only the columns it uncovers are painted.
    void setFill(const QColor &fill)
    {
        m_fill = fill.alpha() == 255 ? fill : QColor(Qt::transparent);
        setAttribute(Qt::WA_OpaquePaintEvent, m_fill.alpha() == 255);
        m_picture = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal ratio = devicePixelRatioF();
        if (m_picture.isNull() || m_pictureText != text() || m_picture.devicePixelRatio() != ratio
            || m_picture.size() != size() * ratio) {
            // As a frameless plain-text label draws itself.
            QPixmap picture(size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(m_fill);
            QPainter painter(&picture);
            QRect area = contentsRect();
            area.adjust(margin(), margin(), -margin(), -margin());
            const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
            style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());
            painter.end();
            m_picture = picture;
            m_pictureText = text();
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

    void changeEvent(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
            m_picture = QPixmap();
            break;
        default:
            break;
        }
        QLabel::changeEvent(event);
    }

private:
    QPixmap m_picture;
    QString m_pictureText;
    QColor m_fill = Qt::transparent;
};

} // namespace

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    m_label = new MarqueeLabel(m_text, this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->adjustSize();
    setForeground(m_foreground);
    setBackground(m_background);

    m_textWidth = fontMetrics().horizontalAdvance(m_text);

    // The timer steps the text while the strip is on screen; a hidden strip has nothing
    // to move and is woken again when it shows.
    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

QPoint TextMoveWidget::labelPos() const
{
    return m_label->pos();
}

int TextMoveWidget::textWidth() const
{
    return m_textWidth;
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    m_textWidth = fontMetrics().horizontalAdvance(m_text);
    m_label->setText(text);
    m_label->adjustSize();
    switch (m_moveStyle) {
    case MoveBackAndForth:
        m_x = 0;
        break;
    case MoveLeftToRight:
        m_x = -m_label->width();
        break;
    case MoveRightToLeft:
        m_x = width();
        break;
    }
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    setFont(QFont(textFont, textFontSize, QFont::Normal));
    m_fontSheet = QStringLiteral("font: %2pt \"%1\";").arg(textFont).arg(textFontSize);
    applyTextSheet();
    m_label->adjustSize();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(p);
    applyTextSheet();
}

void TextMoveWidget::applyTextSheet()
{
    m_label->setStyleSheet(m_fontSheet + QStringLiteral("color: %1;").arg(m_foreground.name()));
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    static_cast<MarqueeLabel *>(m_label)->setFill(background);
}

void TextMoveWidget::setMoveStyle(MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::showEvent(QShowEvent *event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void TextMoveWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void TextMoveWidget::changeEvent(QEvent *event)
{
    // The text is measured in the strip's font once, not at every step.
    if (event->type() == QEvent::FontChange)
        m_textWidth = fontMetrics().horizontalAdvance(m_text);
    QWidget::changeEvent(event);
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    m_y = (height() - fontMetrics().height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_pointerInside = true;
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_pointerInside = false;
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(false);
        m_label->setFont(f);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_pointerInside)
        return;
    const int tw = textWidth();
    const int w = width();
    switch (m_moveStyle) {
    case MoveBackAndForth:
        if (w < tw) {
            // A long text: between its start 10 px from the left and its end 10 px from the right.
            if (m_x >= 10)
                m_movingRight = false;
            else if (m_x <= w - tw - 10)
                m_movingRight = true;
        } else {
            if (m_x + tw > w)
                m_movingRight = false;
            else if (m_x <= 0)
                m_movingRight = true;
        }
        m_x += m_movingRight ? m_step : -m_step;
        break;
    case MoveLeftToRight:
        if (m_x > w)
            m_x = -tw;
        m_x += m_step;
        break;
    case MoveRightToLeft:
        if (m_x < -tw)
            m_x = w;
        m_x -= m_step;
        break;
    default:
        return;
    }
    m_label->move(m_x, m_y);
}
