#pragma once
// The Senior Keys page: binds the key to one of the user's advanced keys (type 40, data the
// advanced key's id). The list holds the advanced keys of the advanced-key file as they
// were at the last load; the host loads the page again when that list changes while it is
// shown. Loading picks the entry of the id in the key's record, whatever the record's
// type, and stores nothing; activating an entry stores it, also the one already shown.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

namespace Ui {
class DSeniorKeysBindingPage;
}

class DSeniorKeysBindingPage : public KeyFunctionPage
{
    Q_OBJECT
public:
    explicit DSeniorKeysBindingPage(QWidget *parent = nullptr);
    ~DSeniorKeysBindingPage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;

private slots:
    void onComboxActivated(int index);

private:
    Ui::DSeniorKeysBindingPage *ui;
};
