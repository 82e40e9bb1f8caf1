"""The keyboards by ear: arrows in the page buttons reach Trigger Setting on the Hall-effect
keyboard; once the other keyboard is chosen, the device list says which on its focus, Shift+Tab
and the arrows reach Key Custom, Light Setting and Performance, and Down on Esc in the picture
goes to the key below it."""
import pyatspi

import orca_walk as w
from orca_walk import CHECK, DOWN, LIST, RIGHT, SPACE, UP, Stop, find, focus_now, focus_on, has_focus, key, wait_for

SHIFT_TAB, LEFT = 0xfe20, 0xff51  # ISO_Left_Tab, Left


def arrow(keysym, name, pattern, stop):
    before = focus_now()
    key(keysym)
    if w.wait_for("%s: the focus on %r" % (stop.name, name), lambda: focus_now() != before and has_focus(name), 10):
        stop.heard(pattern)


def walk():
    main = w.main
    stop = Stop("page buttons, Hall-effect keyboard")
    if focus_on(main, "Device List", LIST):
        stop.heard(r"Device List.*ZM68HE ZM68 Magnetic \(USB\)")
        # From the page shown (where Tab enters the group) the arrows choose on to Trigger
        # Setting, which stands right of Key Custom and left of the others.
        shown = next((n for n in ("Key Custom", "Light Setting", "Performance")
                      if find(main, n, CHECK) and find(main, n, CHECK).getState().contains(pyatspi.STATE_CHECKED)), None)
        if shown and focus_on(main, shown, CHECK):
            for _ in range(2):
                if not has_focus("Trigger Setting"):
                    before = focus_now()
                    key(RIGHT if shown == "Key Custom" else LEFT)
                    wait_for("an arrow in the page buttons", lambda: focus_now() != before, 10)
            if wait_for("the focus on Trigger Setting", lambda: has_focus("Trigger Setting"), 10):
                stop.heard(r"^Trigger Setting check box")
    stop.nothing_layered()

    # The other keyboard, chosen in the list: the list says which keyboard is chosen.
    stop = Stop("page buttons, other keyboard")
    if focus_on(main, "Device List", LIST):
        key(UP)
        stop.heard(r"ZK87 ZK87 RGB \(USB\)")
        wait_for("Trigger Setting to go", lambda: find(main, "Trigger Setting") is None)
        if focus_on(main, "Macro"):
            arrow(SHIFT_TAB, "Key Custom", r"^Key Custom check box", stop)
            arrow(RIGHT, "Light Setting", r"^Light Setting check box", stop)
            arrow(RIGHT, "Performance", r"^Performance check box", stop)
    stop.nothing_layered()

    stop = Stop("picture by arrows")
    if focus_on(main, "Esc"):
        stop.heard(r"^Esc push button")
        arrow(DOWN, "`", r"push button", stop)
    stop.nothing_layered()

    # Left as the main stops left it, for the walks after this one: the Hall-effect keyboard
    # chosen, its light page shown.
    if focus_on(main, "Device List", LIST):
        key(DOWN)
        wait_for("the Hall-effect keyboard again", lambda: find(main, "Trigger Setting", CHECK))
        if focus_on(main, "Light Setting", CHECK):
            key(SPACE)
            wait_for("the light page", lambda: find(main, "Light Setting", CHECK).getState().contains(pyatspi.STATE_CHECKED))
