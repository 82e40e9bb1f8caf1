"""What the walks of the screen-reader check share (orca-check.py and the walks it runs): the
program and Orca's debug file, waiting for what Orca says, finding controls and typing keys."""
import ctypes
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
# The main stops alone, without the walks of each area (a second run in another session's form).
MAIN_STOPS_ONLY = os.environ.get("ZEBLIN_ORCA_MAIN_STOPS_ONLY") == "1"
STARTED = time.monotonic()


def wait_for(what, condition, seconds=30):
    value = outside_checks.poll(condition, seconds * SCALE, 0.1)
    if value:
        return value
    failures.append("timed out waiting for " + what)
    return None


def spoken():
    """Every phrase Orca spoke so far (with its voice, or with a list of voices: a message)."""
    with open(LOG, errors="replace") as log:
        return re.findall(r" - SPEECH OUTPUT: '(.*?)'\s*\[?\{'established'", log.read())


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
    """The showing object of that name (and role) in node; the name may be a compiled pattern
    the whole name matches."""
    if node is None or depth > 60:
        return None
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        named = name.fullmatch(child.name or "") if isinstance(name, re.Pattern) else child.name == name
        if named and (role is None or child.getRole() in role):
            return child
        inner = find(child, name, role, depth + 1)
        if inner is not None:
            return inner
    return None


class _Display:
    """Keys typed on the X display with XTest, as a keyboard types them."""

    def __init__(self):
        x11, self.xtst = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11, self.display = x11, x11.XOpenDisplay(None)

    def key(self, keysym):
        code = self.x11.XKeysymToKeycode(self.display, keysym)
        for down in (1, 0):
            self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XFlush(self.display)


# In a Wayland session the accessibility registry types no keys (the compositor would): they
# are typed on the program's X display there.
_display = _Display() if os.environ.get("WAYLAND_DISPLAY") else None


def key(keysym):
    if _display:
        _display.key(keysym)
    else:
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
    """Puts the focus on that control as a screen reader moves it (the walk goes on by keys),
    asking again while it does not have it: a request that comes while the window is still taking
    the activation back from a window closed before is lost."""
    node = wait_for(name, lambda: find(window, name, role))
    if node is None:
        return False
    for _ in range(3):
        node.queryComponent().grabFocus()
        if outside_checks.poll(lambda: has_focus(name, role), 5 * SCALE, 0.1):
            return True
    failures.append("timed out waiting for the focus on %r" % name)
    return False


def shown_window(title):
    app = application()
    return next((w for w in app if w is not None and w.name == title
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None) if app else None


LIST, COMBO, CHECK, FIELD = (pyatspi.ROLE_LIST,), (pyatspi.ROLE_COMBO_BOX,), (pyatspi.ROLE_CHECK_BOX,), \
    (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
main = None


def start():
    """Waits for Orca and the program's main window with its keyboard picture; the walks use `main`."""
    global main
    outside_checks.listen()
    wait_for("Orca to start", lambda: "Screen reader on." in spoken(), 60)
    main = wait_for("the main window", lambda: application()[0], 60)
    if main is None:
        # Not on the accessibility bus (or nothing of it there): no stop can be heard.
        finish("")
    wait_for("the keyboard picture", lambda: find(main, "Esc"), 90)
    return main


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


def finish(success):
    """Prints what failed and ends the check."""
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print(success)
