#pragma once
// What a screen reader learns of the program's own painted controls (sliders, the colour
// wheel, the travel bar, the action grid), of the plain widgets that act as buttons (the
// colour swatches), of the combo boxes and of the stacks of pages (mere containers): their
// role, their name, their value and how to set it; and short announcements. A painted
// control derives from AccessibleControls::ValueSource as well as from QWidget;
// a plain widget is marked with markPressable; a combo box is named with nameComboBox. Every
// interface is built by one factory, installed once.

#include <QAccessible>
#include <QString>

class QComboBox;
class QWidget;

namespace AccessibleControls {

class ValueSource
{
public:
    virtual ~ValueSource() = default;
    virtual int accessibleValue() const = 0;
    virtual int accessibleMinimum() const = 0;
    virtual int accessibleMaximum() const = 0;
    // Sets a value as the keyboard would: what follows is what a key press causes.
    virtual void setAccessibleValue(int value) = 0;
    // The value as the user reads it ("1.5mm", "#FF8000"); the number by default.
    virtual QString accessibleValueText() const { return QString::number(accessibleValue()); }
    // A name that follows the control's state (the marker being moved); empty for the
    // widget's accessible name.
    virtual QString accessibleCurrentName() const { return QString(); }
    // A control that steps a value with a unit is a spin box: a screen reader says its value
    // text (of a slider it says the number alone).
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Slider; }
};

// Installs the factory; calling it again does nothing. The controls call it themselves.
void install();

// Tells a screen reader that the control's value (and its text) changed.
void valueChanged(QWidget *control);

// Tells a screen reader that the control's name changed (one named by what it stands on, as
// the action grid by its cursor's cell: the new name is said).
void nameChanged(QWidget *control);

// The control's role changed (its accessibleRole()): an interface made before is made again.
void roleChanged(QWidget *control);

// Tells a screen reader that the item's selected state changed (on the accessibility bus a
// selection event carries it).
void selectionChanged(QWidget *item);

// A widget that acts as a button: a screen reader sees a push button whose press sends the
// widget a Space key press and release (the widget handles that key as its click).
void markPressable(QWidget *widget);

// Such a widget that can be chosen (an event row): selectable, and selected or not; a change is
// told as selectionChanged tells it.
void setPressableSelected(QWidget *widget, bool selected);

// Tells a screen reader a short text, as a notification of the widget's window that shows
// nowhere on the screen: what a control took while the focus stands elsewhere (a key picked
// on the on-screen keyboard), what a change did where the control's own events are not
// spoken (a colour picked, a key's new function). The notification's name is the text at
// once; it shows when the turn of events is over, once for all the texts announced in the
// turn (joined), so a burst of changes makes one notice and comes after their own events.
void announce(QWidget *widget, const QString &text);

// Names a combo box for a screen reader. On this desktop a combo box's own name is its current
// text, the value a screen reader reads; what the box is comes from the label it is labelled
// by. So the name goes to the label the box tells it is labelled by (that stands for no widget:
// the box's own caption may stand apart from it, or there may be none), and stays the box's
// accessible name. Call it again when the language changes. Every combo box's new value is
// told while it has the focus (by arrow or otherwise), as a screen reader speaks it.
void nameComboBox(QComboBox *box, const QString &name);

} // namespace AccessibleControls
