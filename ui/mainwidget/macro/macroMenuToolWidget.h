#pragma once
// The small menu of a macro row: "Export", "Delete" and "Modify Name" as labels. A mouse
// release on one (any button) first asks the row to close the menu, then names the entry.

#include <QWidget>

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

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

private:
    Ui::macroMenuToolWidget *ui;
};
