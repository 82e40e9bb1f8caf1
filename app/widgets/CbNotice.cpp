#include "CbNotice.h"

#include "app/ThemeColourRecord.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/TranslucentWindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

class NoticeInterface : public QAccessibleWidget
{
public:
    explicit NoticeInterface(CbNotice *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<CbNotice *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *noticeFactory(const QString &key, QObject *object)
{
    return key == QLatin1String("CbNotice") ? new NoticeInterface(static_cast<CbNotice *>(object)) : nullptr;
}

} // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(noticeFactory), true);
    Q_UNUSED(accessible)
    if (parent) {
        // Horizontally the middle of the parent, in the parent's own coordinates.
        m_defaultCentre = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect geometry = screen->geometry();
            m_defaultCentre = QPoint(geometry.width() / 2, geometry.height() * 2 / 3)
                              + screen->virtualGeometry().topLeft();
        }
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        TranslucentWindows::apply(this, ThemedDialogs::windowFill());
    }

    m_effect = new QGraphicsOpacityEffect(this);
    QFont f = font();
    f.setFamily(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(20);
    setFont(f);
    setGraphicsEffect(m_effect);
    m_effect->setOpacity(1.0);

    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    delete m_animation;
    delete m_effect;
}

void CbNotice::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    update();
}

void CbNotice::setBackgroundColor(QColor colour)
{
    m_backgroundColour = colour;
    update();
}

void CbNotice::setTextColor(QColor colour)
{
    m_textColour = colour;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

void CbNotice::applyTheme(const ThemeColourRecord &theme)
{
    setBackgroundColor(ThemeColourRecord::colour(theme.AllBgColor, 255));
    setTextColor(ThemeColourRecord::colour(theme.TextCheckedLabelColor, 255));
    QFont font(theme.TextFont);
    font.setPixelSize(14);
    setTextFont(font);
}

int CbNotice::textWidth() const
{
    return fontMetrics().horizontalAdvance(m_text);
}

void CbNotice::showNoticeText(QString text)
{
    showNotice(text, QPoint());
}

QSize CbNotice::sizeFor(const QString &text) const
{
    return QSize(fontMetrics().horizontalAdvance(text) + 36, m_height);
}

QPoint CbNotice::freeCentre(const QWidget *area, const QSize &size, const QPoint &preferred,
                            const QVector<QRect> &alsoAvoid)
{
    QVector<QRect> controls = alsoAvoid;
    const QList<QWidget *> children = area->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        const bool control = qobject_cast<const QAbstractButton *>(child) || qobject_cast<const QComboBox *>(child)
            || qobject_cast<const QLineEdit *>(child) || qobject_cast<const QAbstractSlider *>(child)
            || qobject_cast<const QAbstractSpinBox *>(child) || qobject_cast<const QAbstractItemView *>(child);
        if (control && child->isVisibleTo(area) && !child->isWindow())
            controls << QRect(child->mapTo(area, QPoint(0, 0)), child->size());
    }
    const QRect bounds = area->rect();
    auto isFree = [&](const QPoint &centre) {
        const QRect toast(centre - QPoint(size.width() / 2, size.height() / 2), size);
        if (!bounds.contains(toast))
            return false;
        for (const QRect &control : controls) {
            if (control.intersects(toast))
                return false;
        }
        return true;
    };
    for (int offset = 0; offset <= bounds.height(); offset += 2) {
        for (int sign : {-1, 1}) {
            const QPoint centre(preferred.x(), preferred.y() + sign * offset);
            if (isFree(centre))
                return centre;
        }
    }
    return preferred;
}

void CbNotice::showNotice(QString text, QPoint centre)
{
    hide();
    m_text = text;
    // A screen reader learns the new text before the toast shows: one that heard the last
    // toast's text and keeps it would speak that one again at the showing.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    setFixedSize(sizeFor(text));
    const QPoint c = centre.isNull() ? m_defaultCentre : centre;
    move(c.x() - width() / 2, c.y() - height() / 2);
    startFade();
}

void CbNotice::showNoticeAgain()
{
    hide();
    resize(textWidth() + 36, m_height);
    move(m_defaultCentre.x() - width() / 2, m_defaultCentre.y() - height() / 2);
    startFade();
}

void CbNotice::startFade()
{
    m_animation->stop();
    show();
    raise();
    activateWindow();
    m_effect->setOpacity(1.0);
    // The effect clamps the value to 0..1: fully opaque while the value falls from
    // (fade + hold) / 1 s to 1, then a linear fade to transparent.
    m_animation->setStartValue(m_fadeMs / 1000.0 + m_holdMs / 1000.0);
    m_animation->setEndValue(0.0);
    m_animation->setDuration(m_holdMs + m_fadeMs);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
    // Shown, it is announced: on the accessibility bus by its showing (a screen reader speaks a
    // notification that shows; an alert it would only read once it took the focus), elsewhere
    // by the alert event.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    const qreal radius = h >= 38 ? 22 : (h >= 25 ? 12 : 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColour);
    painter.drawRoundedRect(rect(), radius, radius);
    painter.setPen(m_textColour);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    hide();
    if (event->pos().x() > 5) {
        // Left unaccepted, so that the owner sees the press too.
        QWidget::mousePressEvent(event);
    }
}
