#include "KeyPageStyle.h"

#include "app/DDataManager.h"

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
                          " font: 75 10pt \"%6\";}"
                          "%1:hover{border: 1px solid %5;}"
                          "%1:focus{border: 1px solid %5;}")
        .arg(widgetClass, css(c.DeviceRightBgColor), css(c.TextDefaultColor), css(c.DeviceBorderColor),
             css(c.TextCheckedColor), c.TextFont);
}

QString radioSheet(const ThemeColourRecord &c)
{
    return QStringLiteral("QRadioButton{color: %1; font: 75 10pt \"%3\";}"
                          "QRadioButton:checked{color: %2;}"
                          "QRadioButton::indicator:checked{background-color: %2; border-radius: 6px; border: 2px solid white;}")
        .arg(css(c.TextDefaultColor), css(c.TextCheckedColor), c.TextFont);
}

QString scrollSheet(const ThemeColourRecord &c)
{
    QString sheet;
    for (const QString &o : {QStringLiteral("vertical"), QStringLiteral("horizontal")}) {
        const bool vertical = o == QLatin1String("vertical");
        sheet += QStringLiteral("QScrollBar:%1{%2: 4px; background: transparent;}"
                                "QScrollBar::handle:%1{background: %3; min-%4: 20px; border-radius: 2px;}"
                                "QScrollBar::handle:%1:hover{background: %5;}"
                                "QScrollBar::add-page:%1, QScrollBar::sub-page:%1{background: %6; border-radius: 3px;}"
                                "QScrollBar::add-line:%1, QScrollBar::sub-line:%1{height: 0px; width: 0px;}")
                     .arg(o, vertical ? QStringLiteral("width") : QStringLiteral("height"),
                          css(c.AllScrollBarColorDef), vertical ? QStringLiteral("height") : QStringLiteral("width"),
                          css(c.AllScrollBarColorHover), css(c.AllScrollBgColor));
    }
    return sheet;
}

} // namespace KeyPageStyle
