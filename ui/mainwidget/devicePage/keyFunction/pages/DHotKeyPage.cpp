#include "ui/mainwidget/devicePage/keyFunction/pages/DHotKeyPage.h"

#include "ui_DHotKeyPage.h"

#include "app/keyfunction/KeyFunctionType.h"

namespace {

const RadioChoice kRows[] = {
    {"radioButton_ShowDesktop",     0, 0, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "2"},
    {"radioButton_CloseWindow",     0, 1, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "0"},
    {"radioButton_LockingComputer", 0, 2, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "4"},
    {"radioButton_OpenMyComputer",  1, 0, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "3"},
    {"radioButton_Copy",            1, 1, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "5"},
    {"radioButton_Paste",           1, 2, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "7"},
    {"radioButton_Find",            2, 0, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "8"},
    {"radioButton_Cut",             2, 1, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "6"},
    {"radioButton_Save",            2, 2, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "11"},
    {"radioButton_Print",           3, 0, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "10"},
    {"radioButton_CreateNew",       3, 1, RadioShown::Always, KeyFunctionType::Shortcuts, 1, "9"},
};

} // namespace

const RadioChoiceTable &DHotKeyPage::table()
{
    static const RadioChoiceTable t(&KeyFunctionTables::shortcuts(), kRows);
    return t;
}

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : RadioFormPage(KeyPageCode::Shortcuts, table(), QT_TRANSLATE_NOOP("QObject", "Shortcuts"), parent)
{
    setUpChoices(ui->label);
}

DHotKeyPage::~DHotKeyPage() = default;
