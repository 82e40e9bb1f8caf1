#pragma once
// The Disable page: shows the chosen key; OK gives it no function at all (type 5) and the
// page stays, Cancel goes back to the Default page without storing.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

namespace Ui {
class DKeyDisablePage;
}

class DKeyDisablePage : public KeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
    ~DKeyDisablePage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DKeyDisablePage *ui;
};
