#pragma once
// The "Macro" key-function page: binds one macro of the macro file to the key with a play
// mode (and a count for "play multiple times"). Every choice is saved at once.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"
#include "MacroKeyBinding.h"

namespace Ui {
class DMacroCmdPage;
}
class QIntValidator;

class DMacroCmdPage : public KeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;

    const MacroKeyBinding &binding() const { return m_binding; }

private slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void onComboxActivated(int index);
    void onScrollSheetSet();

private:
    void chooseMode(MacroKeyBinding::PlayMode mode);
    void saveFromControls();
    // The play type of the key's binding checked (none while it binds no macro), and the
    // count field open for "play multiple times".
    void showBoundPlayMode();

    Ui::DMacroCmdPage *ui;
    QIntValidator *m_pCountValidator = nullptr;
    MacroKeyBinding m_binding;
    QString m_strScrollSheet;
};
