#pragma once
// One entry of the small pop-up menus made of labels (the profile menu, the macro rows' menu).
// It shows its text as a label does and is a menu item for the keyboard and screen readers:
// it takes the focus, Up and Down (Home, End) go to the entry above or below, Return, Enter
// and Space choose it, and the letter underlined in its text chooses it from any entry of
// the same menu (with or without Alt). Screen readers meet it as a menu item named by its text.

#include <QLabel>

class MenuItemLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MenuItemLabel(QWidget *parent = nullptr);

    // Gives each entry of one menu its own letter: the first letter of a word not taken by an
    // entry above it, else any letter not taken, else none. Called again after the texts change.
    static void assignMnemonics(const QList<MenuItemLabel *> &items);

    // The underlined character's place in the text, -1 for none.
    int mnemonicIndex() const { return m_mnemonic; }
    QChar mnemonic() const { return m_mnemonic >= 0 && m_mnemonic < text().size() ? text().at(m_mnemonic) : QChar(); }

    // Emits triggered(), as Return does.
    void trigger();

signals:
    void triggered();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The shown entries of this menu, top to bottom.
    QList<MenuItemLabel *> menuItems() const;

    int m_mnemonic = -1;
};
