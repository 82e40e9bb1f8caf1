#include "ArrowWidget.h"

#include "DDataManager.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/TranslucentWindows.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

ArrowWidget::ArrowWidget(int arrowSide, QWidget *parent)
    : QDialog(parent)
    , m_arrowSide(arrowSide)
{
    // A tip-type window no window manager manages. Activated, it takes the system's keyboard
    // focus itself (the bypass hint): asked of a window manager, the activation would be
    // refused for a window it does not manage, the opener would keep the focus on the screen
    // while the toolkit sent the keys to the pop-up, and when the pop-up closed, nothing would
    // give its window the keyboard back. Closed, its focus goes back as from any window.
    setWindowFlags(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::ToolTip | Qt::BypassWindowManagerHint);
    // Opaque: menus and tips stay readable over whatever lies behind them.
    setWindowOpacity(1.0);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    installEventFilter(this);

    m_backgroundColour = ThemedDialogs::windowFill();
    TranslucentWindows::apply(this, m_backgroundColour);
}

void ArrowWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
}

int ArrowWidget::widenToContent()
{
    QLayout *box = layout();
    QWidget *content = box && box->count() > 0 ? box->itemAt(0)->widget() : nullptr;
    if (!content)
        return 0;
    // The content's style sheet (its font) counts only once it is polished.
    content->ensurePolished();
    const QMargins m = box->contentsMargins();
    const int extra = std::max(0, content->sizeHint().width() + m.left() + m.right() - width());
    if (extra > 0)
        setFixedWidth(width() + extra);
    return extra;
}

void ArrowWidget::setArrowStartX(int x)
{
    m_arrowStartX = x;
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(15, m_arrowSide == 0 ? 25 : 15, 15, 15);
    layout->addWidget(content);
}

void ArrowWidget::setBackgroundColor(int r, int g, int b)
{
    m_backgroundColour = QColor(r, g, b, 255);
    update();
}

QRectF ArrowWidget::boxRect() const
{
    const int w = width();
    const int h = height();
    if (m_arrowSide == 0)
        return QRectF(15, 25, w - 30, h - 40);
    return QRectF(15, 15, w - 30, h - 30);
}

QPolygonF ArrowWidget::arrowPolygon() const
{
    const qreal a = m_arrowStartX;
    const int h = height();
    QPolygonF triangle;
    if (m_arrowSide == 0)
        triangle << QPointF(a, 25) << QPointF(a + 7, 15) << QPointF(a + 15, 25);
    else if (m_arrowSide == 1)
        triangle << QPointF(a, h - 15) << QPointF(a + 7, h) << QPointF(a + 15, h - 15);
    return triangle;
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        emit sigArrowWidgetHide();
    }
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::enterEvent(QEvent *event)
{
    emit sigArrowWidgetMouseEnter();
    QDialog::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent *event)
{
    emit sigArrowWidgetMouseLeave();
    QDialog::leaveEvent(event);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColour);
    const QPolygonF triangle = arrowPolygon();
    if (!triangle.isEmpty())
        painter.drawPolygon(triangle);
    painter.drawRoundedRect(boxRect(), 5, 5);
}
