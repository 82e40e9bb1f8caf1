#pragma once
// The place in its window's focus chain of a widget made after the window was built (a page
// built when first shown, a form made on first use). The toolkit puts such a widget at the
// end of the chain, after every other control; here its controls go where the widget sits,
// right after the control that comes before it in the window, so Tab reaches them in the
// order they are shown.

class QWidget;

namespace FocusChain {

// Moves the focusable controls of widget (itself and all inside it, in their own order) to
// just after the last focusable control before it in the window's widget tree.
void placeWhereShown(QWidget *widget);

// Moves the focusable controls of widget to just after anchor, in their own order. Returns
// the last of them (anchor when it has none), the anchor for what is to follow them.
QWidget *placeAfterControl(QWidget *anchor, QWidget *widget);

} // namespace FocusChain
