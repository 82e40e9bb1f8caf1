#pragma once
// One macro in the macro editor's list: shows the name, reports presses, opens the row's
// menu (export, delete, rename) and renames the macro in place through the store. Export
// and delete are handed to the dialog.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "DDataManager.h"
#include "widgets/ArrowWidget.h"

namespace Ui {
class DMacroListItem;
class DMacroListItemRename;
}

class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    // Where a row's style rules come from: the row itself, or the list it sits in, which
    // sets listStyleSheet() once on the rows' parent (a sheet per row is parsed per row).
    // A row of its own has its rename form from the start; a list's rows, which may be
    // hundreds, make theirs when they are first renamed.
    enum class Sheet { Own, FromList };
    explicit DMacroListItem(QWidget *parent = nullptr, Sheet sheet = Sheet::Own);
    // The rules of every row in the current theme.
    static QString listStyleSheet();
    ~DMacroListItem() override;

    // Copies the macro file path (local 8-bit, at most 255 bytes).
    void setXmlPath(const char *path);
    void setIndexAndName(const QString &index, const QString &name);
    // Back to showing the name: leaves a rename without saving it and closes the row's menu.
    void showName();
    // Selected rows keep their selected background; others show the hover background.
    void setSelected(bool selected);
    bool isSelected() const;

    // "-1" and "" until setIndexAndName; the name follows a successful rename.
    QString getMacroIndex() const { return m_strMacroIndex; }
    QString getMacroName() const { return m_strMacroName; }
    // The button that opens the row's menu.
    QWidget *menuButton() const;
    // The pop-up of the latest menu opening, if any.
    ArrowWidget *currentPopup() const { return m_pPopup; }

signals:
    void sigMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    void sigExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void sigDeleteMacro(QString strMacroIndex, QString strMacroName);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Space, Return or Enter on the focused row selects its macro, as a press does.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();
    void on_pushButton_MacroOperate_clicked();
    void onSaveClicked();
    void onCancelClicked();

private:
    void enterEditMode();
    // After the menu: the focus back on its button, in the row's window.
    void returnFocusFromMenu();
    // Back to the name; the focus the rename form held goes to the menu button.
    void leaveRenameForm();
    // The picture buttons are named for a screen reader; the row and its menu button by its
    // macro.
    void nameControls();
    // The rename form, made on first use.
    Ui::DMacroListItemRename *renameForm();

    Ui::DMacroListItem *ui;
    Ui::DMacroListItemRename *m_pRename = nullptr;
    QWidget *m_pRenamePage = nullptr;
    QString m_strMacroIndex = QStringLiteral("-1");
    QString m_strMacroName;
    char m_szXmlPath[DDataManager::PathBufferSize] = {};
    QPointer<ArrowWidget> m_pPopup;
    bool m_bSelected = false;
};
