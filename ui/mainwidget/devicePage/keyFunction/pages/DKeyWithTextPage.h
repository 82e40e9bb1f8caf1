#pragma once
// The "Text" key-function page: the key types a text of up to 5,000 characters. OK saves,
// Cancel goes back to the Default page.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

namespace Ui {
class DKeyWithTextPage;
}

class DKeyWithTextPage : public KeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    ~DKeyWithTextPage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;

    QString text() const { return m_strText; }

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void onScrollSheetSet();

private:
    Ui::DKeyWithTextPage *ui;
    QString m_strText;
    QString m_strScrollSheet;
};
