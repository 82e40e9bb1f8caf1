#include "ui/mainwidget/devicePage/keyFunction/pages/DMultimediaPage.h"

#include "ui_DMultimediaPage.h"

#include "app/keyfunction/KeyFunctionType.h"

namespace {

const RadioChoice kRows[] = {
    {"radioButton_playOrPause",          0, 0, RadioShown::Always, KeyFunctionType::Multimedia, 1, "3"},
    {"radioButton_videoStop",            0, 1, RadioShown::Always, KeyFunctionType::Multimedia, 1, "6"},
    {"radioButton_next",                 0, 2, RadioShown::Always, KeyFunctionType::Multimedia, 1, "4"},
    {"radioButton_previous",             1, 0, RadioShown::Always, KeyFunctionType::Multimedia, 1, "5"},
    {"radioButton_volAdd",               1, 1, RadioShown::Always, KeyFunctionType::Multimedia, 1, "0"},
    {"radioButton_volLower",             1, 2, RadioShown::Always, KeyFunctionType::Multimedia, 1, "1"},
    {"radioButton_mute",                 2, 0, RadioShown::Always, KeyFunctionType::Multimedia, 1, "2"},
    {"radioButton_Player",               2, 1, RadioShown::Always, KeyFunctionType::Multimedia, 1, "8"},
    {"radioButton_Calculator",           2, 2, RadioShown::Always, KeyFunctionType::Multimedia, 1, "9"},
    {"radioButton_Computer",             3, 0, RadioShown::Always, KeyFunctionType::Multimedia, 1, "10"},
    {"radioButton_Email",                3, 1, RadioShown::Always, KeyFunctionType::Multimedia, 1, "12"},
    {"radioButton_Browser",              3, 2, RadioShown::Always, KeyFunctionType::Multimedia, 1, "11"},
    {"radioButton_wwwSearch",            4, 0, RadioShown::Always, KeyFunctionType::Multimedia, 1, "15"},
    {"radioButton_ScreenBrightnessAdd",  4, 1, RadioShown::Always, KeyFunctionType::Multimedia, 1, "13"},
    {"radioButton_ScreenBrightnessLess", 4, 2, RadioShown::Always, KeyFunctionType::Multimedia, 1, "14"},
};

} // namespace

const RadioChoiceTable &DMultimediaPage::table()
{
    static const RadioChoiceTable t(&KeyFunctionTables::multimedia(), kRows);
    return t;
}

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : RadioFormPage(KeyPageCode::Multimedia, table(), QT_TRANSLATE_NOOP("QObject", "Multimedia"), parent)
{
    setUpChoices(ui->label_6);
}

DMultimediaPage::~DMultimediaPage() = default;
