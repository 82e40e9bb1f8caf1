#pragma once
// The small menu of a macro row: "Export", "Delete" and "Modify Name" as menu entries drawn
// as labels (MenuItemLabel). A mouse release on one (any button), or Return, Space or its
// underlined letter, first asks the row to close the menu, then names the entry.

#include <QWidget>

class MenuItemLabel;

namespace Ui {
class macroMenuToolWidget;
}

class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);
    ~macroMenuToolWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The first entry takes the focus (given when the menu's window is active).
    void focusFirstItem();

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

private:
    QList<MenuItemLabel *> items() const;
    void choose(QObject *item);

    Ui::macroMenuToolWidget *ui;
};
