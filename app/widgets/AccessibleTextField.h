#pragma once
// What a screen reader reads of a text field (a line edit, a spin box's field, a text edit):
// the toolkit's own interface, except for the character, word, sentence, line and paragraph
// around an offset, which are found here. The toolkit's search for a word or a sentence in a
// line edit never ends at the end of the text (the caret there, Ctrl+Right to the last word, is
// enough), and the program would stop answering; a text edit takes no -1 and -2 for offsets.
// The lines of a field of several lines are the toolkit's, as it lays them out. The run of
// text attributes at an offset of a one-line field is its whole text (the toolkit tells a run
// of no character, and a screen reader reading run by run left out the last character).
//
// A piece of the text is what the accessibility bus means by it: a word runs from its first
// letter to the first letter of the next word (the spaces after it belong to it; the text
// before the first word is a piece of its own), a sentence likewise, a line up to and with its
// line feed, a character is one grapheme. At the end of the text a screen reader is given the
// piece that ends there: the last word, the last line (a character ends there only as an empty
// piece). Offset -1 stands for the end of the text, -2 for the caret; an offset outside the
// text, or a hidden text (a password), gives an empty piece at -1, -1. Offsets and ranges a client
// gives (of a text, a selection, the caret, an edit) are cut to the text; a character's rectangle
// outside it is empty.

#include <QAccessible>
#include <QString>

class QObject;

namespace AccessibleTextField {

struct Piece
{
    QString text;
    int start = -1;
    int end = -1;
};

enum class Side { Before, At, After };

// The piece of `text` at the offset (which lies within 0 and the text's length), or the one
// before or after it.
Piece piece(const QString &text, QAccessible::TextBoundaryType boundary, int offset, Side side);

// The interface of a line edit, a spin box or a text edit, the toolkit's with the pieces found
// as above;
// nullptr for any other object. For the accessibility factory alone: it asks the toolkit's
// factory for the toolkit's interface (asked of the factory meanwhile, it answers nullptr).
QAccessibleInterface *create(QObject *object);

} // namespace AccessibleTextField
