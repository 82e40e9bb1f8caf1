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

protected:
    // Typing that the limits would take out again at once is dropped before the field
    // lays the text out twice.
    bool eventFilter(QObject *watched, QEvent *event) override;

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
