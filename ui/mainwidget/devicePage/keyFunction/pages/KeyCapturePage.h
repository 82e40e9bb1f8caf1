#pragma once
// The common part of the remap and combination pages: a title and an input field that a
// click, Space or Return arms. Arming opens the on-screen keyboard in a pop-up above the field
// and has the host capture the keys typed on the physical keyboard (sigMesgStartOrStopHook)
// until the page took its key (or combination) and every key typed is up again; then the
// pop-up closes and the field has the keyboard again. Unarmed, the field is one stop of the
// Tab order like any other (the page passes the focus it is given on to it). The pop-up stays
// open for picks on the on-screen keyboard and closes with Escape or a click outside it; a
// click on the field while it is open arms the field again; Down on the unarmed field opens it
// without arming, so its keys are reached from the keyboard too. A light/heavy press
// selector chooses the store on two-level boards until a device is selected.

#include "app/hooks/GlobalHooks.h"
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

    // Arms the field (the pop-up opens when it is closed); disarm ends the capture, the
    // pop-up stays.
    void arm(Qt::FocusReason reason = Qt::MouseFocusReason);
    void disarm();
    // The host could not start the capture that arming asked for (typed keys cannot be heard;
    // it says why): the field is not shown armed.
    void captureRefused();
    bool isArmed() const { return m_bArmed; }
    // Whether a key the host captured is still wanted: armed and the key not taken yet.
    bool wantsCapturedKey() const { return m_bArmed && !m_bTaken; }
    // A key the host captured, typed on the physical keyboard: taken as applyCapturedKey does.
    // When every key typed is up already (its release came before the key was handed on), the
    // capture ends there as at the release: the pop-up closes, the field has the keyboard.
    void takeTypedKey(int keyDec);
    // Closes the pop-up (and disarms); with giveFocusBack the field has the keyboard again.
    void closePopup(bool giveFocusBack = false);

public slots:
    void onCurIndexChanged_ModeSel(int selIndex);
    void onArrowWidgetHide();
    virtual void onSoftKeyboardClicked_VirtualKB(int keyDec) = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A page the host puts away takes its pop-up with it.
    void hideEvent(QHideEvent *event) override;

    // The page's texts.
    virtual QString titleText() const = 0;
    virtual QString placeholderText() const = 0;
    // Empties what the page entered (a load or a store switch).
    virtual void clearEntry() = 0;
    // Shows a stored record when it is the page's own type; true when it was.
    virtual bool showRecord(const KeyOperateInfo &info) = 0;
    virtual void popupOpened() {}
    virtual void popupClosed() {}

    // The page took its key or a whole combination: the capture ends once every key typed
    // is up (at once for a pick on the on-screen keyboard).
    void captureDone();

    // Shows a text that the field holds exactly (its maximum length is the text's).
    void showText(const QString &text);
    // Shows what a key typed or picked made of the entry, and tells a screen reader at once
    // (the focus may be on the on-screen keyboard, or come back to the field later).
    void showTakenText(const QString &text);
    const QMap<int, QString> &keyNames() const { return m_keyNames; }

private:
    void fitFieldToPrompt();
    // reason: how the keys of the on-screen keyboard get the focus (a frame shows after a key).
    void openPopup(Qt::FocusReason reason);
    // A key the capture heard: its release with every key up ends a taken capture.
    void onHookKey(const HookKey &key);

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
    bool m_bArmed = false;
    bool m_bTaken = false;
    // The last press in the program, while the pop-up was open, was on the field.
    bool m_bFieldPressed = false;
};
