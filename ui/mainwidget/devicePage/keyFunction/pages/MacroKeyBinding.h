#pragma once
// What the macro binding page decides, without its widgets: the macros a key can play, the
// binding the key holds, and what a save binds, with the profile's copy of the macro.

#include "app/keyfunction/KeyFunctionStore.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class MacroKeyBinding
{
public:
    // value2 of a macro binding.
    enum PlayMode { PlayOnce = 1, PlayCount = 2, PlayToggle = 3, PlayWhileHeld = 4 };
    enum class Result { Ready, NoMacro, StoreFailed };
    // The record a save stores: value1, value2 and data of a macro binding.
    struct Binding
    {
        int count;
        PlayMode mode;
        int macroIndex;
    };
    struct Macro
    {
        int index;
        QString name;
    };
    static constexpr int MinCount = 1;
    static constexpr int MaxCount = 255;

    // Reads the macros of the macro file and the key's record; writes nothing.
    void load(const KeyFunctionStore &store, const QByteArray &macroXmlPath, int keyDec);

    // The macros in file order (empty when the file is missing or unreadable).
    const QVector<Macro> &macros() const { return m_macros; }
    // The list entry of the key's macro; -1 when the key binds none or one that is not
    // listed (the page then shows no macro chosen).
    int shownEntry() const;
    // The key's record binds a macro (listed or not).
    bool bindsMacro() const { return m_bound; }
    PlayMode playMode() const { return m_playMode; }
    // The stored count in "play multiple times", else 1.
    int playCount() const { return m_playCount; }
    // The bound macro's index; 0 until one is bound or picked. A stored index that is not
    // listed stays, so a save writes it back.
    int macroIndex() const { return m_macroIndex; }

    // The user picked list entry `entry`.
    void pickEntry(int entry);
    // Prepares a save of (count in mode 2, else 1; mode; macro) into `out`; the caller then
    // replaces the key's record. The profile's copy of the macro is made when no key of the
    // profile plays it before this save; it is never dropped here. NoMacro with an empty
    // list or without a macro picked or stored; StoreFailed when the copy could not be
    // written.
    Result prepareSave(PlayMode mode, int count, Binding *out);

    // The count a text of the count field stands for: 1..255, or 0 when the text is empty
    // or not yet such a number.
    static int countFrom(const QString &text);
    // A stored play mode; values outside 1..4 read as "play once".
    static PlayMode modeFrom(int value);

private:
    KeyFunctionStore m_store {nullptr, 1};
    QByteArray m_macroXmlPath;
    QVector<Macro> m_macros;
    PlayMode m_playMode = PlayOnce;
    int m_playCount = 1;
    int m_macroIndex = 0;
    bool m_bound = false;
};
