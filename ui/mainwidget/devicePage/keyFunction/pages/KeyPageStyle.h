#pragma once
// Style sheets shared by the key-function pages, filled from the theme's colours.

#include "app/ThemeColourRecord.h"

#include <QFont>
#include <QString>

#include <initializer_list>

class QPushButton;

namespace KeyPageStyle {

// A theme colour text as a style-sheet colour.
QString css(const QString &colour);
// The normal theme font at `pointSize`.
QFont themeFont(int pointSize = 12);
// A label's text colour.
QString labelSheet(const ThemeColourRecord &c);
// The pages' push buttons: 3 px border, 8 px radius; the border lights on hover, the text too
// when pressed.
QString buttonSheet(const ThemeColourRecord &c);
// Text fields and editors of class `widgetClass`: 10 pt theme font, 1 px border of 4 px
// radius that lights on hover and press.
QString editSheet(const ThemeColourRecord &c, const QString &widgetClass);
// Radio buttons: default text colour, checked text and indicator in the checked colour.
QString radioSheet(const ThemeColourRecord &c);
// Thin scroll bars (4 px, 20 px handle, no arrows) for both directions.
QString scrollSheet(const ThemeColourRecord &c);
// The buttons keep their form's width and widen only as far as their text needs ("Abbrechen");
// called again whenever their text, font or sheet changes.
void fitButtonWidths(std::initializer_list<QPushButton *> buttons);

} // namespace KeyPageStyle
