#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyboardLightCustomEventPage.h"

#include "ui_DKeyboardLightCustomEventPage.h"

#include "app/keyfunction/KeyFunctionType.h"
#include "app/DDataManager.h"
#include "app/ThemeColourRecord.h"
#include "app/ThemeSheets.h"

#include <QTimer>

namespace {

const RadioChoice kRows[] = {
    {"radioButton_OverallLightList",     0, 0, RadioShown::Always, KeyFunctionType::KeyboardLightModes, 1, "0"},
    {"radioButton_InteractionLightList", 0, 1, RadioShown::Always, KeyFunctionType::KeyboardLightModes, 1, "1"},
    {"radioButton_AllLightList",         0, 2, RadioShown::Always, KeyFunctionType::KeyboardLightModes, 1, "2"},
    {"radioButton_StaticMode",           1, 0, RadioShown::Always, KeyFunctionType::KeyboardLightModes, 1, "3"},
    {"radioButton_BrightnessUp",         1, 1, RadioShown::Always, KeyFunctionType::KeyboardLightBrightness, 1, "0"},
    {"radioButton_BrightnessDown",       1, 2, RadioShown::Always, KeyFunctionType::KeyboardLightBrightness, 1, "1"},
    {"radioButton_SpeedAdd",             2, 0, RadioShown::Always, KeyFunctionType::KeyboardLightSpeed, 1, "0"},
    {"radioButton_SpeedLessen",          2, 1, RadioShown::Always, KeyFunctionType::KeyboardLightSpeed, 1, "1"},
    {"radioButton_DirectionAddOne",      3, 0, RadioShown::Always, KeyFunctionType::KeyboardLightDirection, 1, "0"},
    {"radioButton_DirectionLessenOne",   3, 1, RadioShown::Always, KeyFunctionType::KeyboardLightDirection, 1, "1"},
    {"radioButton_DirectionLoop",        3, 2, RadioShown::Always, KeyFunctionType::KeyboardLightDirection, 1, "2"},
    {"radioButton_FullColor",            4, 0, RadioShown::Always, KeyFunctionType::KeyboardLightColour, 1, "0"},
    {"radioButton_TopColor",             4, 1, RadioShown::Always, KeyFunctionType::KeyboardLightColour, 1, "1"},
    {"radioButton_BottomColor",          4, 2, RadioShown::Always, KeyFunctionType::KeyboardLightColour, 1, "2"},
    {"radioButton_CloseAll",             5, 0, RadioShown::Always, KeyFunctionType::KeyboardLightOff, 0, "0"},
    {"radioButton_CloseBackLight",       5, 1, RadioShown::Always, KeyFunctionType::KeyboardLightOff, 0, "1"},
    {"radioButton_StopBackLight",        5, 2, RadioShown::Always, KeyFunctionType::KeyboardLightOff, 1, "0"},
    {"radioButton_LightRecording",       6, 0, RadioShown::Always, KeyFunctionType::KeyboardLightRecording, 1, "0"},
    {"radioButton_IntoCustomLight01",    6, 1, RadioShown::Always, KeyFunctionType::KeyboardLightCustom, 1, "0"},
    {"radioButton_IntoCustomLight02",    6, 2, RadioShown::Always, KeyFunctionType::KeyboardLightCustom, 1, "1"},
};

} // namespace

const RadioChoiceTable &DKeyboardLightCustomEventPage::table()
{
    static const RadioChoiceTable t(&KeyFunctionTables::keyboardLight(), kRows);
    return t;
}

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : RadioFormPage(KeyPageCode::KeyboardLight, table(), QT_TRANSLATE_NOOP("QObject", "Keyboard Light"), parent)
{
    setUpChoices(ui->label_4);
    // The choices inside are the Tab stops (a choice the keyboard reaches is scrolled into
    // view): the scrolled box itself would be a stop with nothing to say.
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
}

DKeyboardLightCustomEventPage::~DKeyboardLightCustomEventPage() = default;

void DKeyboardLightCustomEventPage::applyTheme()
{
    RadioFunctionPage::applyTheme();
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    ui->scrollAreaWidgetContents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background-color: %1;}")
                                                    .arg(ThemeColourRecord::styleColour(c.DeviceRightBgColor)));
    m_strScrollSheet = ThemeSheets::scrollBars(c, ThemeSheets::BothScrollBars);
    QTimer::singleShot(200, this, &DKeyboardLightCustomEventPage::onScrollSheetSet);
}

void DKeyboardLightCustomEventPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_strScrollSheet);
}
