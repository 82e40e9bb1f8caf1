"""The focus as the program tells it on the accessibility bus, for the checks that look at the
running program from outside (atspi-check.py, orca-check.py)."""
import pyatspi
from gi.repository import GLib

focus_taken = []


def took_focus(event):
    if event.detail1:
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
