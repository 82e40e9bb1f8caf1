#pragma once
// The key-function pages of the key-assignment tab, as the host (DCustomKeysPage) builds
// them: one row per page with its function button, the button's id in the host's button
// group, its stack container, its page code and the button's tip.
//
// A page is registered in KeyFunctionPages.cpp: createKeyFunctionPage() builds the page
// class of each page code (a KeyFunctionShellPage until the page exists).

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

class QWidget;

struct KeyFunctionPageRow
{
    const char *button;    // object name of the function button in the host's form
    int buttonId;          // its id in the host's button group
    const char *container; // object name of the page's stack container
    int pageCode;          // KeyPageCode
    const char *tip;       // the button's tip (translation context "QObject")
    const char *picture;   // ":/images/device/" + picture + "Def.png" / "Sel.png"
};

namespace KeyFunctionPages {

// The rows in stack order (the order of the host's stacked widget).
constexpr int Count = 15;
const KeyFunctionPageRow *rows();
const KeyFunctionPageRow *rowOfButton(int buttonId);
const KeyFunctionPageRow *rowOfPage(int pageCode);

// The button id a stored function type selects when its key is picked; -1 for a type no
// page shows.
int buttonIdOfType(int type);

// Builds the page of a page code, a child of parent.
KeyFunctionPage *create(int pageCode, QWidget *parent);

} // namespace KeyFunctionPages
