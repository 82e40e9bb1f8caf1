#pragma once
// The key combination page: the chosen key sends one ordinary key with one or two
// modifiers, entered one key at a time on the on-screen keyboard or the physical keyboard
// while the field is armed, and stored as (type 2, 1, 1, "mask,key") when the ordinary key
// arrives. An ordinary key ends the arming, whether it completed the combination or not.

#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCapturePage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCombination.h"

class DKeyCombinationPage : public KeyCapturePage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    // A key captured by the hook: as a click on the on-screen keyboard.
    void applyCapturedKey(int keyDec) override { onSoftKeyboardClicked_VirtualKB(keyDec); }
    const KeyCombination &combination() const { return m_combination; }

public slots:
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

protected:
    QString titleText() const override;
    QString placeholderText() const override;
    void clearEntry() override;
    bool showRecord(const KeyOperateInfo &info) override;
    void popupOpened() override;
    void popupClosed() override;

private:
    KeyCombination m_combination;
};
