#pragma once
// Entry of a key combination, one key at a time: one or two modifiers, then one ordinary
// key. Stored as "mask,key": the modifier bits (224 left Ctrl 1, 225 left Shift 2, 226 left
// Alt 4, 227 left Win 8, 228 right Ctrl 16, 229 right Shift 32, 230 right Alt 64, 231 right
// Win 128) and the ordinary key's code.

#include <QMap>
#include <QString>
#include <QStringList>

class KeyCombination
{
public:
    // What a key did to the entry.
    enum Step {
        Ignored,        // an ordinary key without a modifier before it: the marks go
        ModifierAdded,  // a first or second modifier (also one chosen again)
        ModifierDropped,// a third modifier: its mark goes
        Completed,      // the ordinary key: the combination is ready to store
        Abandoned,      // an ordinary key without a name: the entry ends unsaved (after two
                        // modifiers its mark goes)
    };

    // The modifier bit of a key code; 0 for any other key.
    static int modifierBit(int keyDec);
    static QString modifierToken(int bit);
    // The field text of a stored combination: the modifiers in bit order, then the key's
    // name (when keyNames holds it), joined by "+". Only the low eight bits of the mask count.
    static QString textOf(int mask, int keyDec, const QMap<int, QString> &keyNames);
    // Reads stored data "mask,key"; data without a comma is the mask alone (key 0).
    static void parse(const QString &data, int *mask, int *keyDec);

    void setKeyNames(const QMap<int, QString> &keyNames) { m_keyNames = keyNames; }
    // Empties tokens, mask and key (a load or a store switch); an entry under way goes on
    // as a new one.
    void clear();
    Step addKey(int keyDec);

    // The tokens entered, joined by "+" (after Completed: the whole combination).
    QString text() const { return m_shown; }
    int mask() const { return m_mask; }
    int tokenCount() const { return m_tokenCount; }
    int keyDec() const { return m_keyDec; }
    // The data to store; empty unless both a modifier and a key were chosen.
    QString data() const;
    // After a store: mask and key are cleared.
    void stored();

private:
    void appendToken(const QString &token);

    QMap<int, QString> m_keyNames;
    bool m_started = false;
    QStringList m_tokens;
    int m_tokenCount = 0;
    int m_mask = 0;
    int m_keyDec = 0;
    QString m_shown;  // the tokens as last shown (they are emptied on completion)
};
