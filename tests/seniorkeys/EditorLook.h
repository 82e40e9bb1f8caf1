#pragma once
// The style the advanced-key editor puts on the area that holds its list rows and the key
// picker, so that pictures of those widgets show them as the editor does.

#include "app/DDataManager.h"

#include <QString>

namespace EditorLook {

inline QString contentSheet()
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const auto css = [](const QString &colour) { return ThemeColourRecord::styleColour(colour); };
    return QStringLiteral("#editorArea{background-color: %1;}"
                          "QLabel{color: %2; font: 10pt \"%4\";}"
                          "QPushButton{border-radius: 8px; border: 2px solid %5; background-color: %1; color: %2;"
                          " padding: 0px 4px;}"
                          "QPushButton:hover{border: 2px solid %3;}")
        .arg(css(c.MacroRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor), c.TextFont,
             css(c.MacroBorderColor));
}

} // namespace EditorLook
