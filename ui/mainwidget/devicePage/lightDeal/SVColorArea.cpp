#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"

#include <QConicalGradient>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int PickerSize = 120;
constexpr int DiscRadius = 40; // a press nearer the centre than this is on the disc
const QPointF Centre(60, 60);

} // namespace

SVColorArea::SVColorArea(QWidget *parent) : QWidget(parent)
{
    setFixedSize(PickerSize, PickerSize);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleControls::install();
    buildDisc();
}

void SVColorArea::buildDisc()
{
    const int side = m_nDiscDiameter + 20;
    m_discImage = QPixmap(side, side);
    m_discImage.fill(Qt::transparent);
    QPainter p(&m_discImage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QConicalGradient hues(Centre, -140);
    hues.setColorAt(0.0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1.0, Qt::green);
    p.setBrush(hues);
    p.drawEllipse(QRectF(20, 20, m_nDiscDiameter, m_nDiscDiameter));

    QRadialGradient glow(Centre, 43, Centre);
    glow.setColorAt(0.0, Qt::white);
    // The centre pixel is sampled half a pixel off the centre: keep it pure white.
    glow.setColorAt(0.04, Qt::white);
    glow.setColorAt(1.0, Qt::transparent);
    p.setBrush(glow);
    p.drawEllipse(QRectF(23, 22, 77, 77));
}

QString SVColorArea::hexText(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3")
        .arg(r & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(g & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(b & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

qreal SVColorArea::knobRotation() const
{
    return -((360.0 - m_nRingStartGap - m_nRingEndGap) / (m_ringMaximum - m_ringMinimum) * (m_ringValue - m_ringMinimum));
}

void SVColorArea::resetValueRing()
{
    m_ringValue = 0.0;
    update();
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_nHue = hue;
    emit svChangedSignal(m_nHue, m_nSaturation, m_nValue);
    update();
}

void SVColorArea::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_discImage);

    QConicalGradient ring(QPointF(50, 50), 83);
    ring.setColorAt(0.0, Qt::white);
    ring.setColorAt(1.0, Qt::black);
    p.setPen(QPen(QBrush(ring), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 10, 100, 100));

    const qreal rotation = knobRotation();
    p.translate(Centre);
    p.rotate(rotation);
    QLinearGradient knob(QPointF(0, 0), QPointF(16, 16));
    knob.setColorAt(0.0, m_knobColour1);
    knob.setColorAt(1.0, m_knobColour2);
    p.setPen(Qt::NoPen);
    p.setBrush(knob);
    p.drawEllipse(QRectF(-10, -58, 16, 16));
    p.end();

    if (!m_bSampling)
        emit sigMoveingStatus(int(m_ringValue), int(rotation));
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->localPos();
    const float dx = float(pos.x() - Centre.x());
    const float dy = float(pos.y() - Centre.y());
    const int distance = int(std::sqrt(dx * dx + dy * dy));
    emit sigMouseIsPress(true);
    if (distance < DiscRadius) {
        pickAt(pos);
    } else {
        m_bDiscPressed = false;
        setRingValueFromPoint(pos);
    }
}

void SVColorArea::pickAt(const QPointF &pos)
{
    m_bDiscPressed = true;
    m_nSaturation = qBound(0, int(pos.x()), 255);
    m_nValue = qBound(0, 255 - int(pos.y()), 255);
    emit svChangedSignal(m_nHue, m_nSaturation, m_nValue);
    m_pressPoint = pos;
    m_keyPoint = pos;
    print2();
    m_ringValue = 0.0;
    update();
    AccessibleControls::valueChanged(this);
}

void SVColorArea::turnRing(qreal value)
{
    m_bDiscPressed = false;
    m_ringValue = qBound(m_ringMinimum, value, m_ringMaximum);
    update();
    // What the repaint after a drag tells the page, told now.
    emit sigMoveingStatus(int(m_ringValue), int(knobRotation()));
    AccessibleControls::valueChanged(this);
}

void SVColorArea::setAccessibleValue(int value)
{
    emit sigMouseIsPress(true);
    turnRing(value);
    emit sigMouseIsPress(false);
}

void SVColorArea::setColourText(const QString &text)
{
    if (text == m_colourText)
        return;
    m_colourText = text;
    AccessibleControls::valueChanged(this);
    // The bus carries only the ring's number as the value, which the pick point's moves leave
    // as it is: a reader hears the colour as the description, whose change the toolkit tells.
    setAccessibleDescription(text);
}

void SVColorArea::keyPressEvent(QKeyEvent *event)
{
    constexpr qreal Step = 4;
    constexpr qreal PickRadius = DiscRadius - 1;
    QPointF point = m_keyPoint;
    qreal ring = m_ringValue;
    bool pick = true;
    switch (event->key()) {
    case Qt::Key_Left: point.rx() -= Step; break;
    case Qt::Key_Right: point.rx() += Step; break;
    case Qt::Key_Up: point.ry() -= Step; break;
    case Qt::Key_Down: point.ry() += Step; break;
    case Qt::Key_PageUp: ring -= 10; pick = false; break;
    case Qt::Key_PageDown: ring += 10; pick = false; break;
    case Qt::Key_Home: ring = m_ringMinimum; pick = false; break;
    case Qt::Key_End: ring = m_ringMaximum; pick = false; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const QString before = m_colourText;
    if (!m_bKeyPressed) {
        m_bKeyPressed = true;
        emit sigMouseIsPress(true);
    }
    if (pick) {
        // The point stays on the disc: at its edge it goes no further out.
        const QPointF off = point - Centre;
        const qreal distance = std::sqrt(off.x() * off.x() + off.y() * off.y());
        if (distance > PickRadius)
            point = Centre + off * (PickRadius / distance);
        pickAt(point);
    } else {
        turnRing(ring);
    }
    // The colour a key made, said (the value the bus carries is the ring's number).
    if (m_colourText != before)
        AccessibleControls::announce(this, m_colourText);
}

void SVColorArea::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
    endKeyPress();
}

void SVColorArea::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    endKeyPress();
}

void SVColorArea::endKeyPress()
{
    if (!m_bKeyPressed)
        return;
    m_bKeyPressed = false;
    emit sigMouseIsPress(false);
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDiscPressed)
        setRingValueFromPoint(event->localPos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigMouseIsPress(false);
}

void SVColorArea::setRingValueFromPoint(const QPointF &point)
{
    const QPointF q = point - QPointF(rect().center());
    const qreal a = std::atan2(q.x(), q.y()) * 180.0 / M_PI;
    const qreal v = (180.0 + a) * (m_ringMaximum - m_ringMinimum) / 360.0 + m_ringMinimum;
    m_ringValue = qBound(m_ringMinimum, v, m_ringMaximum);
    update();
}

void SVColorArea::print2()
{
    // What the picker shows under the press point, read from its own picture (the same on
    // every display and without a screen to read from).
    m_bSampling = true;
    const QImage picture = grab().toImage();
    m_bSampling = false;
    const QPoint pixel(qBound(0, int(m_pressPoint.x()), picture.width() - 1),
                       qBound(0, int(m_pressPoint.y()), picture.height() - 1));
    const QColor c = picture.pixelColor(pixel);
    emit sigGetRGB(c.red(), c.green(), c.blue());
    emit sigGetHexRGB(hexText(c.red(), c.green(), c.blue()));
}
