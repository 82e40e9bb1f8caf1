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
import os
import re
import sys
import time

import pyatspi

import outside_checks
from outside_checks import focus_now

PID = int(sys.argv[1])
LOG = sys.argv[2]
# Sanitizer builds and busy machines are slower: every wait grows by this factor.
SCALE = float(os.environ.get("ZEBLIN_WAIT_SCALE", "1"))
pyatspi.setTimeout(int(30000 * SCALE), int(60000 * SCALE))
TAB, SPACE, RETURN, ESCAPE, DOWN, UP, RIGHT = 0xff09, 0x20, 0xff0d, 0xff1b, 0xff54, 0xff52, 0xff53
failures = []
STARTED = time.monotonic()


def wait_for(what, condition, seconds=30):
    value = outside_checks.poll(condition, seconds * SCALE, 0.1)
    if value:
        return value
    failures.append("timed out waiting for " + what)
    return None


def spoken():
    """Every phrase Orca spoke so far."""
    with open(LOG, errors="replace") as log:
        return re.findall(r" - SPEECH OUTPUT: '(.*?)'\s*\{'established'", log.read())


class Stop:
    """What Orca speaks from here on, for one stop of the walk."""

    def __init__(self, name):
        self.name = name
        self.start = self.next = len(spoken())

    def heard(self, pattern, seconds=20):
        """Waits until Orca said, after what was heard before, phrases in a row that match the
        pattern (a regular expression over them joined by spaces)."""
        def found():
            phrases = spoken()[self.next:]
            for first in range(len(phrases)):
                for end in range(first + 1, len(phrases) + 1):
                    if re.search(pattern, " ".join(phrases[first:end])):
                        self.next += end
                        return True
            return False
        if not wait_for("%s: Orca to say %r" % (self.name, pattern), found, seconds):
            failures.append("%s: Orca said %s" % (self.name, spoken()[self.start:]))
            return False
        return True

    def nothing_layered(self):
        said = spoken()[self.start:]
        if any("layered pane" in p for p in said):
            failures.append("%s: a container is heard as a layered pane: %s" % (self.name, said))
        print("%s (%.0f s in): %s" % (self.name, time.monotonic() - STARTED, " | ".join(said)), file=sys.stderr)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def find(node, name, role=None, depth=0):
    """The showing object of that name (and role) in node."""
    if node is None or depth > 60:
        return None
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if child.name == name and (role is None or child.getRole() in role):
            return child
        inner = find(child, name, role, depth + 1)
        if inner is not None:
            return inner
    return None


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def has_focus(name, role=None):
    now = focus_now()
    return now is not None and now.name == name and (role is None or now.getRole() in role)


def tab_to(name, role=None, limit=12):
    """Tab until the control of that name has the focus."""
    for _ in range(limit):
        if has_focus(name, role):
            return True
        before = focus_now()
        key(TAB)
        wait_for("Tab to move on to %r" % name, lambda: focus_now() not in (None, before), 10)
    failures.append("Tab never reaches %r" % name)
    return False


def focus_on(window, name, role=None):
    """Puts the focus on that control as a screen reader moves it (the walk goes on by keys)."""
    node = wait_for(name, lambda: find(window, name, role))
    if node is None:
        return False
    node.queryComponent().grabFocus()
    return wait_for("the focus on %r" % name, lambda: has_focus(name, role), 10)


def shown_window(title):
    app = application()
    return next((w for w in app if w is not None and w.name == title
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None) if app else None


outside_checks.listen()
wait_for("Orca to start", lambda: "Screen reader on." in spoken(), 60)
main = wait_for("the main window", lambda: application()[0], 60)
wait_for("the keyboard picture", lambda: find(main, "Esc"), 90)

LIST, COMBO, CHECK, FIELD = (pyatspi.ROLE_LIST,), (pyatspi.ROLE_COMBO_BOX,), (pyatspi.ROLE_CHECK_BOX,), \
    (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)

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
        failures.append("rename field: Down never reaches Modify Name in the profile menu")
stop.nothing_layered()


def window_stop(name, opener, title, control, role, pattern):
    """Opens a window by Space on its button, Tabs to one of its controls, checks what Orca said
    of the window and of the control, closes it with Escape."""
    stop = Stop(name)
    if focus_on(main, opener):
        key(SPACE)
        window = wait_for("the window " + title, lambda: shown_window(title))
        stop.heard("^%s dialog" % re.escape(title))
        if window is not None and tab_to(control, role):
            stop.heard(pattern)
        key(ESCAPE)
        wait_for("the window %s to close" % title, lambda: shown_window(title) is None)
    stop.nothing_layered()


# The settings' language box, by its name, role and value; the macro editor's record button.
window_stop("settings", "Settings", "Settings", "English", COMBO, r"^Language combo box\. English")
window_stop("macro record", "Macro", "Macro Record", "Start record", None, r"^Start record push button")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("Orca speaks every stop with its name, role and value, the toast and the key taken")
