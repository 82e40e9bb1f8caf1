#pragma once
// The key-function pages of the key-assignment tab, as the host (DCustomKeysPage) builds
// them: one row per page with its function button, its stack container, its page code
// (also the button's id in the host's button group), the stored function type it shows
// and the button's tip.
//
// A page is registered in KeyFunctionPages.cpp: createKeyFunctionPage() builds the page
// class of each page code (a KeyFunctionShellPage until the page exists).

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

class QWidget;

struct KeyFunctionPageRow
{
    const char *button;    // object name of the function button in the host's form
    const char *container; // object name of the page's stack container
    int pageCode;          // KeyPageCode, the button's id in the host's button group
    int storedType;        // the KeyFunctionType it shows (a light family by its first
                           // type; None for the Default page)
    const char *tip;       // the button's tip (translation context "QObject")
    const char *picture;   // ":/images/device/" + picture + "Def.png" / "Sel.png"
    const char *name = nullptr; // the button's accessible name where its tip alone would repeat
                                // the name of a page button (translation context "QObject")
};

namespace KeyFunctionPages {

// The rows in stack order (the order of the host's stacked widget).
constexpr int Count = 15;
const KeyFunctionPageRow *rows();
const KeyFunctionPageRow *rowOfPage(int pageCode);

// The page a stored function type selects when its key is picked; KeyPageCode::None for a
// type no page shows.
int pageOfType(int type);

// Builds the page of a page code, a child of parent.
KeyFunctionPage *create(int pageCode, QWidget *parent);

} // namespace KeyFunctionPages
