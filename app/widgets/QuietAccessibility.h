#pragma once
// A change of many widgets at once told to a screen reader as one: while a QuietAccessibility
// lives, the toolkit's accessibility events (each widget greyed, renamed, restyled) go nowhere;
// the owner tells the change afterwards by a few events of its own (the containers that
// changed, a notice). A reader's queue that gets eighty events at once drops what follows
// them, the notice that says what happened among them. A focus that moved within the scope is
// told when it ends. Scopes nest; GUI thread only.

class QWidget;

class QuietAccessibility
{
public:
    QuietAccessibility();
    ~QuietAccessibility();
    QuietAccessibility(const QuietAccessibility &) = delete;
    QuietAccessibility &operator=(const QuietAccessibility &) = delete;

    // Whether a scope is open: the events of the toolkit are dropped.
    static bool isQuiet();

    // Tells a screen reader that widget (one container) became enabled or disabled, with
    // everything inside it. Sent after the scope ends.
    static void enabledChanged(QWidget *widget);
};
