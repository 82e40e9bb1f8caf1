#pragma once
// The remap page: the chosen key sends another key, picked on the on-screen keyboard or
// typed on the physical keyboard while the field is armed (one key per arming). Every pick
// is stored at once as (type 0, 1, 1, target key code); the pop-up stays open for further
// picks.

#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCapturePage.h"

class DChangeKeyPage : public KeyCapturePage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    // A target key (from the hook, or a click on the on-screen keyboard); a code without a
    // name is ignored.
    void applyCapturedKey(int keyDec) override;

public slots:
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

protected:
    QString titleText() const override;
    QString placeholderText() const override;
    void clearEntry() override { m_nTargetKeyCode = -1; }
    bool showRecord(const KeyOperateInfo &info) override;

private:
    void saveTarget();

    int m_nTargetKeyCode = -1;
};
