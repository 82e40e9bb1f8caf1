#include "ui/mainwidget/seniorKeys/DAllKeysItemKey.h"

DAllKeysItemKey::DAllKeysItemKey()
    : QPushButton(nullptr)
{
}

void DAllKeysItemKey::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    this->keyDec = keyDec;
    this->keyCharacter = keyCharacter;
    // "&" would mark a shortcut letter; the button shows the label as it is.
    setText(QString(keyCharacter).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
