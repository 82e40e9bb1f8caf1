#pragma once
// The rows of a key-function page whose radio buttons each give the key one function.
// A row names its radio button in the page's form; that object name also picks the row
// of the option family (app/keyfunction/KeyFunctionTables.h) that gives the button its
// caption and says which stored records it stands for, so the page and the hover tip of
// the keyboard picture read a record the same way.
//
//   static const RadioChoice rows[] = {
//       // object name              grid  shown            stored: type value2 data
//       {"radioButton_CloseWindow", 0, 1, RadioShown::Always, 9, 1, "0"},
//   };
//   const RadioChoiceTable table{&KeyFunctionTables::shortcuts(), rows};
//
// Widget-free: the page (RadioFunctionPage) finds the buttons by these names.

#include "app/keyfunction/KeyFunctionTables.h"

#include <QByteArray>

struct KeyOperateInfo;

enum class RadioShown {
    Always,
    Never,          // hidden for good; a stored record may still check it
    WithConnection, // hidden on keyboards without a connection to switch (device types 4, 5)
};

struct RadioChoice
{
    const char *objectName;
    int row;
    int column;
    RadioShown shown;
    // What a click stores: (type, 1, value2, data).
    int type;
    int value2;
    const char *data;
};

class RadioChoiceTable
{
public:
    template<size_t N>
    RadioChoiceTable(const KeyOptionTable *family, const RadioChoice (&rows)[N])
        : m_family(family), m_rows(rows), m_count(int(N))
    {
    }

    const RadioChoice *begin() const { return m_rows; }
    const RadioChoice *end() const { return m_rows + m_count; }
    int count() const { return m_count; }
    const KeyOptionTable &family() const { return *m_family; }

    // The family's row of a choice (its caption); null when the family has none of its name.
    const KeyOptionRow *option(const RadioChoice &choice) const;
    // The choice a stored record shows: the one whose family row the record reads as. Null
    // for a missing record, a record outside the family, a code the family does not know
    // or a row no button of this page stands for.
    const RadioChoice *choiceFor(const KeyOperateInfo &info) const;
    const RadioChoice *choiceFor(int type, int value2, const QByteArray &data) const;

    // Device types whose keyboards have no connection to switch.
    static bool hidesConnection(int hidDeviceType) { return hidDeviceType == 4 || hidDeviceType == 5; }

private:
    const KeyOptionTable *m_family;
    const RadioChoice *m_rows;
    int m_count;
};
