"""Changes said as they happen: a combo box changed by arrow (the profile box, the settings'
language box, each back to its value after), the colour wheel's arrow and a swatch's Space on
the light page, a key's new function once it is stored."""
import re

import pyatspi

import orca_walk as w
import outside_checks
from orca_walk import (CHECK, COMBO, DOWN, ESCAPE, RETURN, RIGHT, SPACE, UP, Stop, find, focus_on, has_focus, key,
                       shown_window, tab_to, wait_for)

BUTTON = (pyatspi.ROLE_PUSH_BUTTON,)
LEFT = 0xff51


def arrow_in_box(stop, label, before):
    """Down on the focused box, once Orca told it, then Up back: each new value heard."""
    if not stop.heard(r"^%s combo box" % re.escape(label)):
        return
    key(DOWN)
    after = wait_for("Down to change the box", lambda: not has_focus(before, COMBO) and w.focus_now().name)
    if after:
        stop.heard("^%s$" % re.escape(after))
        key(UP)
        if wait_for("Up to put the box back", lambda: has_focus(before, COMBO)):
            stop.heard("^%s$" % re.escape(before))


def told_after(stop, name, role, key_name, keysym, pattern):
    """Orca's phrase for the key pressed on that control, once Orca told the control."""
    if focus_on(w.main, name, role) and stop.heard("^%s %s" % (re.escape(name), key_name)):
        key(keysym)
        stop.heard(pattern)


def arrow_to(name, role):
    """Onto a button of a group by its arrows, from a button of the group that takes the focus
    (the others may take none)."""
    node = wait_for(name, lambda: find(w.main, name, role))
    if node is None:
        return False
    group = [n for n in node.parent if n is not None and n.getRole() in role]
    names = [n.name for n in group]
    start = next((n for n in group if n.getState().contains(pyatspi.STATE_FOCUSABLE)), node)
    if not focus_on(node.parent, start.name, role):
        return False
    for keysym in (RIGHT, LEFT):
        for _ in group:
            if has_focus(name, role):
                return True
            before = w.focus_now()
            key(keysym)
            # (At the group's end the focus stays: then the other way.)
            if not outside_checks.poll(lambda: w.focus_now() != before and w.focus_now().name in names,
                                       5 * w.SCALE, 0.1):
                break
    w.failures.append("the arrows never reach %r" % name)
    return False


def walk():
    main = w.main
    # A second profile to go to, made with the profile menu's first item (Create).
    stop = Stop("profile box by arrow")
    if focus_on(main, "Profile menu"):
        key(SPACE)
        if wait_for("the profile menu", lambda: has_focus("Create")):
            key(RETURN)
            stop.heard(r"^notification Create profile successful")
    if focus_on(main, "Profile1", COMBO):
        arrow_in_box(stop, "Profile", "Profile1")
    stop.nothing_layered()

    # Esc (remapped before), picked again in the profile now current, put back to its default.
    stop = Stop("a key's new function")
    page = wait_for("the key page's button", lambda: find(main, "Key Custom", CHECK))
    if page is not None and not page.getState().contains(pyatspi.STATE_CHECKED) and focus_on(main, "Key Custom", CHECK):
        key(SPACE)
    told_after(stop, "Esc", None, "push button", SPACE, r"^selected$")
    if arrow_to("Default", CHECK):
        if not w.focus_now().getState().contains(pyatspi.STATE_CHECKED):
            key(SPACE)
        told_after(stop, "OK", BUTTON, "push button", SPACE, r"^notification \w[^:]*: Esc\b")
    stop.nothing_layered()

    stop = Stop("language box by arrow")
    if focus_on(main, "Settings"):
        key(SPACE)
        if wait_for("the settings", lambda: shown_window("Settings")) and tab_to("English", COMBO):
            arrow_in_box(stop, "Language", "English")
        key(ESCAPE)
        wait_for("the settings to close", lambda: shown_window("Settings") is None)
    stop.nothing_layered()

    stop = Stop("colour wheel and swatch")
    if focus_on(main, "Light Setting", CHECK):
        key(SPACE)
        told_after(stop, "Color wheel", None, "slider", RIGHT, r"^notification #[0-9A-F]{6}\b")
        told_after(stop, "Color 3", BUTTON, "push button", SPACE, r"^notification Top color: #[0-9A-F]{6}\b")
    stop.nothing_layered()
