#pragma once
// The base of the key-function pages where one click on a radio button gives the key its
// function: shortcuts, multimedia, mouse, keyboard light, side light, keyboard functions.
// A page is its Designer form plus a table of rows (RadioChoices.h); the buttons are found
// in the form by the rows' object names.
//
//   class DHotKeyPage : public RadioFormPage<Ui::DHotKeyPage> { ... };   // the header
//   DHotKeyPage::DHotKeyPage(QWidget *parent)                             // the source, with ui_DHotKeyPage.h
//       : RadioFormPage(KeyPageCode::Shortcuts, table(), QT_TRANSLATE_NOOP("QObject", "Shortcuts"), parent)
//   {
//       setUpChoices(ui->label);
//   }
//
// Load: unchecks every button, reads the key's record and checks the row it reads as (a
// hidden row too). Click: stores the row's (type, 1, value2, data) at once, also when the
// button was checked already. On keyboards of device type 4 or 5 the rows shown
// "with connection" are hidden at each load.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/RadioChoices.h"

#include <QVector>

#include <functional>
#include <memory>

class QLabel;
class QRadioButton;

class RadioFunctionPage : public KeyFunctionPage
{
    Q_OBJECT
public:
    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;

    const RadioChoiceTable &choices() const { return m_table; }
    // The button of a row of the table; null when the form lacks it.
    QRadioButton *button(const RadioChoice &choice) const;
    // The row whose button is checked; null when none is.
    const RadioChoice *checkedChoice() const;

    // The theme's look of the radio buttons (text colours, checked indicator, bold 10 pt).
    static QString radioSheet();

protected:
    RadioFunctionPage(int pageCode, const RadioChoiceTable &table, const char *title, QWidget *parent);
    // Called by the page's constructor right after its form was set up: finds the buttons,
    // hides the rows never shown, connects the clicks and sets the texts.
    void setUpChoices(QLabel *titleLabel);
    // How the form's own translation is run again (the generated retranslateUi).
    void setFormTranslation(std::function<void()> retranslateForm) { m_retranslateForm = std::move(retranslateForm); }

private:
    void choose(int row);
    void uncheckAll();

    const RadioChoiceTable &m_table;
    const char *m_title;
    std::function<void()> m_retranslateForm;
    QLabel *m_titleLabel = nullptr;
    QVector<QRadioButton *> m_buttons; // by row of the table
};

// A radio page with its Designer form class Form (the generated Ui:: class). Whatever
// needs the whole form happens in the constructor, which runs in the page's source (with
// the form's header), so the page's own header needs only a declaration of Form.
template<class Form>
class RadioFormPage : public RadioFunctionPage
{
protected:
    RadioFormPage(int pageCode, const RadioChoiceTable &table, const char *title, QWidget *parent)
        : RadioFunctionPage(pageCode, table, title, parent)
        , ui(new Form, [](Form *form) { delete form; })
    {
        ui->setupUi(this);
        setFormTranslation([this] { ui->retranslateUi(this); });
    }

    std::unique_ptr<Form, void (*)(Form *)> ui;
};
