#pragma once
// The Atmosphere Light page: the key steps the side light strip (types 30 to 34). Overall
// and Interaction light are never shown; a stored record of theirs checks a hidden button.
// The off and stop events (34) read by value2 alone.

#include "ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h"

namespace Ui {
class DSideLightCustomEventPage;
}

class DSideLightCustomEventPage : public RadioFormPage<Ui::DSideLightCustomEventPage>
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
    ~DSideLightCustomEventPage() override;

    // The page's rows: button, grid cell, when shown, the stored (type, value2, data).
    static const RadioChoiceTable &table();
};
