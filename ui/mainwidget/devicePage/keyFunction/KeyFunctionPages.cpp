// Where the key-function pages are registered: create() below builds the page class of each
// page code. To add a page, include its header and return it from its case; the host
// connects its signals and calls its load, retranslate and theme operations.
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPages.h"

#include "app/keyfunction/KeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DSideLightCustomEventPage.h"

#include <QtGlobal>

namespace KeyFunctionPages {

namespace {

const KeyFunctionPageRow kRows[Count] = {
    {"toolButton_Default", 0, "page_Default", KeyPageCode::Default, QT_TRANSLATE_NOOP("QObject", "Default"), "default"},
    {"toolButton_Macro", 1, "page_Macro", KeyPageCode::Macro, QT_TRANSLATE_NOOP("QObject", "Macro"), "macro"},
    {"toolButton_RemapKey", 2, "page_RemapKey", KeyPageCode::Remap, QT_TRANSLATE_NOOP("QObject", "Remap Key"), "RemapKey"},
    {"toolButton_Mouse", 3, "page_Mouse", KeyPageCode::Mouse, QT_TRANSLATE_NOOP("QObject", "Mouse"), "mouse"},
    {"toolButton_Text", 4, "page_Text", KeyPageCode::Text, QT_TRANSLATE_NOOP("QObject", "Text"), "text"},
    {"toolButton_Disable", 5, "page_Disable", KeyPageCode::Disable, QT_TRANSLATE_NOOP("QObject", "Disable"), "disable"},
    {"toolButton_Multimedia", 6, "page_Multimedia", KeyPageCode::Multimedia, QT_TRANSLATE_NOOP("QObject", "Multimedia"),
     "multimedia"},
    {"toolButton_CombinationKey", 7, "page_CombinationKey", KeyPageCode::Combination,
     QT_TRANSLATE_NOOP("QObject", "Key Combination"), "combinationKey"},
    {"toolButton_OpenApp", 8, "page_OpenApp", KeyPageCode::LaunchApplication,
     QT_TRANSLATE_NOOP("QObject", "Launch Application"), "openApp"},
    {"toolButton_Shortcuts", 9, "page_Shortcuts", KeyPageCode::Shortcuts, QT_TRANSLATE_NOOP("QObject", "Shortcuts"),
     "Shortcuts"},
    {"toolButton_SwitchProfile", 10, "page_SwitchProfile", KeyPageCode::SwitchProfile,
     QT_TRANSLATE_NOOP("QObject", "Switch Profile"), "SwitchProfile"},
    {"toolButton_KBLightAbout", 20, "page_KeyboardLightAbout", KeyPageCode::KeyboardLight,
     QT_TRANSLATE_NOOP("QObject", "Keyboard Light"), "onboardLight/KBLightModeChanged"},
    {"toolButton_SideLightAbout", 30, "page_SideLightAbout", KeyPageCode::SideLight,
     QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"), "onboardLight/SideLightModeChanged"},
    {"toolButton_KeyConfigFunction", 19, "page_KeyConfigFunctionAbout", KeyPageCode::KeyConfig,
     QT_TRANSLATE_NOOP("QObject", "Key Config"), "onboardLight/keyConfig"},
    {"toolButton_SeniorKeys", 40, "page_SeniorKeysBind", KeyPageCode::SeniorKeys,
     QT_TRANSLATE_NOOP("QObject", "Senior Keys"), "bindSeniorKeys"},
};

} // namespace

const KeyFunctionPageRow *rows() { return kRows; }

const KeyFunctionPageRow *rowOfButton(int buttonId)
{
    for (const KeyFunctionPageRow &row : kRows)
        if (row.buttonId == buttonId)
            return &row;
    return nullptr;
}

const KeyFunctionPageRow *rowOfPage(int pageCode)
{
    for (const KeyFunctionPageRow &row : kRows)
        if (row.pageCode == pageCode)
            return &row;
    return nullptr;
}

int buttonIdOfType(int type)
{
    using namespace KeyFunctionType;
    if (isKeyboardLight(type))
        return 20;
    if (isSideLight(type))
        return 30;
    switch (type) {
    case Remap: return 2;
    case Macro: return 1;
    case Combination: return 7;
    case Multimedia: return 6;
    case Mouse: return 3;
    case Disable: return 5;
    case Text: return 4;
    case SwitchProfile: return 10;
    case LaunchApplication: return 8;
    case Shortcuts: return 9;
    case KeyConfig: return 19;
    case SeniorKey: return 40;
    default: return -1;
    }
}

KeyFunctionPage *create(int pageCode, QWidget *parent)
{
    switch (pageCode) {
    // Default: back to the key's own function
    case KeyPageCode::Default:
        return new DResetDefaultPage(parent);

    // Macro binding
    case KeyPageCode::Macro:
        return new DMacroCmdPage(parent);

    // Remap key
    case KeyPageCode::Remap:
        return new DChangeKeyPage(parent);

    // Mouse
    case KeyPageCode::Mouse:
        return new DMouseKeyPage(parent);

    // Text
    case KeyPageCode::Text:
        return new DKeyWithTextPage(parent);

    // Disable
    case KeyPageCode::Disable:
        return new DKeyDisablePage(parent);

    // Multimedia
    case KeyPageCode::Multimedia:
        return new DMultimediaPage(parent);

    // Key combination
    case KeyPageCode::Combination:
        return new DKeyCombinationPage(parent);

    // Launch application
    case KeyPageCode::LaunchApplication:
        return new DKeyWithAppPage(parent);

    // Shortcuts
    case KeyPageCode::Shortcuts:
        return new DHotKeyPage(parent);

    // Switch profile
    case KeyPageCode::SwitchProfile:
        return new DChangProfilePage(parent);

    // Keyboard light
    case KeyPageCode::KeyboardLight:
        return new DKeyboardLightCustomEventPage(parent);

    // Side light
    case KeyPageCode::SideLight:
        return new DSideLightCustomEventPage(parent);

    // Keyboard function
    case KeyPageCode::KeyConfig:
        return new DKeyConfigFunctionPage(parent);

    // Advanced key binding
    case KeyPageCode::SeniorKeys:
        return new DSeniorKeysBindingPage(parent);

    default:
        return nullptr;
    }
}

} // namespace KeyFunctionPages
