#pragma once
// The "Default" key-function page: OK returns the chosen key to its own function by
// deleting its record, and drops the profile's copy of a macro that only this key played.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

#include <QString>

namespace Ui {
class DResetDefaultPage;
}
class QButtonGroup;

class DResetDefaultPage : public KeyFunctionPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;
    // Forgets the key (device, profile or layer changed).
    void clearKey() override;
    // Hides the Light Press / Heavy Press selector for good, whatever the argument.
    void setPressLevelSelectorVisible(bool visible) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void onCurIndexChanged_ModeSel(int selIndex);

private:
    void showKeyChar();

    Ui::DResetDefaultPage *ui;
    QButtonGroup *m_pModeGroup = nullptr;
    int m_nKeyCode = -1; // -1 also after clearKey(), until the next load
    QString m_strKeyChar;
    bool m_bPressLevelSelectorShown = true;
};
