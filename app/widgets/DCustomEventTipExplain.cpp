#include "DCustomEventTipExplain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char *const kFontFamily = "Microsoft YaHei";

QLabel *makeLabel(const QString &text, const QString &styleSheet, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(230, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(styleSheet);
    return label;
}

} // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget *parent)
    : QWidget(parent)
{
    const QString lineStyle = QStringLiteral("color: rgb(245, 245, 245); font: 12pt \"Microsoft YaHei\";");
    m_keyName = makeLabel(QStringLiteral("A"),
                          QStringLiteral("color: rgb(245, 245, 245); font: 14pt \"Microsoft YaHei\";"), this);
    m_title = makeLabel(QObject::tr("Default"), lineStyle, this);
    m_detail = makeLabel(QStringLiteral("ABC666666CFK"), lineStyle, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_keyName);
    layout->addWidget(m_title);
    layout->addWidget(m_detail);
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
    const QString style = QStringLiteral("color: rgb(%2); font: 12pt \"%1\";")
                              .arg(QString::fromLatin1(kFontFamily),
                                   highlight ? QStringLiteral("255,143,31") : QStringLiteral("245,245,245"));
    m_keyName->setStyleSheet(style);
    m_detail->setStyleSheet(style);
    m_keyName->setText(keyName);
    m_title->setText(functionTitle);
    m_detail->setText(fitDetail(detail, detailFont()));
}
