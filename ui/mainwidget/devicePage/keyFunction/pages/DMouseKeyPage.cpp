#include "ui/mainwidget/devicePage/keyFunction/pages/DMouseKeyPage.h"

#include "ui_DMouseKeyPage.h"

#include "app/keyfunction/KeyFunctionType.h"

namespace {

const RadioChoice kRows[] = {
    {"radioButton_mouseLeft",       0, 0, RadioShown::Always, KeyFunctionType::Mouse, 1, "0"},
    {"radioButton_mouseCenter",     0, 1, RadioShown::Always, KeyFunctionType::Mouse, 1, "1"},
    {"radioButton_mouseRight",      0, 2, RadioShown::Always, KeyFunctionType::Mouse, 1, "2"},
    {"radioButton_Backward",        1, 0, RadioShown::Always, KeyFunctionType::Mouse, 1, "6"},
    {"radioButton_Forward",         1, 1, RadioShown::Always, KeyFunctionType::Mouse, 1, "5"},
    {"radioButton_SniperKey",       1, 2, RadioShown::Never, KeyFunctionType::Mouse, 1, "7"},
    {"radioButton_mouseScrollDown", 2, 0, RadioShown::Always, KeyFunctionType::Mouse, 1, "4"},
    {"radioButton_mouseScrollUp",   2, 1, RadioShown::Always, KeyFunctionType::Mouse, 1, "3"},
};

} // namespace

const RadioChoiceTable &DMouseKeyPage::table()
{
    static const RadioChoiceTable t(&KeyFunctionTables::mouse(), kRows);
    return t;
}

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : RadioFormPage(KeyPageCode::Mouse, table(), QT_TRANSLATE_NOOP("QObject", "Mouse Key"), parent)
{
    setUpChoices(ui->label_7);
}

DMouseKeyPage::~DMouseKeyPage() = default;
