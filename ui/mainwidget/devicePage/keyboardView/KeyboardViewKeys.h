#pragma once
// The key buttons of the keyboard view that shows the current keyboard, by key code and
// in layout order, and the view's key selection frame: where the pages beside the view
// find a key's button. The selection frame enters its buttons when it lays out a model.
//
// One instance (instance()), created on the GUI thread on first use and never destroyed;
// it owns none of the widgets.

#include <QList>
#include <QMap>

class keyboardButCustom;
class keySelectFrame;

class KeyboardViewKeys
{
public:
    static KeyboardViewKeys *instance()
    {
        static KeyboardViewKeys *keys = new KeyboardViewKeys;
        return keys;
    }

    void setKeyButtonMap(const QMap<int, keyboardButCustom *> &map) { m_mapKeyButton = map; }
    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_mapKeyButton; }
    void setKeyButtonList(const QList<keyboardButCustom *> &list) { m_listKeyButton = list; }
    QList<keyboardButCustom *> getKeyButtonList() const { return m_listKeyButton; }
    void setKeySelectFrame(keySelectFrame *frame) { m_pKeySelectFrame = frame; }
    keySelectFrame *getKeySelectFrame() const { return m_pKeySelectFrame; }

private:
    KeyboardViewKeys() = default;

    QMap<int, keyboardButCustom *> m_mapKeyButton;
    QList<keyboardButCustom *> m_listKeyButton;
    keySelectFrame *m_pKeySelectFrame = nullptr;
};
