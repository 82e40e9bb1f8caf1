#pragma once
// The on-screen keyboard: a fixed 1000 x 245 widget with one key button per key of the
// layout's key tables (app/keys/KeyTables). It only shows them: the key names and
// virtual-key codes the program reads are the current keyboard's (KeyTables::current).
// In combination mode (1) clicked keys stay marked while marking is active, with at most
// two modifiers. From the keyboard the arrows move between the keys and Return or Space
// presses the key that has the focus, as long as it shows the focus frame.

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class KeyTables;
class QFrame;
class SoftKeyboardButCustom;

class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    enum Mode { RemapMode = 0, CombinationMode = 1 };

    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Builds the keys from the table of the model's layout (the US table for every model).
    void loadKeyboard(const QString &modelName);
    void setKeyboardMode(int mode) { m_nKeyboardMode = mode; }
    int keyboardMode() const { return m_nKeyboardMode; }
    void setCombinationActive(bool active) { m_bCombinationActive = active; }
    bool isCombinationActive() const { return m_bCombinationActive; }
    // Unmarks every marked key (and every key registered by unmarkKey).
    void clearSelection();
    // In combination mode with marking active: shows the key unmarked and registers it for
    // the next clearSelection.
    void unmarkKey(int keyDec);
    void applyTheme();
    // Gives the keyboard focus to the key moved to last (at first the first key).
    void focusKey(Qt::FocusReason reason);
    // The key the arrows move from.
    SoftKeyboardButCustom *currentKey() const;
    // The key nearest to from in the direction of an arrow key, or null.
    SoftKeyboardButCustom *neighbour(const SoftKeyboardButCustom *from, int arrowKey) const;

    SoftKeyboardButCustom *button(int keyDec) const { return m_buttons.value(keyDec); }
    int buttonCount() const { return m_buttons.size(); }
    QList<SoftKeyboardButCustom *> markedKeys() const { return m_listMarkedKeys; }

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Builds the keys of the layout's tables.
    void buildKeys(const KeyTables &tables);
    // Lets the keys take the focus from the arrows (not from Tab: the keyboard is one stop).
    void makeKeysNavigable();

    QFrame *m_pFrameBg = nullptr;
    int m_nKeyboardMode = -1;
    bool m_bCombinationActive = false;
    QMap<int, SoftKeyboardButCustom *> m_buttons;
    QList<SoftKeyboardButCustom *> m_listMarkedKeys;
    int m_nMarkedModifiers = 0;
    QString m_strTextColour;
    QString m_strSelectedColour;
    QString m_strBackgroundColour;
    int m_nLayoutId = 31;
    QPointer<SoftKeyboardButCustom> m_pCurrentKey;
};
