"""What the checks that look at the running program from outside (atspi-check.py, orca-check.py)
share: the focus as the program tells it on the accessibility bus, and waiting for a condition."""
import time

import pyatspi
from gi.repository import GLib

focus_taken = []


def took_focus(event):
    if not event.detail1:
        return
    # A list that takes the focus passes it on to its chosen item, for a screen reader to say
    # which: the stop is still the list.
    try:
        passed_on = bool(focus_taken) and event.source.getRole() == pyatspi.ROLE_LIST_ITEM \
            and event.source.parent == focus_taken[-1]
    except Exception:
        passed_on = False
    if not passed_on:
        focus_taken.append(event.source)


def listen():
    """From here on, every object the program says took the focus is kept, the last one last."""
    pyatspi.Registry.registerEventListener(took_focus, "object:state-changed:focused")


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def focus_now():
    """What the program last told has the focus."""
    pump()
    return focus_taken[-1] if focus_taken else None


def poll(condition, seconds, pause):
    """The first true value of condition(), asked every pause seconds; None when the time is out.
    A condition that raises counts as not yet: objects come and go while the program runs."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:
            value = None
        if value:
            return value
        time.sleep(pause)
    return None
