#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyConfigFunctionPage.h"

#include "ui_DKeyConfigFunctionPage.h"

#include "app/keyfunction/KeyFunctionType.h"

namespace {

const RadioChoice kRows[] = {
    {"radioButton_LockKeyboard",  1, 0, RadioShown::Always, KeyFunctionType::KeyConfig, 0, "0"},
    {"radioButton_SwitchLoopWin", 0, 0, RadioShown::Always, KeyFunctionType::KeyConfig, 2, "0"},
    {"radioButton_LockWin",       0, 1, RadioShown::Never, KeyFunctionType::KeyConfig, 2, "1"},
    {"radioButton_UnlockWin",     0, 2, RadioShown::Never, KeyFunctionType::KeyConfig, 2, "2"},
    {"radioButton_DefaultLayer",  2, 0, RadioShown::Never, KeyFunctionType::KeyConfig, 8, "0"},
    {"radioButton_FNLayer",       2, 1, RadioShown::Never, KeyFunctionType::KeyConfig, 8, "1"},
    {"radioButton_FN1Layer",      2, 2, RadioShown::Never, KeyFunctionType::KeyConfig, 8, "2"},
    {"radioButton_USB",           3, 0, RadioShown::WithConnection, KeyFunctionType::KeyConfig, 11, "2,0"},
    {"radioButton_24G",           3, 1, RadioShown::WithConnection, KeyFunctionType::KeyConfig, 11, "1,0"},
    {"radioButton_Pattern1",      4, 0, RadioShown::WithConnection, KeyFunctionType::KeyConfig, 11, "0,0"},
    {"radioButton_Pattern2",      4, 1, RadioShown::WithConnection, KeyFunctionType::KeyConfig, 11, "0,1"},
    {"radioButton_Pattern3",      4, 2, RadioShown::WithConnection, KeyFunctionType::KeyConfig, 11, "0,2"},
    {"radioButton_PowerQuery",    1, 1, RadioShown::WithConnection, KeyFunctionType::KeyConfig, 10, "0"},
};

} // namespace

const RadioChoiceTable &DKeyConfigFunctionPage::table()
{
    static const RadioChoiceTable t(&KeyFunctionTables::keyConfig(), kRows);
    return t;
}

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : RadioFormPage(KeyPageCode::KeyConfig, table(), QT_TRANSLATE_NOOP("QObject", "Key Config"), parent)
{
    setUpChoices(ui->label);
}

DKeyConfigFunctionPage::~DKeyConfigFunctionPage() = default;
