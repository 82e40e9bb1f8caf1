#pragma once
// A frame around the control that has the keyboard focus, drawn when the focus came by the
// keyboard (Tab, Shift+Tab, a shortcut, or whatever a key did: an arrow in a group, a window
// or menu a key opened or closed) and not after a mouse click, so that a user who drives the
// program with the keyboard always sees where the next key press goes. It is drawn over the
// control by a small see-through child, so picture buttons, keys of the keyboard picture and
// lists all show it whatever their own style sheet draws. The same watch sends Tab into a
// group of which one button is chosen (a button group or auto-exclusive buttons) to the
// chosen one, and a window that closes while active gives the activation back to the window
// it was opened from (the one active when it came), or else to the window it belongs to.

#include <QColor>

class QWidget;
class ThemeColourRecord;

namespace FocusFrame {

// Watches the focus of every window of the application; calling it again does nothing.
void install();

// The control the frame is drawn around now, or null.
QWidget *framedWidget();

// A key the toolkit never delivered (one the key capture took) brought the focus to widget:
// it is framed as after any other key, at once where it has the focus already, else when it
// takes it.
void showAfterKey(QWidget *widget);

// The frame's colour in a theme: the theme's accent where it stands out from every background
// of the theme (3:1 or more), else black or white, whichever stands out more.
QColor ringColour(const ThemeColourRecord &theme);
// The thin line inside the frame that parts it from the control's own face.
QColor innerColour(const QColor &ring);

// The contrast ratio of two opaque colours (1 to 21), as the readability guidelines define it.
double contrast(const QColor &a, const QColor &b);

} // namespace FocusFrame
