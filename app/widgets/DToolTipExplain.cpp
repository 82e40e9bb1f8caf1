#include "DToolTipExplain.h"

#include "ArrowWidget.h"

#include <QLabel>
#include <QVBoxLayout>

DToolTipExplain::DToolTipExplain(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(QStringLiteral("ABC66666666666"), this))
{
    m_label->setMinimumHeight(40);
    m_label->setStyleSheet(QStringLiteral(
        "border: 0px solid rgb(46, 47, 80); color: rgb(245, 245, 245); font: 12pt \"Microsoft YaHei\";"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void DToolTipExplain::setText(QString text)
{
    m_label->setText(text);
}

QString DToolTipExplain::text() const
{
    return m_label->text();
}

ArrowWidget *DToolTipExplain::showAbove(QWidget *button, const QString &text)
{
    auto *popup = new ArrowWidget(1, nullptr);
    popup->setWidgetSize(250, 70);
    popup->setArrowStartX(30);
    auto *tip = new DToolTipExplain();
    tip->setText(text);
    popup->setWindowTitle(text);
    popup->setCenterWidget(tip);
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    popup->move(anchor - QPoint(38, button->height() + 74));
    popup->show();
    return popup;
}
