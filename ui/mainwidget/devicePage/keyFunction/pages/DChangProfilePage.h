#pragma once
// The "Switch Profile" key-function page: the key makes the keyboard switch to a profile of
// the current profile file. A change of the shown entry is saved at once.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

namespace Ui {
class DChangProfilePage;
}

class DChangProfilePage : public KeyFunctionPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
    ~DChangProfilePage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    // The label and the list in the theme's colours: the form's fixed light grey label did
    // not read on a light ground.
    void applyTheme() override;

private slots:
    void on_comboBox_Profile_currentIndexChanged(int index);

private:
    Ui::DChangProfilePage *ui;
};
