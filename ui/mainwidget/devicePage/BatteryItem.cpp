#include "BatteryItem.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

BatteryItem::BatteryItem(QWidget *parent)
    : QLabel(parent)
{
}

QColor BatteryItem::colorForLevel(int level, bool showPercent)
{
    if (!showPercent)
        return QColor(100, 150, 100);
    if (level >= 0 && level <= 25)
        return QColor(255, 60, 0);
    if (level >= 26 && level <= 50)
        return QColor(200, 140, 0);
    return QColor(100, 150, 100);
}

void BatteryItem::setLevel(int level)
{
    // The keyboard's status report repeats the level: what looks the same is not repainted.
    if (m_bLevelSet && level == m_nLevel && m_bShowPercent == m_bPercentAtLevel)
        return;
    m_bLevelSet = true;
    m_bPercentAtLevel = m_bShowPercent;
    m_fillColor = colorForLevel(level, m_bShowPercent);
    m_nLevel = level;
    m_nFillWidth = level / 4;
    setAccessibleDescription(QString::number(level) + QLatin1Char('%'));
    update();
}

void BatteryItem::setAccentColor(const QColor &colour)
{
    m_accentColor = colour;
}

void BatteryItem::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // The symbol stands at the label's leading edge, next to the connection it follows:
    // on the right, right to left.
    if (isRightToLeft())
        painter.translate(width() - 32, 0);

    painter.setPen(QColor(136, 205, 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, 29, 15), 2, 2, Qt::AbsoluteSize);
    painter.drawRect(QRect(29, 5, 1, 6));
    painter.drawRect(QRect(29, 5, 2, 6));

    painter.setPen(m_fillColor);
    painter.setBrush(m_fillColor);
    if (m_nFillWidth > 0)
        painter.drawRect(QRect(2, 2, m_nFillWidth, 11));

    if (m_bShowPercent) {
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPointSize(7);
        font.setWeight(75);
        font.setItalic(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        // "100%" is wider than the box at this size: the size shrinks until the whole text,
        // with the slant of its italic, fits inside.
        const QRect box(2, 2, 25, 11);
        const QString text = QString::number(m_nLevel) + QLatin1Char('%');
        for (qreal size = font.pointSizeF(); size > 3; size -= 0.5) {
            font.setPointSizeF(size);
            if (QFontMetrics(font, this).boundingRect(box, Qt::AlignCenter, text).width() + 2 <= box.width())
                break;
        }
        painter.setFont(font);
        painter.setPen(QColor(235, 245, 245));
        painter.drawText(box, Qt::AlignCenter, text);
    }
}
