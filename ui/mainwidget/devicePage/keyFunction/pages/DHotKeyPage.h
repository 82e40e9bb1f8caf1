#pragma once
// The Shortcuts page: the key runs one of eleven desktop shortcuts (the code of the
// shortcut family; Switch windows is a valid stored code but not offered here).

#include "ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h"

namespace Ui {
class DHotKeyPage;
}

class DHotKeyPage : public RadioFormPage<Ui::DHotKeyPage>
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;

    // The page's rows: button, grid cell, when shown, the stored (type, value2, data).
    static const RadioChoiceTable &table();
};
