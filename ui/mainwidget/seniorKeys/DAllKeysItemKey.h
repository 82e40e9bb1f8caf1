#pragma once
// One key button of the all-keys picker: the key's code and its label, which the button
// shows as its text. Its look comes from the page that hosts the picker.

#include <QPushButton>
#include <QString>

class DAllKeysItemKey : public QPushButton
{
    Q_OBJECT
public:
    DAllKeysItemKey();

    void setKeyInfo(int keyDec, const QString &keyCharacter);
    int getKeyDec() const { return keyDec; }
    QString getKeyCharacter() const { return keyCharacter; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int32_t keyDec = 0;
    QString keyCharacter;
};
