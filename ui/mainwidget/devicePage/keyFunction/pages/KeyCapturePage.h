#pragma once
// The common part of the remap and combination pages: a title and an input field whose
// focus opens the on-screen keyboard in a pop-up above it; while the pop-up is open the host
// captures the keys typed on the physical keyboard (sigMesgStartOrStopHook). A light/heavy
// press selector chooses the store on two-level boards until a device is selected.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

#include <QMap>

class ArrowWidget;
class DVirtualKeyboardTool;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

class KeyCapturePage : public KeyFunctionPage
{
    Q_OBJECT
public:
    // Widgets' object names of one page's form.
    struct FormNames
    {
        const char *titleLabel;
        const char *titleFrame;
        const char *field;
        const char *fieldFrame;
    };

    KeyCapturePage(int pageCode, int keyboardMode, const FormNames &names, QWidget *parent);
    ~KeyCapturePage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;
    // Hides the selector for good, whatever the argument (the host calls it once a device
    // is selected): from then on only the current layer's store is used.
    void setPressLevelSelectorVisible(bool visible) override;

    QLineEdit *field() const { return m_pField; }
    ArrowWidget *popup() const { return m_pPopup; }
    DVirtualKeyboardTool *keyboardTool() const { return m_pKeyboardTool; }
    bool isRecordFound() const { return m_bRecordFound; }

public slots:
    void onCurIndexChanged_ModeSel(int selIndex);
    void onArrowWidgetHide();
    virtual void onSoftKeyboardClicked_VirtualKB(int keyDec) = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The page's texts.
    virtual QString titleText() const = 0;
    virtual QString placeholderText() const = 0;
    // Empties what the page entered (a load or a store switch).
    virtual void clearEntry() = 0;
    // Shows a stored record when it is the page's own type; true when it was.
    virtual bool showRecord(const KeyOperateInfo &info) = 0;
    virtual void popupOpened() {}
    virtual void popupClosed() {}

    // Shows a text that the field holds exactly (its maximum length is the text's).
    void showText(const QString &text);
    const QMap<int, QString> &keyNames() const { return m_keyNames; }

private:
    QFrame *m_pSelectorFrame = nullptr;
    QRadioButton *m_pLightPress = nullptr;
    QRadioButton *m_pHeavyPress = nullptr;
    QButtonGroup *m_pPressLevels = nullptr;
    QLabel *m_pTitle = nullptr;
    QLineEdit *m_pField = nullptr;
    DVirtualKeyboardTool *m_pKeyboardTool = nullptr;
    ArrowWidget *m_pPopup = nullptr;
    QMap<int, QString> m_keyNames;
    bool m_bPressLevelSelectorShown = true;
    bool m_bRecordFound = false;
};
