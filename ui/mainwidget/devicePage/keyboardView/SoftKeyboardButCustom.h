#pragma once
// One key of the on-screen keyboard of the key-assignment pages, drawn with style sheets
// and showing its caption. Mode 0: a key of the picker; mode 1: a key that reports right
// clicks and hover.

#include <QString>
#include <QToolButton>

class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT

public:
    explicit SoftKeyboardButCustom(int mode, QWidget *parent = nullptr);
    ~SoftKeyboardButCustom() override;

    void setKeySize(int w, int h);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    int keyDec() const { return m_nKeyDec; }
    QString keyCharacter() const { return m_strKeyCharacter; }
    // 0 normal, 1 selected; mode 0 also 2, 3, 4 (blue, green, red background).
    void setKeyStatus(int status);
    void setRestoreOnLeave(bool on) { m_bRestoreOnLeave = on; }
    // Colours as comma-separated red, green, blue texts.
    void applyTheme(const QString &textColour, const QString &checkedColour, const QString &backgroundColour);

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyStyles(const QString &text, const QString &background) { setStyleSheet(text + background); }
    // Sets the caption as it fits the key (see setKeyInfo) and the font size of the styles.
    void showCaption();

    // Room kept free around the caption, in pixels.
    static constexpr int kCaptionMarginX = 1;
    static constexpr int kCaptionMarginY = 0;

    int m_nMode = 0;
    bool m_bHovered = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bChecked0 = false;
    int m_nKeyDec = 0;
    QString m_strKeyCharacter;
    QString m_strCaption;
    QString m_strFont; // the font part of the four text styles
    bool m_bRestoreOnLeave = true;
    bool m_bChecked1 = false;
    QString m_strChecked0;
    QString m_strChecked1;
    QString m_strText0;
    QString m_strText1;
    QString m_strBackground0;
    QString m_strBackground1;
    QString m_strTextColour;
    QString m_strCheckedColour;
    QString m_strBackgroundColour;
};
