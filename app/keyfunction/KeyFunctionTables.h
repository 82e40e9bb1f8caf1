#pragma once
// One table per option family of a key's function. A row holds what belongs together:
// the stored code, the object name of the option's radio button in its page's form, the
// caption (translatable, context "QObject"; null for a code without a name) and what the
// key action carries to the keyboard.
//
//   family            code           option            option2        wire
//   shortcuts         data index     -                 -              modifier, key usage
//   multimedia        data index     -                 -              consumer code
//   mouse             data index     -                 -              button bits, wheel flag
//   key configuration function       parameter         second number  function, parameter
//   keyboard light    event type     value2 (-1 any)   data (-1 any)  action kind, data
//   side light        event type     value2 (-1 any)   data (-1 any)  action kind, data

#include <QByteArray>

#include <array>
#include <cstdint>

struct KeyOptionRow
{
    int code;
    int option;  // -1: any
    int option2; // -1: any
    const char *objectName;
    const char *caption;
    std::array<uint8_t, 2> wire;
};

struct KeyOptionTable
{
    const KeyOptionRow *rows;
    int count;

    const KeyOptionRow *begin() const { return rows; }
    const KeyOptionRow *end() const { return rows + count; }
    // The first row of the code whose options match (a row's -1 matches anything); null
    // when none does.
    const KeyOptionRow *find(int code, int option = -1, int option2 = -1) const;
    bool holds(const KeyOptionRow *row) const { return row >= begin() && row < end(); }
    // The row whose radio button in the family's page carries this object name; null when none.
    const KeyOptionRow *byObjectName(const char *name) const;
};

namespace KeyFunctionTables {

const KeyOptionTable &shortcuts();
const KeyOptionTable &multimedia();
const KeyOptionTable &mouse();
const KeyOptionTable &keyConfig();
const KeyOptionTable &keyboardLight();
const KeyOptionTable &sideLight();

// The family that holds a stored key function of this type: 9 shortcuts, 3 multimedia,
// 4 mouse, 19 key configuration, 20-27 keyboard light, 30-34 side light; null for others.
const KeyOptionTable *familyOf(int type);

// The row a stored key function reads as, the one reading that the display names and the
// key-function pages share (the on-board download reads the same fields the same way):
//   shortcuts, multimedia, mouse   code = data
//   key configuration              code = value2; function 11: option, option2 = the two
//                                  numbers of data "a,b" (the second 0 without a comma),
//                                  any other function: option = data
//   keyboard and side light        code = type, option = value2, option2 = data
// Numbers are read as KeyRecord::toNumber reads them. Null when the type has no family or
// no row matches.
const KeyOptionRow *rowOf(int type, int value2, const QByteArray &data);

} // namespace KeyFunctionTables
