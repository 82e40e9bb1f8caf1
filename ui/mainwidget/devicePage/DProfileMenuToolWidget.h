#pragma once
// The small menu of profile operations under the device page's profile button. Its five
// items are menu entries drawn as labels (MenuItemLabel): a mouse release on one, or Return,
// Space or its underlined letter, first asks the page to close the menu, then names the
// chosen operation. The page builds a new menu for every opening.

#include <QWidget>

class MenuItemLabel;

namespace Ui {
class DProfileMenuToolWidget;
}

class DProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DProfileMenuToolWidget(QWidget *parent = nullptr);
    ~DProfileMenuToolWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The first entry takes the focus (given when the menu's window is active).
    void focusFirstItem();

    // The theme's look of a menu of labels (also the macro rows' menu).
    static QString themeSheet();

signals:
    void sigCloseMenuWidow();
    void sigProfileCreate();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileModifyName();

private:
    void retranslate();
    void applyTheme();
    QList<MenuItemLabel *> items() const;
    void choose(QObject *item);

    Ui::DProfileMenuToolWidget *ui;
};
