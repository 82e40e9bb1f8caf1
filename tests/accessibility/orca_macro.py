"""The macro editor by ear: a macro made, Space on "Start record" heard as the recording's
start (the button by its new name, the notice), a key typed and recorded, Space on the button
again heard as the end, the recorded events reached by Tab right after the list's own stop and
walked with Up and Down, each heard with its delay, one chosen by Space and heard selected;
Escape closes the editor with the focus back on its button."""
import pyatspi

import orca_walk
from orca_walk import DOWN, ESCAPE, SPACE, UP, Stop, has_focus, key, shown_window, tab_to, wait_for

TITLE = "Macro Record"


def recorded_rows(editor):
    """How many events of the key A the event list shows."""
    def count(node, depth):
        rows = 0
        for child in node:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name.startswith("A "):
                rows += 1
            elif depth < 30:
                rows += count(child, depth + 1)
        return rows
    return count(editor, 0)


def walk():
    stop = Stop("macro recording")
    if orca_walk.focus_on(orca_walk.main, "Macro"):
        key(SPACE)
        editor = wait_for("the macro editor", lambda: shown_window(TITLE))
        if editor is not None and tab_to("Create"):
            key(SPACE)
            stop.heard(r"notification Add macro successful")
            if tab_to("Start record", limit=20) and stop.heard(r"^Start record push button"):
                key(SPACE)
                stop.heard(r"^Stop record push button")
                stop.heard(r"notification Start record macro")
                key(0x61)  # a: its press and its release
                wait_for("the key recorded", lambda: recorded_rows(editor) >= 2, 20)
                key(SPACE)
                stop.heard(r"^Start record push button")
                stop.heard(r"notification Stop record macro")
                if tab_to("Event List", limit=8):
                    stop.heard(r"^Event List")
                    key(DOWN)
                    stop.heard(r"^A down push button\. delay in milliseconds 0")
                    key(DOWN)
                    stop.heard(r"^A up push button\. delay in milliseconds \d+")
                    key(UP)
                    stop.heard(r"^A down push button")
                    key(SPACE)
                    stop.heard(r"^selected$")
        key(ESCAPE)
        wait_for("the macro editor to close", lambda: shown_window(TITLE) is None)
        wait_for("the focus back on the Macro button", lambda: has_focus("Macro"), 10)
    stop.nothing_layered()
