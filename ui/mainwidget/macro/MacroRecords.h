#pragma once
// Macro events as the macro editor handles them: building a record from its texts, the
// marks that tie the down and the up of one press together, and the press count.

#include "app/HookEventTypes.h"
#include "sdk/ZeblinSdkXml.h"

#include <QMap>
#include <QString>

#include <vector>

namespace MacroRecords {

// Mouse messages of the three buttons; the up is always the down plus one.
enum MouseCode : int {
    LeftDown = MouseHookMessage::LeftButtonDown,
    LeftUp = MouseHookMessage::LeftButtonUp,
    RightDown = MouseHookMessage::RightButtonDown,
    RightUp = MouseHookMessage::RightButtonUp,
    CenterDown = MouseHookMessage::MiddleButtonDown,
    CenterUp = MouseHookMessage::MiddleButtonUp,
};

// The most events and presses one macro may hold in the editor.
constexpr int maxEvents = 40;
constexpr int maxPresses = 20;

// A record of these texts, each cut to its field (codeName as UTF-8, the rest Latin-1).
MacroEventItem makeEvent(const QString &mark, const QString &delay, const QString &type,
                         const QString &keyCode, const QString &codeName, const QString &operateExplain);

// The largest mark of the events plus 1 (a mark is read as C atoi reads it; no events: 0).
int nextMark(const std::vector<MacroEventItem> &events);

// The number of "down" events.
int pressCount(const std::vector<MacroEventItem> &events);

// The longest delay an event holds, in milliseconds.
constexpr int maxDelay = 65535;
// A measured or typed delay held to 0..maxDelay.
int clampDelay(qint64 ms);

// The mouse button of a hook message: its name and whether it is a press; false for any
// other message (double clicks, wheel, extra buttons).
bool mouseButtonOf(int message, QString *codeName, bool *down);
// The message of a button (named by codeName) for a half: 0 the down, 1 the up; -1 for
// another name.
int mouseCodeOf(const QString &codeName, int half);

// The open presses of a recording: the press key of a down (its key code, or for a mouse
// button the down's message) maps to the down's mark until its up arrives.
class OpenPresses
{
public:
    // The press key of an event: the key code of a key; a mouse up counts as its down.
    static int pressKey(bool mouse, int code, bool down) { return mouse && !down ? code - 1 : code; }

    void clear() { m_marks.clear(); }
    void down(int pressKey, int mark) { m_marks.insert(pressKey, mark); }
    // The mark of the open down and closes it; -1 when no down is open for the key.
    int up(int pressKey) { return m_marks.contains(pressKey) ? m_marks.take(pressKey) : -1; }
    bool isEmpty() const { return m_marks.isEmpty(); }
    QList<int> marks() const { return m_marks.values(); }

private:
    QMap<int, int> m_marks;
};

} // namespace MacroRecords
