#include "ui/mainwidget/devicePage/keyFunction/pages/DSideLightCustomEventPage.h"

#include "ui_DSideLightCustomEventPage.h"

#include "app/keyfunction/KeyFunctionType.h"

namespace {

const RadioChoice kRows[] = {
    {"radioButton_OverallLightList",     0, 1, RadioShown::Never, KeyFunctionType::SideLightModes, 1, "0"},
    {"radioButton_InteractionLightList", 0, 2, RadioShown::Never, KeyFunctionType::SideLightModes, 1, "1"},
    {"radioButton_AllLightList",         0, 0, RadioShown::Always, KeyFunctionType::SideLightModes, 1, "2"},
    {"radioButton_BrightnessUp",         1, 0, RadioShown::Always, KeyFunctionType::SideLightBrightness, 1, "0"},
    {"radioButton_BrightnessDown",       1, 1, RadioShown::Always, KeyFunctionType::SideLightBrightness, 1, "1"},
    {"radioButton_SpeedAdd",             2, 0, RadioShown::Always, KeyFunctionType::SideLightSpeed, 1, "0"},
    {"radioButton_SpeedLessen",          2, 1, RadioShown::Always, KeyFunctionType::SideLightSpeed, 1, "1"},
    {"radioButton_FullColor",            3, 0, RadioShown::Always, KeyFunctionType::SideLightColour, 1, "0"},
    {"radioButton_TopColor",             3, 1, RadioShown::Always, KeyFunctionType::SideLightColour, 1, "1"},
    {"radioButton_BottomColor",          3, 2, RadioShown::Always, KeyFunctionType::SideLightColour, 1, "2"},
    {"radioButton_CloseSideLight",       4, 0, RadioShown::Always, KeyFunctionType::SideLightOff, 0, "2"},
    {"radioButton_StopSideLight",        4, 1, RadioShown::Always, KeyFunctionType::SideLightOff, 1, "0"},
};

} // namespace

const RadioChoiceTable &DSideLightCustomEventPage::table()
{
    static const RadioChoiceTable t(&KeyFunctionTables::sideLight(), kRows);
    return t;
}

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : RadioFormPage(KeyPageCode::SideLight, table(), QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"), parent)
{
    setUpChoices(ui->label_12);
}

DSideLightCustomEventPage::~DSideLightCustomEventPage() = default;
