#include "ui/mainwidget/seniorKeys/DAllKeysItemKey.h"

#include <QStyleOptionButton>
#include <QStylePainter>

DAllKeysItemKey::DAllKeysItemKey()
    : QPushButton(nullptr)
{
}

void DAllKeysItemKey::paintEvent(QPaintEvent *)
{
    // A key's name reads left to right in every language: "0)" and "Num.+", not "(0" and
    // "+.Num". A painter takes the program's direction, not the button's.
    QStylePainter painter(this);
    painter.setLayoutDirection(Qt::LeftToRight);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.direction = Qt::LeftToRight;
    painter.drawControl(QStyle::CE_PushButton, option);
}

void DAllKeysItemKey::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    this->keyDec = keyDec;
    this->keyCharacter = keyCharacter;
    // "&" would mark a shortcut letter; the button shows the label as it is.
    setText(QString(keyCharacter).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
