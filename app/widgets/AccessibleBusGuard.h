#pragma once
// The questions about a text that a client of the accessibility bus asks the program, kept to the
// text. The toolkit's bridge answers them on the bus, and answers some without a bound: the
// extents of a range call the object for every offset up to the range's end (0 to INT_MAX: hours,
// with the GUI thread busy and deaf to SIGTERM), an insertion takes the client's length for the
// inserted text's (4 GiB asked for at once), and a question short of its arguments reads past
// them. So the bridge's object on the bus is taken in by one of ours, which answers those itself:
// - the extents of a range (GetRangeExtents) cover the range cut to the text (-1 as its end is
//   the end of the text), those of an empty range are -1, -1, 0, 0;
// - an insertion (InsertText) inserts at most the text sent, at an offset cut to the text;
// - the pieces within a rectangle (GetBoundedRanges) are none, as the toolkit means to answer
//   (its answer never reaches the bus: the client waited for its time-out);
// - the offset at a point of the window of an object whose window was never shown is -1;
// - editing an object that has no editable text, and a text question whose arguments are not of
//   its kind, are refused with an error;
// and hands every other message to the bridge. Offsets past the text in the other questions are
// cut by the text fields' own interface (AccessibleTextField).
//
// The bridge joins the bus when it finds one, which may be after start: its object is taken in
// once accessibility turns active (and at once, when it already is).

namespace AccessibleBusGuard {

// Once, in the GUI thread, with the application object there.
void install();

} // namespace AccessibleBusGuard
