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
    {"toolButton_Default", "page_Default", KeyPageCode::Default, KeyFunctionType::None, QT_TRANSLATE_NOOP("QObject", "Default"), "default"},
    {"toolButton_Macro", "page_Macro", KeyPageCode::Macro, KeyFunctionType::Macro, QT_TRANSLATE_NOOP("QObject", "Macro"), "macro",
     QT_TRANSLATE_NOOP("QObject", "Macro key function")},
    {"toolButton_RemapKey", "page_RemapKey", KeyPageCode::Remap, KeyFunctionType::Remap, QT_TRANSLATE_NOOP("QObject", "Remap Key"), "RemapKey"},
    {"toolButton_Mouse", "page_Mouse", KeyPageCode::Mouse, KeyFunctionType::Mouse, QT_TRANSLATE_NOOP("QObject", "Mouse"), "mouse"},
    {"toolButton_Text", "page_Text", KeyPageCode::Text, KeyFunctionType::Text, QT_TRANSLATE_NOOP("QObject", "Text"), "text"},
    {"toolButton_Disable", "page_Disable", KeyPageCode::Disable, KeyFunctionType::Disable, QT_TRANSLATE_NOOP("QObject", "Disable"), "disable"},
    {"toolButton_Multimedia", "page_Multimedia", KeyPageCode::Multimedia, KeyFunctionType::Multimedia, QT_TRANSLATE_NOOP("QObject", "Multimedia"),
     "multimedia"},
    {"toolButton_CombinationKey", "page_CombinationKey", KeyPageCode::Combination, KeyFunctionType::Combination,
     QT_TRANSLATE_NOOP("QObject", "Key Combination"), "combinationKey"},
    {"toolButton_OpenApp", "page_OpenApp", KeyPageCode::LaunchApplication, KeyFunctionType::LaunchApplication,
     QT_TRANSLATE_NOOP("QObject", "Launch Application"), "openApp"},
    {"toolButton_Shortcuts", "page_Shortcuts", KeyPageCode::Shortcuts, KeyFunctionType::Shortcuts, QT_TRANSLATE_NOOP("QObject", "Shortcuts"),
     "Shortcuts"},
    {"toolButton_SwitchProfile", "page_SwitchProfile", KeyPageCode::SwitchProfile, KeyFunctionType::SwitchProfile,
     QT_TRANSLATE_NOOP("QObject", "Switch Profile"), "SwitchProfile"},
    {"toolButton_KBLightAbout", "page_KeyboardLightAbout", KeyPageCode::KeyboardLight, KeyFunctionType::KeyboardLightFirst,
     QT_TRANSLATE_NOOP("QObject", "Keyboard Light"), "onboardLight/KBLightModeChanged"},
    {"toolButton_SideLightAbout", "page_SideLightAbout", KeyPageCode::SideLight, KeyFunctionType::SideLightFirst,
     QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"), "onboardLight/SideLightModeChanged"},
    {"toolButton_KeyConfigFunction", "page_KeyConfigFunctionAbout", KeyPageCode::KeyConfig, KeyFunctionType::KeyConfig,
     QT_TRANSLATE_NOOP("QObject", "Key Config"), "onboardLight/keyConfig"},
    {"toolButton_SeniorKeys", "page_SeniorKeysBind", KeyPageCode::SeniorKeys, KeyFunctionType::SeniorKey,
     QT_TRANSLATE_NOOP("QObject", "Senior Keys"), "bindSeniorKeys", QT_TRANSLATE_NOOP("QObject", "Senior Keys key function")},
};

} // namespace

const KeyFunctionPageRow *rows() { return kRows; }

const KeyFunctionPageRow *rowOfPage(int pageCode)
{
    for (const KeyFunctionPageRow &row : kRows)
        if (row.pageCode == pageCode)
            return &row;
    return nullptr;
}

int pageOfType(int type)
{
    if (KeyFunctionType::isKeyboardLight(type))
        type = KeyFunctionType::KeyboardLightFirst;
    else if (KeyFunctionType::isSideLight(type))
        type = KeyFunctionType::SideLightFirst;
    if (type == KeyFunctionType::None)
        return KeyPageCode::None;
    for (const KeyFunctionPageRow &row : kRows)
        if (row.storedType == type)
            return row.pageCode;
    return KeyPageCode::None;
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
