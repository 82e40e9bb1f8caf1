#pragma once
// The style sheets of the themed controls that many pages share: thin scroll bars, radio
// buttons, check boxes and combo boxes, filled from the theme's colours. A page puts them on
// the widget whose children they style, alone or after rules of its own.

#include "app/ThemeColourRecord.h"

#include <QIcon>
#include <QString>

class QComboBox;
class QWidget;

namespace ThemeSheets {

enum ScrollBars { Vertical = 1, Horizontal = 2, BothScrollBars = Vertical | Horizontal };

// Scroll bars 4 px thick in the theme's scroll colours: a 20 px handle of 2 px radius that
// lights on hover, the track, no arrows; endMargin px left free at either end.
QString scrollBars(const ThemeColourRecord &c, int bars = Vertical, int endMargin = 3);
// Radio buttons: 10 pt bold theme font in the default text colour; checked text and
// indicator (a dot in a white ring) in the checked colour.
QString radioButtons(const ThemeColourRecord &c);
// Check boxes: 10 pt bold theme font in the default text colour, the checked colour when
// checked; the theme's 13 px box pictures.
QString checkBoxes(const ThemeColourRecord &c);
// Combo boxes on a ground (background) with a border of 4 px radius, 10 pt bold theme font in
// the default text colour; the border lights on hover in the checked colour. The popup's
// rows are 40 px high, hovered and selected ones on `selection` in the checked colour. The
// rules of the rows need a QStyledItemDelegate in the popup (styledRows).
QString comboBoxes(const ThemeColourRecord &c, const QString &background, const QString &border,
                   const QString &selection);
// Gives the combo box's popup the QStyledItemDelegate that the rows' rules of a sheet need
// (once: a box that has one keeps it).
void styledRows(QComboBox *box);

// The sheet with its one-colour button pictures (the resource pictures named ...Def and ...Sel) in the
// theme's IconColor and IconCheckedColor: each is replaced by a copy in that colour, of the same
// shape and transparency. A picture of more than one colour, and every picture where the theme
// gives no such colour, stays as it is.
QString themedPictures(const ThemeColourRecord &c, const QString &sheet);
// Puts the widget's own sheet (the one it had at the first call) back with its pictures in the
// theme's colours; for widgets whose sheet is set once, as in a form. A widget whose sheet had
// no picture at the first call is left alone.
void themePictures(QWidget *widget, const ThemeColourRecord &c);
// A button's one-colour picture as an icon in the theme's IconColor (as it is where the theme
// gives none, or where it has more than one colour).
QIcon themedIcon(const QString &picture, const ThemeColourRecord &c);

} // namespace ThemeSheets
