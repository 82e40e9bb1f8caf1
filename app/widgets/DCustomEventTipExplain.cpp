#include "DCustomEventTipExplain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char *const kFontFamily = "Microsoft YaHei";

QLabel *makeLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(230, 30);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString lineStyle(const QColor &colour, int points)
{
    return QStringLiteral("color: rgb(%1,%2,%3); font: %4pt \"%5\";")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(points)
        .arg(QString::fromLatin1(kFontFamily));
}

} // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget *parent)
    : QWidget(parent)
{
    m_keyName = makeLabel(QStringLiteral("A"), this);
    m_title = makeLabel(QObject::tr("Default"), this);
    m_detail = makeLabel(QStringLiteral("ABC666666CFK"), this);
    setColours(m_text, m_highlight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_keyName);
    layout->addWidget(m_title);
    layout->addWidget(m_detail);
}

void DCustomEventTipExplain::setColours(const QColor &text, const QColor &highlight)
{
    m_text = text;
    m_highlight = highlight;
    m_keyName->setStyleSheet(lineStyle(text, 14));
    m_title->setStyleSheet(lineStyle(text, 12));
    m_detail->setStyleSheet(lineStyle(text, 12));
}

QFont DCustomEventTipExplain::detailFont()
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPointSize(12);
    return font;
}

QString DCustomEventTipExplain::fitDetail(const QString &detail, const QFont &font, int limit)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(detail) < limit)
        return detail;
    // A text of exactly `limit` pixels would fit whole; it is shortened all the same.
    const QString elided = metrics.elidedText(detail, Qt::ElideRight, limit);
    return elided == detail ? metrics.elidedText(detail, Qt::ElideRight, limit - 1) : elided;
}

void DCustomEventTipExplain::setExplainInfo(QString keyName, QString functionTitle, QString detail, bool normal)
{
    const bool highlight = keyName == QLatin1String("fn") || keyName == QLatin1String("Fn")
                           || keyName == QLatin1String("FN") || !normal;
    const QString style = lineStyle(highlight ? m_highlight : m_text, 12);
    m_keyName->setStyleSheet(style);
    m_detail->setStyleSheet(style);
    m_keyName->setText(keyName);
    m_title->setText(functionTitle);
    m_detail->setText(fitDetail(detail, detailFont()));
}
