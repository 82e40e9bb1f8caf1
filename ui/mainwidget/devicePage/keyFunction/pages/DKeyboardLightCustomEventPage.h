#pragma once
// The Keyboard Light page: the key steps the backlight (types 20 to 27). Only the off and
// stop events (26) carry a value2 of their own; light recording (27) reads as itself
// whatever it holds. The buttons sit in a scroll area whose bar gets its look 200 ms after
// the theme (onScrollSheetSet).

#include "ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h"

namespace Ui {
class DKeyboardLightCustomEventPage;
}

class DKeyboardLightCustomEventPage : public RadioFormPage<Ui::DKeyboardLightCustomEventPage>
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
    ~DKeyboardLightCustomEventPage() override;

    // The page's rows: button, grid cell, when shown, the stored (type, value2, data).
    static const RadioChoiceTable &table();

    void applyTheme() override;

private slots:
    void onScrollSheetSet();

private:
    QString m_strScrollSheet;
};
