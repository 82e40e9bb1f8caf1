#pragma once
// A question-mark button whose explanation pops up while the pointer rests on it, made
// readable without a mouse: the page puts the explanation in the button's accessible
// description, and with the button focused, Space or Return opens the same tip a hover opens
// (pressed again, it closes it); Escape or the focus leaving the button closes it. The mouse
// keeps working as the page made it.

#include <functional>

class QWidget;

namespace ExplainButton {

// show opens the button's tip as a hover does and returns the tip's window (null for none).
// The keys are watched for as long as the button lives.
void attach(QWidget *button, std::function<QWidget *()> show);

} // namespace ExplainButton
