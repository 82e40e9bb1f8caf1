#pragma once
// The toast interface: callers show a text at a point of their own window; the toast
// widget draws and animates it (CbNotice).

#include <QPoint>
#include <QString>
#include <QtPlugin>

class CbNoticeInterface
{
public:
    // Shows the current text again at the default centre.
    virtual void showNoticeAgain() = 0;
    // Shows the text at the default centre.
    virtual void showNoticeText(QString text) = 0;
    // Shows the text centred on a point of the owner; a null point means the default centre.
    virtual void showNotice(QString text, QPoint centre) = 0;
};

#define CbNoticeInterface_iid "CbNoticeInterface"
Q_DECLARE_INTERFACE(CbNoticeInterface, CbNoticeInterface_iid)
