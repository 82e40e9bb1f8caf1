#pragma once
// The Mouse page: the key acts as a mouse button or wheel step. Sniper Key stays hidden:
// only a stored code 7 checks it, so no visible button shows as chosen then.

#include "ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h"

namespace Ui {
class DMouseKeyPage;
}

class DMouseKeyPage : public RadioFormPage<Ui::DMouseKeyPage>
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;

    // The page's rows: button, grid cell, when shown, the stored (type, value2, data).
    static const RadioChoiceTable &table();
};
