#include "KeyPageStyle.h"

#include "app/DDataManager.h"
#include "app/ThemeSheets.h"

#include <QPushButton>

namespace KeyPageStyle {

QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}

QFont themeFont(int pointSize)
{
    QFont font = DDataManager::getInstance()->getThemeFont(1);
    font.setPointSize(pointSize);
    return font;
}

QString labelSheet(const ThemeColourRecord &c)
{
    return QStringLiteral("color: %1;").arg(css(c.TextDefaultColor));
}

QString buttonSheet(const ThemeColourRecord &c)
{
    return QStringLiteral("QPushButton{border: 3px solid %1; border-radius: 8px; background-color: %2; color: %3;}"
                          "QPushButton:hover{background-color: %2; border: 3px solid %4;}"
                          "QPushButton:pressed{color: %4; background-color: %2; border: 3px solid %4;}")
        .arg(css(c.DeviceBorderColor), css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.TextCheckedColor));
}

QString editSheet(const ThemeColourRecord &c, const QString &widgetClass)
{
    return QStringLiteral("%1{background-color: %2; color: %3; border: 1px solid %4; border-radius: 4px;"
                          " font: 10pt \"%6\";}"
                          "%1:hover{border: 1px solid %5;}"
                          "%1:focus{border: 1px solid %5;}")
        .arg(widgetClass, css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.DeviceBorderColor),
             css(c.TextCheckedColor), c.TextFont);
}

QString radioSheet(const ThemeColourRecord &c)
{
    return ThemeSheets::radioButtons(c);
}

QString scrollSheet(const ThemeColourRecord &c)
{
    return ThemeSheets::scrollBars(c, ThemeSheets::BothScrollBars, 0);
}

void fitButtonWidths(std::initializer_list<QPushButton *> buttons)
{
    for (QPushButton *button : buttons) {
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        button->setMaximumWidth(qMax(button->minimumWidth(), button->sizeHint().width()));
    }
}

} // namespace KeyPageStyle
