#pragma once
// The Key Config page: the key runs one of the keyboard's own functions (type 19; value2 the
// function, data its parameter). The separate Win lock and unlock and the layer functions
// are never shown; the connection functions (11, data "connection,bluetooth") and the power
// query are hidden on keyboards of device type 4 or 5.

#include "ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h"

namespace Ui {
class DKeyConfigFunctionPage;
}

class DKeyConfigFunctionPage : public RadioFormPage<Ui::DKeyConfigFunctionPage>
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
    ~DKeyConfigFunctionPage() override;

    // The page's rows: button, grid cell, when shown, the stored (type, value2, data).
    static const RadioChoiceTable &table();
};
