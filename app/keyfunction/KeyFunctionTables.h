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
};

namespace KeyFunctionTables {

const KeyOptionTable &shortcuts();
const KeyOptionTable &multimedia();
const KeyOptionTable &mouse();
const KeyOptionTable &keyConfig();
const KeyOptionTable &keyboardLight();
const KeyOptionTable &sideLight();

} // namespace KeyFunctionTables
