#pragma once
// What a screen reader meets in the device list: a list (the device page's scroll area)
// whose items are its shown entries, each named by its keyboard and connection, selected
// while it is the current keyboard, and chosen by its press action.

class QWidget;

namespace DeviceListAccessible {

// Makes the list and its entries known to the accessibility framework. Called before the
// device page builds its form; calls after the first do nothing.
void install();

// The list an entry is shown in (the nearest scroll area above it), or null.
QWidget *listOf(const QWidget *entry);

// When the list takes the focus, a screen reader's focus goes on to the chosen entry, as in
// a list box: the reader says which keyboard is chosen.
void focusChosenWithList(QWidget *list);

} // namespace DeviceListAccessible
