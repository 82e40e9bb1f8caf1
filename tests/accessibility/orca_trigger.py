"""The trigger page of the Hall-effect keyboard by ear, and the DKS grid of the senior keys.

On the ZM68HE (the keyboard the main stops leave chosen): the Trigger Setting page, a key of
the picture picked by Space (heard selected), the travel bar heard with its travel in mm and
Up heard raising it by 0.1 mm; in the senior keys window (a record made first: it opens with
none) a key picked for the first slot heard taken, a Right in the DKS grid heard as the cell it
reaches (its key, its stage and what it holds) and a stage button heard with its travel. The
light page is chosen again at the end, as the main stops left it."""
import re

import pyatspi

import orca_walk as w
from orca_walk import CHECK, ESCAPE, RIGHT, SPACE, UP, Stop, find, focus_on, has_focus, key, shown_window, wait_for

LEFT = 0xff51
SPIN = (pyatspi.ROLE_SPIN_BUTTON,)
TABLE = (pyatspi.ROLE_TABLE,)


def travel(stop, pattern):
    """The travel in 0.1 mm of the first phrase heard from here on that matches the pattern (its
    group is the travel, "1.6")."""
    if not stop.heard(pattern):
        return None
    for phrase in reversed(w.spoken()[:stop.next]):
        found = re.search(pattern, phrase)
        if found:
            return round(float(found.group(1)) * 10)
    return None


def trigger_page(main):
    stop = Stop("trigger page")
    # The page buttons are a group: Left from the light page's button chooses the trigger page.
    if focus_on(main, "Light Setting", CHECK):
        key(LEFT)
        if wait_for("the focus on the trigger page's button", lambda: has_focus("Trigger Setting", CHECK)):
            stop.heard(r"^Trigger Setting check box")
        wait_for("the trigger page's travel bar", lambda: find(main, "Trigger", SPIN))
    # A key of the picture, picked by Space.
    if focus_on(main, "Q"):
        stop.heard(r"^Q push button")
        key(SPACE)
        stop.heard(r"^selected$")
    # The travel bar: its name, its travel with the unit, and Up raising it.
    if focus_on(main, "Trigger", SPIN):
        before = travel(stop, r"^Trigger (\d+\.\d) ?mm spin button")
        key(UP)
        after = travel(stop, r"^(\d+\.\d) ?mm$")
        if before is not None and after is not None and after != before + 1:
            w.failures.append("trigger page: Up took the travel from %d to %d tenths of a mm" % (before, after))
    stop.nothing_layered()


def dks_grid(main):
    stop = Stop("DKS grid")
    if focus_on(main, "Senior Keys"):
        key(SPACE)
        window = wait_for("the senior keys window", lambda: shown_window("Senior Keys"))
        if window is not None and focus_on(window, "Create"):
            key(SPACE)
        # A key of the picker picked for the record's first slot, said as the slot takes it.
        if window is not None and focus_on(window, "A", (pyatspi.ROLE_PUSH_BUTTON,)):
            key(SPACE)
            stop.heard(r"^notification Key 1: A")
        if window is not None and focus_on(window, "DKS actions", TABLE):
            key(RIGHT)
            stop.heard(r"^Key 1 A, Heavy Press \d+\.\d ?mm: (No action|Single action|Held)\.?$")
        stage = window and wait_for("a stage button", lambda: find(window, re.compile(r"Light Press \d+\.\dmm")))
        if stage is not None:
            stage.queryComponent().grabFocus()
            stop.heard(r"^Light Press \d+\.\d ?mm push button")
        key(ESCAPE)
        wait_for("the senior keys window to close", lambda: shown_window("Senior Keys") is None)
    # And Right from it the light page again.
    if focus_on(main, "Trigger Setting", CHECK):
        key(RIGHT)
        wait_for("the light page", lambda: find(main, "Light Setting", CHECK).getState().contains(pyatspi.STATE_CHECKED))
    stop.nothing_layered()


def walk():
    main = w.main
    trigger_page(main)
    dks_grid(main)
