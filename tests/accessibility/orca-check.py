#!/usr/bin/env python3
# What the screen reader of the desktop (Orca) says of the running program. Arguments: the
# program's process id and Orca's debug file, which Orca writes line by line (atspi-check.sh).
#
# The main stops are walked from the keyboard, each checked on what Orca spoke for it: the
# device list and the keyboard Down changes to, the profile box by its name, role and value, a
# toast (a key function chosen before a key), a key of the picture and that it is selected, the
# remap page's field armed by Space and the key typed then (B), said when taken, a key of the
# on-screen keyboard picked by Return, said too, the light page, the profile's rename field by
# its name, role and value, the settings' language box by its name, role and value, the macro
# editor's record button. Nothing is heard as a "layered
# pane" (a stack of pages is a mere container). Each phrase is waited for, as Orca speaks it.
import pyatspi

import orca_walk as w
from orca_walk import (CHECK, COMBO, DOWN, ESCAPE, FIELD, LIST, RETURN, RIGHT, SPACE, TAB, Stop, find,
                       focus_now, focus_on, has_focus, key, shown_window, tab_to, wait_for, window_stop)

main = w.start()

# The device list: Tab onto it from the window's buttons, Down to the other keyboard.
stop = Stop("device list")
if focus_on(main, "Device List", (pyatspi.ROLE_PUSH_BUTTON,)) and tab_to("Device List", LIST):
    stop.heard(r"^Device List\. List with 2 items")
    key(DOWN)
    stop.heard(r"ZM68HE ZM68 Magnetic \(USB\)")
stop.nothing_layered()

# The profile box, from the zoom button before it: its name, role and value.
stop = Stop("profile box")
if focus_on(main, "Zoom in") and tab_to("Profile1", COMBO):
    stop.heard(r"^Profile combo box\. Profile1")
stop.nothing_layered()

# A toast: a key function chosen before any key is.
stop = Stop("toast")
if focus_on(main, "Remap Key", CHECK):
    key(SPACE)
    stop.heard(r"^notification Please select one Key first")
stop.nothing_layered()

# A key of the picture, picked by Space.
stop = Stop("a key")
if focus_on(main, "Esc"):
    stop.heard(r"^Esc push button")
    key(SPACE)
    stop.heard(r"^selected$")
stop.nothing_layered()

# The remap page: its field armed by Space, then B typed and taken.
stop = Stop("remap key")
if focus_on(main, "Remap Key", CHECK):
    key(SPACE)
    wait_for("the remap page", lambda: find(main, "Remap Key", FIELD))
    if tab_to("Remap Key", FIELD):
        stop.heard(r"^Remap Key read only text")
        key(SPACE)
        stop.heard(r"^Virtual Keyboard dialog")
        key(0x62)  # b
        stop.heard(r"^notification B\.")
        # Once the key is up, the on-screen keyboard closes and the field has the focus again.
        wait_for("the on-screen keyboard to close", lambda: shown_window("Virtual Keyboard") is None, 20)
        wait_for("the focus back on the field", lambda: has_focus("Remap Key", FIELD), 20)
stop.nothing_layered()

# A key of the on-screen keyboard picked by Return: Down on the field opens it.
stop = Stop("on-screen pick")
if has_focus("Remap Key", FIELD):
    key(DOWN)
    # (Orca may not tell the Esc key again: it had the focus when the keyboard closed.)
    wait_for("the on-screen keyboard's Esc key", lambda: shown_window("Virtual Keyboard") and has_focus("Esc"), 20)
    key(RIGHT)
    stop.heard(r"^F1 push button")
    key(RETURN)
    stop.heard(r"^notification F1\.")
    key(ESCAPE)
    wait_for("the on-screen keyboard to close", lambda: shown_window("Virtual Keyboard") is None, 20)
stop.nothing_layered()

# The light page.
stop = Stop("light page")
if focus_on(main, "Light Setting", CHECK):
    stop.heard(r"^Light Setting check box")
    key(SPACE)
    wait_for("the light page", lambda: find(main, "Light Setting", CHECK).getState().contains(pyatspi.STATE_CHECKED))
    key(TAB)
    stop.heard(r"^(?!Light Setting).*(push button|slider|radio button|check box)")
stop.nothing_layered()

# The profile's rename field, from the profile menu: its name, role and value.
stop = Stop("rename field")
if focus_on(main, "Profile menu"):
    key(SPACE)
    wait_for("the profile menu", lambda: shown_window("Profile menu") and focus_now() is not None
             and focus_now().getRole() == pyatspi.ROLE_MENU_ITEM)
    for _ in range(10):
        if has_focus("Modify Name"):
            break
        before = focus_now()
        key(DOWN)
        wait_for("Down in the profile menu", lambda: focus_now() != before, 10)
    if has_focus("Modify Name"):
        key(RETURN)
        if wait_for("the rename field", lambda: has_focus("Profile name", FIELD)):
            stop.heard(r"^Profile name text\. Profile1")
        key(ESCAPE)
        wait_for("the focus back on the profile menu's button", lambda: has_focus("Profile menu"))
    else:
        w.failures.append("rename field: Down never reaches Modify Name in the profile menu")
stop.nothing_layered()


# The settings' language box, by its name, role and value; the macro editor's record button.
window_stop("settings", "Settings", "Settings", "English", COMBO, r"^Language combo box\. English")
window_stop("macro record", "Macro", "Macro Record", "Start record", None, r"^Start record push button")

# Further walks, each of its own area, in a module of its own with a walk(): orca_<area>.py.
WALKS = [
    "orca_changes",
    "orca_keyboard",
    "orca_trigger",
    "orca_macro",
]
for module in [] if w.MAIN_STOPS_ONLY else WALKS:
    __import__(module).walk()

w.finish("Orca speaks every stop with its name, role and value, the toast and the key taken")
