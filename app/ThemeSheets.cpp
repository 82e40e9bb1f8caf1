#include "app/ThemeSheets.h"

namespace ThemeSheets {

namespace {

QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}

} // namespace

QString scrollBars(const ThemeColourRecord &c, int bars, int endMargin)
{
    QString sheet;
    for (const ScrollBars bar : {Vertical, Horizontal}) {
        if (!(bars & bar))
            continue;
        const bool vertical = bar == Vertical;
        const QString margin = vertical ? QStringLiteral("%1px 0px %1px 0px") : QStringLiteral("0px %1px 0px %1px");
        sheet += QStringLiteral("QScrollBar:%1{%2: 4px; background: transparent; margin: %7;}"
                                "QScrollBar::handle:%1{background: %3; min-%4: 20px; border-radius: 2px;}"
                                "QScrollBar::handle:%1:hover{background: %5;}"
                                "QScrollBar::add-page:%1, QScrollBar::sub-page:%1{background: %6; border-radius: 3px;}"
                                "QScrollBar::add-line:%1, QScrollBar::sub-line:%1{height: 0px; width: 0px;}")
                     .arg(vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                          vertical ? QStringLiteral("width") : QStringLiteral("height"), css(c.AllScrollBarColorDef),
                          vertical ? QStringLiteral("height") : QStringLiteral("width"), css(c.AllScrollBarColorHover),
                          css(c.AllScrollBgColor), margin.arg(endMargin));
    }
    return sheet;
}

QString radioButtons(const ThemeColourRecord &c)
{
    return QStringLiteral("QRadioButton{color: %1; font: 10pt \"%3\";}"
                          "QRadioButton:checked{color: %4;}"
                          "QRadioButton::indicator:checked{background-color: %2; border-radius: 6px; border: 2px solid white;}")
        .arg(css(c.TextDefaultColor), css(c.TextCheckedColor), c.TextFont, css(c.TextCheckedLabelColor));
}

QString checkBoxes(const ThemeColourRecord &c)
{
    return QStringLiteral("QCheckBox{color: %1; font: 10pt \"%3\";}"
                          "QCheckBox:checked{color: %2;}"
                          "QCheckBox::indicator{width: 13px; height: 13px;}"
                          "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                          "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
        .arg(css(c.TextDefaultColor), css(c.TextCheckedLabelColor), c.TextFont);
}

QString comboBoxes(const ThemeColourRecord &c, const QString &background, const QString &border,
                   const QString &selection)
{
    return QStringLiteral("QComboBox{background-color: %1; padding-left: 5px; border: 1px solid %2;"
                          " font: 10pt \"%3\"; color: %4; border-radius: 4px;}"
                          "QComboBox:hover{border: 1px solid %7;}"
                          "QComboBox QAbstractItemView::item{height: 40px; padding-left: 10px;}"
                          "QComboBox QAbstractItemView{outline: 0px; background-color: %1; color: %4;"
                          " border: 1px solid %2; selection-background-color: %6; selection-color: %5;}"
                          "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected"
                          "{background-color: %6; color: %5;}"
                          "QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px;}"
                          "QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}"
                          "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"
                          "QComboBox::drop-down{width: 20px; padding-right: 3px; background: transparent; border: none;}")
        .arg(css(background), css(border), c.TextFont, css(c.TextDefaultColor), css(c.TextCheckedLabelColor), css(selection))
        .arg(css(c.TextCheckedColor));
}

} // namespace ThemeSheets
