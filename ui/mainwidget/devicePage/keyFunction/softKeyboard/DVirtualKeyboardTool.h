#pragma once
// The "Virtual Keyboard" panel: a title bar above one on-screen keyboard. The remap page
// (mode 0) and the combination page (mode 1) each show one in their pop-up.

#include <QWidget>

class DSoftKeyboardPage;
class QFrame;
class QLabel;

class DVirtualKeyboardTool : public QWidget
{
    Q_OBJECT
public:
    explicit DVirtualKeyboardTool(int keyboardMode, QWidget *parent = nullptr);
    ~DVirtualKeyboardTool() override;

    void retranslatePage();
    void applyTheme();
    void setCombinationActive(bool active);
    void unmarkKey(int keyDec);
    void clearSelection();
    DSoftKeyboardPage *keyboard() const { return m_pKeyboard; }

signals:
    void sigSoftKeyboardClicked_VirtualKB(int keyDec);

public slots:
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);

private:
    QFrame *m_pTitleBar = nullptr;
    QLabel *m_pTitle = nullptr;
    QFrame *m_pKeyboardFrame = nullptr;
    DSoftKeyboardPage *m_pKeyboard = nullptr;
};
