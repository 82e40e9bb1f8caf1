#!/usr/bin/env python3
# What a screen reader sees of the running program. Arguments: its process id, the language
# it runs in (English or Arabic) and the part to check.
#
# Part "overview", with several keyboards: what a screen reader sees of the running program:
# no control a user can reach without a name on the main window's pages, in the settings,
# the update window, the macro editor and the advanced-key editor, nor in the tray menu;
# each of those windows takes the focus when it opens, and Escape closes the update window
# right after a manual check; Tab goes only through shown controls, never stays on one, and
# reaches the title bar's buttons; the device list is a list whose selected item follows Up and
# Down, which change the keyboard; a toast is announced as a notification; every slider, the colour wheel,
# the swatches, the direction choices, the travel bar and the DKS grid take the keyboard
# focus and show a value where they have one; the toast's text is told before it shows.
#
# Part "pages", with one keyboard: every page of the main window (each tab, each light mode,
# each key-function page) and every window it opens (settings, update window, macro editor,
# advanced-key editor): no shown control without a name; every slider, wheel, grid, swatch and
# direction choice takes the focus and changes from the keyboard; Tab from the first control
# goes through every control that takes the focus and comes back to it, never stuck; after
# every key the focus frame is drawn around the control that has the focus. Each light mode
# and each key-function page is chosen from the keyboard and checked in the part of the page
# it changes, where it shows other controls than the modes and pages before it. Every Tab stop
# and every window that takes the activation has a name; every combo box is labelled as well as
# valued (its name is its value); the main window is a frame named by its title; the key picked
# from the keyboard is selected, and told so; the light page's Tab goes in reading order.
#
# Part "dialogs", with the Hall-effect keyboard: each window the main window opens (the
# settings in both sections, the update window they open, the macro editor with a macro, its
# recorded events and its row's menu, the advanced-key editor with a record of each kind) is
# opened from the keyboard (Tab to its button, Space), shows its title as the window's title,
# passes the checks of part "pages", and closes with Escape, the focus back on its button.
import contextlib
import ctypes
import functools
import os
import xml.etree.ElementTree as ElementTree
import re
import signal
import struct
import subprocess
import sys
import time
import zlib

import pyatspi
from gi.repository import Gio, GLib

import outside_checks
from outside_checks import focus_now

PID = int(sys.argv[1])
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "English"
PART = sys.argv[3] if len(sys.argv) > 3 else "overview"
# Sanitizer builds and busy machines are slower: every wait grows by this factor.
SCALE = float(os.environ.get("ZEBLIN_WAIT_SCALE", "1"))
# A call to the program gives up within a second by default: on a busy machine the program may take
# longer to answer one, and the walk would stop on an error. Wait as long as a person would.
pyatspi.setTimeout(int(30000 * SCALE), int(60000 * SCALE))
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST_ITEM,
}
failures = []

# Each property of each object is a call to the program over the bus, which on a busy machine
# waits its turn. A check that reads many objects with no key sent meanwhile (the names, the Tab
# stops, a button's group) takes one look: inside `with one_look():` each property of an object
# is asked once and kept until the look ends. Outside a look every read asks the program, so a
# wait for a change sees it; a wait or a key inside a look is refused.
_look = None


@contextlib.contextmanager
def one_look():
    global _look
    if _look is not None:
        yield
        return
    _look = {}
    try:
        yield
    finally:
        _look = None


def in_one_look(check):
    """The check (which sends no key and waits for nothing) runs in one look."""
    @functools.wraps(check)
    def looking(*args, **kwargs):
        with one_look():
            return check(*args, **kwargs)
    return looking


def _kept(read, kind):
    def kept(node, *args):
        if _look is None:
            return read(node, *args)
        key = (kind, node) + args
        if key not in _look:
            _look[key] = read(node, *args)
        return _look[key]
    return kept


def _children(node):
    # (One call for the count, not one for each child as well.)
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def _not_in_a_look(what):
    if _look is not None:
        raise RuntimeError(what + " inside a look, which sees no change")


_Accessible = pyatspi.Accessible
_children = _kept(_children, "children")
_Accessible.__iter__ = lambda node: iter(_children(node))
_Accessible.__len__ = lambda node: len(_children(node))
_Accessible.__getitem__ = lambda node, i: _children(node)[i]
_Accessible.getRole = _kept(_Accessible.get_role, "role")
_Accessible.getState = _kept(_Accessible.get_state_set, "states")
_Accessible.name = property(fget=_kept(_Accessible.get_name, "name"))
_Accessible.parent = property(fget=_kept(_Accessible.get_parent, "parent"))
_asked_extents = pyatspi.Component.getExtents
_extents = _kept(lambda obj, coords: _asked_extents(pyatspi.Component(obj), coords), "extents")
pyatspi.Component.getExtents = lambda component, coords: _extents(component.obj, coords)


def load_translations():
    """The program's texts in the language of the run, from its translation file."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations", LANGUAGE + ".ts")
    texts = {}
    for context in ElementTree.parse(path).getroot():
        for message in context.iter("message"):
            source, translation = message.findtext("source"), message.findtext("translation")
            if source and translation and (source not in texts or context.findtext("name") == "QObject"):
                texts[source] = translation
    return texts


TEXTS = load_translations()


def tr(text):
    return TEXTS.get(text, text)


def wait_for(what, condition, seconds=60):
    _not_in_a_look("a wait")
    value = outside_checks.poll(condition, seconds * SCALE, 0.2)
    if value:
        return value
    sys.exit("\n".join(failures + ["timed out waiting for " + what]))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def shown(node):
    if not showing(node):
        return False
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.width > 0 and box.height > 0


def walk(node, into=None, depth=0):
    """node and everything below it; where into is given, only below the objects it holds for."""
    if node is None or depth > 80:
        return
    yield node
    try:
        if depth and into is not None and not into(node):
            return
        children = list(node)
    except Exception:  # a busy program may not answer in time; the caller asks again
        return
    for child in children:
        yield from walk(child, into, depth + 1)


def walk_showing(node):
    """Like walk, without going into what is not showing (nothing in there is shown)."""
    return walk(node, showing)


def describe(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return "%s at %d,%d %dx%d" % (node.getRoleName(), box.x, box.y, box.width, box.height)


def windows():
    app = application()
    return [w for w in app if w is not None and shown(w)] if app else []


@in_one_look
def unnamed(window, where):
    for node in walk_showing(window):
        try:
            # (A combo box's name is its value: its label says what it is.)
            if node.getRole() == pyatspi.ROLE_COMBO_BOX:
                combo_heard(node, where)
            elif node.getRole() in CONTROLS and shown(node) and \
                    node.getState().contains(pyatspi.STATE_ENABLED) and not node.name.strip():
                failures.append("%s: unnamed %s" % (where, describe(node)))
        except Exception:
            pass


combos_told = set()


def heard_name(node):
    """What a screen reader says a control is: its name; for a combo box, whose name is its
    value (its current text) on this desktop, the names of the labels it is labelled by."""
    if node.getRole() != pyatspi.ROLE_COMBO_BOX:
        return node.name.strip()
    labels = [relation.getTarget(i) for relation in node.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    return " ".join(n.name.strip() for n in labels if n is not None and n.name.strip())


def combo_heard(node, where):
    """A combo box is heard by what it is and by its value. Each one's label and value are
    told once."""
    if not shown(node) or not node.getState().contains(pyatspi.STATE_ENABLED):
        return
    label = heard_name(node)
    if not label:
        failures.append("%s: combo box %s %r is heard by its value alone (no label)" % (where, describe(node), node.name))
    elif (label, node.name) not in combos_told:
        combos_told.add((label, node.name))
        print("%s: combo box %r, value %r" % (where, label, node.name), file=sys.stderr)


def main_window_frame(main):
    """The main window is an application's frame, named by its title."""
    if main.getRole() != pyatspi.ROLE_FRAME or not main.name.strip():
        failures.append("main window: %s %r, not a frame named by its title" % (main.getRoleName(), main.name))
    else:
        print("main window: frame %r" % main.name, file=sys.stderr)


# The painted and picture controls a mouse changes: sliders (the colour wheel and the travel
# bar among them), the DKS grid, the swatches ("Color 1" to "Color 20") and the direction
# choices.
DIRECTIONS = {"Left", "Right", "Up", "Down", "Gather", "Spread", "Clockwise", "Anticlockwise"}
# The controls with a value keys step (a spin box is a slider that says its value with a unit).
VALUED = (pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TABLE)


@in_one_look
def mouse_only(window, where):
    for node in walk_showing(window):
        try:
            role = node.getRole()
            named_button = role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) and \
                (re.fullmatch(r"Color \d+", node.name) or node.name in DIRECTIONS)
            if not (role in VALUED or named_button) or not shown(node):
                continue
            states = node.getState()
            if not states.contains(pyatspi.STATE_ENABLED):
                continue
            if not states.contains(pyatspi.STATE_FOCUSABLE):
                failures.append("%s: %s %r takes no focus" % (where, describe(node), node.name))
            if not node.name.strip():
                failures.append("%s: unnamed %s" % (where, describe(node)))
            if role in VALUED:
                try:
                    node.queryValue().currentValue
                except NotImplementedError:
                    failures.append("%s: %s %r has no value" % (where, describe(node), node.name))
        except Exception:
            pass


@in_one_look
def find(window, name, roles=CONTROLS):
    for node in walk_showing(window):
        try:
            if node.name == name and node.getRole() in roles and shown(node):
                return node
        except Exception:
            pass
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


@in_one_look
def focused(within=None):
    """The object with the focus in that window, or anywhere in the program."""
    for node in walk_showing(within or application()):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            pass
    return None


def activate(title):
    """Gives the window of that title the keyboard (there is no window manager to do it)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = [(int(m.group(2)) * int(m.group(3)), int(m.group(1), 16))
             for m in re.finditer(r'(0x[0-9a-f]+) "%s": \(.*?\)\s+(\d+)x(\d+)\+' % re.escape(title), tree)]
    if not found:
        failures.append("no X window named " + title)
        return
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = x11.XOpenDisplay(None)
    x11.XSetInputFocus(ctypes.c_void_p(display), ctypes.c_ulong(max(found)[1]), 2, 0)
    x11.XCloseDisplay(ctypes.c_void_p(display))


def key(keysym):
    _not_in_a_look("a key")
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.15)


TAB, UP, DOWN, ESCAPE = 0xff09, 0xff52, 0xff54, 0xff1b

heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.getRole(), event.source.name, event.detail1))
    except Exception:  # the source went meanwhile
        pass


def listening(seconds, condition):
    """Runs the event loop until condition() holds or the time is out. The condition is asked
    again as soon as the program tells something (the focus moved) and at least every 50 ms."""
    _not_in_a_look("a wait")
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds * SCALE
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if condition():
            return True
        wake = GLib.Timeout(max(1, int(min(0.05, end - time.monotonic()) * 1000)))
        wake.set_callback(lambda *_: False)
        wake.attach(context)
        context.iteration(True)
        wake.destroy()
    return False


# --- Part "pages" ---------------------------------------------------------------------------

LEFT, RIGHT, SPACE, PAGE_UP, PAGE_DOWN = 0xff51, 0xff53, 0x20, 0xff55, 0xff56


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Reads pixels of the display, as drawn."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.display = self.x11.XOpenDisplay(None)
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.x11.XDisplayWidth.argtypes = self.x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.width = self.x11.XDisplayWidth(self.display, 0)
        self.height = self.x11.XDisplayHeight(self.display, 0)

    def grab(self, x, y, width, height):
        """The pixels of that rectangle: a function of the screen's x and y giving (r, g, b),
        or None outside it."""
        image = self.x11.XGetImage(self.display, self.root, x, y, width, height, 0xffffffff, 2)  # ZPixmap
        if not image:
            return None
        try:
            im = image.contents
            if im.bits_per_pixel != 32:
                sys.exit("the display is not 32 bits a pixel")
            data, line = ctypes.string_at(im.data, im.bytes_per_line * height), im.bytes_per_line
        finally:
            self.x11.XDestroyImage(image)

        def pixel(px, py):
            if not (x <= px < x + width and y <= py < y + height):
                return None
            at = (py - y) * line + 4 * (px - x)
            return data[at + 2], data[at + 1], data[at]
        return pixel


SCREEN = None


def save_shot(node, name):
    """Where ZEBLIN_SHOT_DIR is set, the control and what stands around it as a PNG, to look at."""
    folder = os.environ.get("ZEBLIN_SHOT_DIR")
    if not folder:
        return
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x0, y0 = max(box.x - 20, 0), max(box.y - 20, 0)
    x1, y1 = min(box.x + box.width + 20, SCREEN.width), min(box.y + box.height + 20, SCREEN.height)
    pixel = SCREEN.grab(x0, y0, x1 - x0, y1 - y0)
    raw = b"".join(b"\0" + bytes(c for x in range(x0, x1) for c in pixel(x, y)) for y in range(y0, y1))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", x1 - x0, y1 - y0, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, re.sub(r"[^\w.-]+", "_", name) + ".png"), "wb") as out:
        out.write(png)


def framed_box(box):
    """The colour of the focus frame drawn along the edges of that box (two lines of one colour,
    a line of black or white inside them), or None. The box a screen reader is told may be a
    pixel or two off the control's own, and a check box's is only its box and text while the
    frame goes round the whole control; a key of an odd shape (the tall Enter) shows the frame
    only where the key is; sides cut off by the screen are not looked at."""
    # (A check box stretched by its layout is far wider than its box and text.)
    slack, wider, across = 2, 48, SCREEN.width
    x0, y0 = max(box.x - across, 0), max(box.y - wider, 0)
    x1, y1 = min(box.x + box.width + across, SCREEN.width), min(box.y + box.height + wider, SCREEN.height)
    if x1 - x0 < 6 or y1 - y0 < 6:
        return None
    pixel = SCREEN.grab(x0, y0, x1 - x0, y1 - y0)
    if pixel is None:
        return None
    if min(box.width, box.height) < 8:
        # A thin zone of the side-light strip has no room for three lines a side: its edge
        # shows the frame's colour, as seen on the other controls.
        edge = [pixel(x, y) for x in range(box.x, box.x + box.width) for y in (box.y, box.y + box.height - 1)]
        edge = [c for c in edge if c is not None]
        return next((c for c in ring_colours if edge.count(c) >= 0.8 * len(edge)), None) if edge else None
    # Each side: its lines from the edge inwards, at each offset the box may be off by.
    sides = []
    along_x = range(box.x + 3, box.x + box.width - 3)
    along_y = range(box.y + 3, box.y + box.height - 3)
    # (shift > 0 goes out of the box.)
    if box.x - slack >= 0:
        sides.append((across, lambda shift, depth: [pixel(box.x - shift + depth, y) for y in along_y]))
    if box.x + box.width + slack <= SCREEN.width:
        sides.append((across, lambda shift, depth: [pixel(box.x + box.width - 1 + shift - depth, y) for y in along_y]))
    if box.y - slack >= 0:
        sides.append((wider, lambda shift, depth: [pixel(x, box.y - shift + depth) for x in along_x]))
    if box.y + box.height + slack <= SCREEN.height:
        sides.append((wider, lambda shift, depth: [pixel(x, box.y + box.height - 1 + shift - depth) for x in along_x]))
    if not sides:
        return None
    rings = set()
    for reach, side in sides:
        found = None
        for shift in range(-slack, reach + 1):
            outer, next_line, inner = side(shift, 0), side(shift, 1), side(shift, 2)
            pairs = [(o, i) for o, n, i in zip(outer, next_line, inner)
                     if o is not None and o == n and i in ((0, 0, 0), (255, 255, 255)) and i != o]
            if not outer or outer[0] is None and outer[-1] is None:
                break
            if outer and len(pairs) >= 0.5 * len(outer):
                found = max(set(o for o, _ in pairs), key=[o for o, _ in pairs].count)
                break
        if found is None:
            return None
        rings.add(found)
    return rings.pop() if len(rings) == 1 else None


# What takes the focus for a row of a list or a cell of a table is framed on its view.
ITEMS = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM}
# What Tab goes to.
TAB_STOPS = CONTROLS | {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE}

def frame_drawn(where):
    """Waits for the frame around the control that has the focus (a group may hand the focus on
    first): that control, or None when no frame is drawn."""
    framed = []

    def drawn():
        current = focus_now()
        target = current.parent if current.getRole() in ITEMS else current
        ring = framed_box(target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        if ring:
            ring_colours.add(ring)
            framed.append(current)
        return ring
    if not listening(10, drawn):
        current = focus_now()
        failures.append("%s: no focus frame drawn on %s %r" % (where, describe(current), current.name))
        save_shot(current, "%s-%s" % (where, current.name))
        return current
    return framed[-1]


@in_one_look
def tab_stops(window):
    """Every shown and enabled control of the window that takes the focus."""
    stops = []
    for node in walk_shown(window):
        try:
            states = node.getState()
            if node.getRole() in TAB_STOPS and shown(node) and states.contains(pyatspi.STATE_ENABLED) \
                    and states.contains(pyatspi.STATE_FOCUSABLE):
                stops.append(node)
        except Exception:
            pass
    return stops


def walk_shown(node):
    """Like walk, without going into what is not showing (nor into what has no size: a popup's
    list not open)."""
    return walk(node, shown)


def checked(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_CHECKED) or states.contains(pyatspi.STATE_PRESSED)


@in_one_look
def reached_otherwise(node, seen):
    """An item of a list reached by Tab, or a button of a group whose chosen one Tab reached (the
    arrows go to the others)."""
    if node.getRole() in ITEMS:
        return node.parent in seen
    # A strip of numbered zones is one stop, walked by the arrows inside.
    numbered = re.sub(r"\d+", "#", node.name)
    if numbered != node.name and node.parent is not None and any(
            s in seen and re.sub(r"\d+", "#", s.name) == numbered for s in list(node.parent)):
        return True
    if node.getRole() not in (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON,
                               pyatspi.ROLE_PUSH_BUTTON):
        return False
    # The group's buttons stand side by side, some in a box of their own.
    group = [node.parent, node.parent.parent] if node.parent is not None else []
    if any(s in seen and s.getRole() == node.getRole() and checked(s)
           for box in group if box is not None for s in walk(box)):
        return True
    # Of radio buttons none of which is chosen Tab reaches one, the arrows the others.
    if node.getRole() == pyatspi.ROLE_RADIO_BUTTON and node.parent is not None:
        radios = [s for s in walk(node.parent) if s.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        if not any(checked(s) for s in radios) and any(s in seen for s in radios):
            return True
    # Or each in a box with its caption under it: then the chosen one is one of the same
    # size beside it (a check box next to them is no member of their group).
    above = group[-1].parent if group and group[-1] is not None else None
    if above is None:
        return False
    size = extent_size(node)
    return any(s in seen and s.getRole() == node.getRole() and checked(s) and extent_size(s) == size
               for s in walk(above))


def extent_size(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.width, box.height


ring_colours = set()


def tab_round(window, where):
    """Tab from the first control all the way round: every control that takes the focus is
    reached, nothing hidden is, Tab never stays on a control, the frame is drawn each time,
    each stop has a name. The stops in the order Tab reached them (None when it stopped)."""
    started = time.monotonic()
    stops = tab_stops(window)
    if not stops:
        failures.append(where + ": nothing takes the focus")
        return
    first = stops[0]
    activate_window(window)
    first.queryComponent().grabFocus()
    if not listening(15, lambda: focus_now() == first):
        failures.append("%s: the first control %s %r takes no focus" % (where, describe(first), first.name))
        return
    # The frame shows after a key: the first Tab goes from the first control to the next.
    stop_named(first, where)
    seen = [first]
    for _ in range(3 * len(stops) + 10):
        if not tab_once(where):
            return
        node = frame_drawn(where)
        if node == first:
            break
        stop_named(node, where)
        if node in seen:
            failures.append("%s: Tab goes round without the first control, again at %s %r" % (
                where, describe(node), node.name))
            return
        if not shown(node):
            failures.append("%s: Tab reaches a hidden %s %r" % (where, describe(node), node.name))
        seen.append(node)
    else:
        failures.append("%s: Tab never comes back to the first control %r" % (where, first.name))
    with one_look():
        for node in stops:
            if node not in seen and not reached_otherwise(node, seen):
                failures.append("%s: Tab never reaches %s %r" % (where, describe(node), node.name))
    print("%s: %d Tab stops in %.1f s" % (where, len(seen), time.monotonic() - started), file=sys.stderr)
    return seen


def stop_named(node, where):
    """Any Tab stop, whatever its role, has a name: a screen reader says nothing on one without."""
    if not heard_name(node):
        failures.append("%s: Tab stops on an unnamed %s" % (where, describe(node)))


def tab_once(where):
    """One Tab: false, with the fault, when the focus stays where it was."""
    before = focus_now()
    key_now(TAB)
    if not listening(10, lambda: focus_now() != before):
        failures.append("%s: Tab stays on %s %r" % (where, describe(before), before.name))
        return False
    return True


def key_now(keysym):
    _not_in_a_look("a key")
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def activate_window(window):
    if window.name:
        activate(window.name)


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def keyboard_changes(window, where, done=None):
    """Every slider, wheel, bar and grid takes the focus, shows a value and changes it by a key;
    every direction choice and swatch takes the focus and is chosen by Space. Where done is
    given, a control it holds (by page, role and name) was checked before and is left out;
    each one checked is added."""
    directions = {tr(d) for d in DIRECTIONS}
    swatches = re.compile("^" + re.escape(tr("Color %1")).replace("%1", r"\d+") + "$")
    tried = set()
    # The window is read once for its controls and colour fields; a control a key shows (or
    # enables) meanwhile is found by the next reading, until a reading finds none not tried
    # (a control made anew in its place counts as tried).
    while True:
        controls, fields = settable_controls(window, directions, swatches)
        controls = [c for c in controls if c[0] not in tried and c[3] not in tried]
        if not controls:
            return
        for node, role, valued, seen_as in controls:
            tried.update((node, seen_as))
            try:
                # (As it stands now: an earlier key may have hidden or disabled it.)
                states = node.getState()
                if not shown(node) or not states.contains(pyatspi.STATE_ENABLED):
                    continue
                if done is not None:
                    if control_key(node) in done:
                        continue
                    done.add(control_key(node))
            except Exception:
                continue
            set_by_keys(window, "%s: %s %r" % (where, describe(node), node.name), node, role, states, valued,
                        swatches, fields)


def settable_controls(window, directions, swatches):
    """In one reading of the window: its shown and enabled controls that keys set, as (node,
    role, whether it has a value, its role, name and place), and its text fields (where a swatch
    shows its colour)."""
    controls, fields = [], []
    with one_look():
        for node in walk_shown(window):
            try:
                role = node.getRole()
                if role == pyatspi.ROLE_TEXT:
                    fields.append(node)
                valued = role in VALUED
                if not valued and role not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                                               pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON):
                    continue
                states = node.getState()
                if not shown(node) or not states.contains(pyatspi.STATE_ENABLED):
                    continue
                # (The keys of the keyboard picture have the directions' names too, and a button
                # that moves something one way, as the macro editor's Up, is no choice.)
                if not valued and not ((node.name in directions and states.contains(pyatspi.STATE_CHECKABLE)
                                        or swatches.match(node.name)) and not in_picture(node)):
                    continue
                controls.append((node, role, valued, (describe(node), node.name)))
            except Exception:
                continue
    return controls, fields


def set_by_keys(window, label, node, role, states, valued, swatches, fields):
    if not states.contains(pyatspi.STATE_FOCUSABLE):
        failures.append(label + " takes no focus")
        return
    node.queryComponent().grabFocus()
    if not listening(10, lambda: focus_now() == node):
        failures.append(label + " takes no focus")
        return
    if valued:
        before = value_of(node)
        if before is None:
            failures.append(label + " has no value")
            return
        if not stepped(node, step_keys(node, role, before), before):
            failures.append(label + " does not change from the keyboard (value %s)" % before)
    elif swatches.match(node.name):
        # A swatch's colour is the one the colour fields show then (the next swatch's differs).
        before = texts_of(fields)
        key_now(SPACE)
        # (Other fields shown instead count as a change too.)
        if not listening(10, lambda: texts_of(fields) != before) and settable_controls(window, (), swatches)[1] == fields \
                and node.name != tr("Color %1").replace("%1", "1"):
            failures.append(label + " changes no colour field by Space (%s)" % before)
    else:
        key_now(SPACE)
        if not listening(10, lambda: checked(node)):
            failures.append(label + " is not chosen by Space")


def stepped(node, keys, before):
    """Whether one of the keys changes the value: each in turn with a short wait first (the
    keys that do nothing where the value stands are passed quickly), then again each with the
    full wait, for a slow program."""
    for wait in (1, 5):
        for keysym in keys:
            key_now(keysym)
            if listening(wait, lambda: value_of(node) != before):
                return True
    return False


def step_keys(node, role, before):
    """The keys that may step a value, in the order they are tried: first those that can move it
    from where it stands (down from its top, up from its bottom, as the program's sliders take
    them); a grid's Space sets the cell under its cursor first, where its arrows move only to a
    cell of the same value."""
    keys = (RIGHT, LEFT, UP, DOWN, PAGE_UP, PAGE_DOWN)
    try:
        value = node.queryValue()
        if before >= value.maximumValue:
            keys = (DOWN, LEFT, PAGE_DOWN, RIGHT, UP, PAGE_UP)
        elif before <= value.minimumValue:
            keys = (UP, RIGHT, PAGE_UP, LEFT, DOWN, PAGE_DOWN)
    except Exception:
        pass
    return ((SPACE,) + keys) if role == pyatspi.ROLE_TABLE else keys


def texts_of(fields):
    texts = []
    for node in fields:
        try:
            texts.append(node.queryText().getText(0, -1))
        except Exception:  # gone
            texts.append(None)
    return texts


def in_picture(node):
    return node.parent is not None and any(n.name == "Esc" for n in list(node.parent))


def press_key(node, where, window):
    """Chooses a button from the keyboard: Tab into its group, the arrows on to it, Space."""
    activate_window(window)
    group = [s for box in (node.parent, node.parent.parent) for s in walk(box) if s.getRole() == node.getRole()]
    for _ in range(400):
        if focus_now() in group:
            break
        move_focus(TAB)
    # (The arrows go the way the button stands from the one Tab reached, in either reading
    # direction.)
    if focus_now() not in group:
        failures.append("%s: the keyboard never reaches %s %r" % (where, describe(node), node.name))
    elif arrow_to(node, group, where) and focus_now() == node:
        key_now(SPACE)


# Faults this walk finds that are not mended yet: each is printed, with why it stays, and
# fails nothing; a new fault fails.
KNOWN_FAULTS = []


def report(success):
    known = [(f, why) for f in failures for pattern, why in KNOWN_FAULTS if re.search(pattern, f)]
    for fault, why in known:
        print("known fault (%s): %s" % (why, fault), file=sys.stderr)
    new = [f for f in failures if not any(f == k for k, _ in known)]
    if new:
        print("\n".join(new))
        return 1
    print(success)
    return 0


TEXT_FIELD_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
}
TEXT_BOUNDARIES = (
    pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    pyatspi.TEXT_BOUNDARY_LINE_START,
)
texts_asked = set()
INT_MAX = 2 ** 31 - 1
INT_MIN = -2 ** 31
# Questions about a text far past it, as a faulty client may ask them, with what each must equal
# (the same question cut to the text), or None where an answer is all that is asked.
FAR_QUESTIONS = (
    ("the extents of 0 to INT_MAX",
     lambda t: t.getRangeExtents(0, INT_MAX, pyatspi.DESKTOP_COORDS),
     lambda t: t.getRangeExtents(0, t.characterCount, pyatspi.DESKTOP_COORDS)),
    ("the extents of INT_MIN to INT_MAX in the window",
     lambda t: t.getRangeExtents(INT_MIN, INT_MAX, pyatspi.WINDOW_COORDS),
     lambda t: t.getRangeExtents(0, t.characterCount, pyatspi.WINDOW_COORDS)),
    ("the extents of INT_MAX - 1 to INT_MAX",
     lambda t: t.getRangeExtents(INT_MAX - 1, INT_MAX, pyatspi.DESKTOP_COORDS), None),
    ("the ranges within the whole plane",
     lambda t: t.getBoundedRanges(INT_MIN, INT_MIN, INT_MAX, INT_MAX, pyatspi.DESKTOP_COORDS,
                                  pyatspi.TEXT_CLIP_BOTH, pyatspi.TEXT_CLIP_BOTH), None),
    ("the character extents at INT_MAX", lambda t: t.getCharacterExtents(INT_MAX, pyatspi.DESKTOP_COORDS), None),
    ("the character extents at INT_MIN", lambda t: t.getCharacterExtents(INT_MIN, pyatspi.WINDOW_COORDS), None),
    ("the text of INT_MIN to INT_MAX", lambda t: t.getText(INT_MIN, INT_MAX), lambda t: t.getText(0, -1)),
    ("the text of INT_MAX to INT_MIN", lambda t: t.getText(INT_MAX, INT_MIN), lambda t: ""),
    ("the word at INT_MAX", lambda t: t.getTextAtOffset(INT_MAX, pyatspi.TEXT_BOUNDARY_WORD_START), None),
    ("the line before INT_MAX", lambda t: t.getTextBeforeOffset(INT_MAX, pyatspi.TEXT_BOUNDARY_LINE_START), None),
    ("the sentence after INT_MIN",
     lambda t: t.getTextAfterOffset(INT_MIN, pyatspi.TEXT_BOUNDARY_SENTENCE_START), None),
    ("the selection at INT_MAX", lambda t: t.getSelection(INT_MAX), None),
    ("the offset at INT_MAX, INT_MAX", lambda t: t.getOffsetAtPoint(INT_MAX, INT_MAX, pyatspi.WINDOW_COORDS), None),
)


_raw_bus = []


def raw_call(node, interface, member, signature, arguments):
    """The program's answer to a call sent to the node as any client may send it, past pyatspi's
    checks: ("answer", its values) or ("error", the error's name)."""
    if not _raw_bus:
        _raw_bus.append(Gio.DBusConnection.new_for_address_sync(
            os.environ["AT_SPI_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None))
    values = GLib.Variant(signature, arguments) if signature else None
    try:
        reply = _raw_bus[0].call_sync(node.app.bus_name, node.path, interface, member, values, None,
                                      Gio.DBusCallFlags.NONE, int(30000 * SCALE), None)
    except GLib.Error as error:
        if Gio.DBusError.is_remote_error(error):
            return ("error", Gio.DBusError.get_remote_error(error))
        raise
    return ("answer", reply.unpack())


TEXT_IFACE = "org.a11y.atspi.Text"
EDITING_IFACE = "org.a11y.atspi.EditableText"
INVALID_ARGS = "org.freedesktop.DBus.Error.InvalidArgs"
# Calls no pyatspi client sends, with what the program answers: a text question short of its
# arguments (the bridge read past them), an insertion of nothing with a length of INT_MAX (the
# bridge made a text of that length of it), an edit of an object without editable text.
RAW_CALLS = (
    ("field", TEXT_IFACE, "GetRangeExtents", None, None, ("error", INVALID_ARGS)),
    ("field", TEXT_IFACE, "GetText", "(i)", (0,), ("error", INVALID_ARGS)),
    ("field", EDITING_IFACE, "InsertText", "(i)", (INT_MAX,), ("error", INVALID_ARGS)),
    ("editable", EDITING_IFACE, "InsertText", "(isi)", (INT_MAX, "", INT_MAX), ("answer", (True,))),
    ("window", EDITING_IFACE, "InsertText", "(isi)", (INT_MAX, "x", 1),
     ("error", "org.freedesktop.DBus.Error.NotSupported")),
)


def far_questions_answer(text, whole, where, name):
    """The field answers every question of FAR_QUESTIONS as the same question cut to its text
    (a range to INT_MAX had the bridge measure every offset up to it, for hours), and answers
    afterwards as before. A call that does not answer in the bus's time-out raises."""
    for question, ask, cut in FAR_QUESTIONS:
        answer = ask(text)
        if cut is not None and answer != cut(text):
            failures.append("%s: the text field %r answers %r for %s, %r for it cut to its text %r" % (
                where, name, answer, question, cut(text), whole))
    if text.getText(0, -1) != whole:
        failures.append("%s: the text field %r no longer tells its text %r" % (where, name, whole))


def raw_calls_answer(window, field, where, name):
    """The program answers each of RAW_CALLS as told, on the field (where it is editable for
    "editable") or on the window, and the field's text stays."""
    text = field.queryText()
    whole = text.getText(0, -1)
    editable = "EditableText" in field.get_interfaces()
    for target, interface, member, signature, arguments, expected in RAW_CALLS:
        if target == "editable" and not editable:
            continue
        answer = raw_call(window if target == "window" else field, interface, member, signature, arguments)
        if answer != expected:
            failures.append("%s: %s.%s%r on %s %r answers %r, not %r" % (
                where, interface, member, arguments, target, name, answer, expected))
    if text.getText(0, -1) != whole:
        failures.append("%s: the text field %r tells %r after the calls, not %r" % (
            where, name, text.getText(0, -1), whole))


def text_fields_answer(window, where):
    """Every shown text field of the window answers for the character, word, sentence and line
    at each offset of its text, at its end and past it (a screen reader asks so when the caret
    moves; a field that does not answer has stopped the program: it is ended, and the walk with
    it), its line at 0 is its whole text, and the run of text attributes at each offset holds
    that offset (a screen reader reads the text run by run); questions far past its text are
    answered as cut to it (far_questions_answer), and calls no pyatspi client sends are answered
    or refused (raw_calls_answer). Each field is asked once for each text it shows."""
    with one_look():
        fields = [(n, n.name) for n in walk_shown(window) if n.getRole() in TEXT_FIELD_ROLES and shown(n)]
    for field, name in fields:
        try:
            text = field.queryText()
        except NotImplementedError:
            continue
        try:
            whole = text.getText(0, -1)
            if (field, whole) in texts_asked:
                continue
            texts_asked.add((field, whole))
            length = text.characterCount
            for boundary in TEXT_BOUNDARIES:
                for offset in list(range(length + 2)) + [-1]:
                    text.getTextAtOffset(offset, boundary)
            line = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
            runs = [text.getAttributeRun(offset)[1:] for offset in range(length)]
            far_questions_answer(text, whole, where, name)
            raw_calls_answer(window, field, where, name)
        except Exception as error:  # (a program that loops does not answer at all; one that ended neither)
            failures.append("%s: the text field %r does not answer for its text: %s" % (where, name, error))
            with contextlib.suppress(ProcessLookupError):
                os.kill(PID, signal.SIGKILL)
            sys.exit(report(""))
        if whole and line[0] != whole:
            failures.append("%s: the line of the text field %r is %r, its text %r" % (where, name, line[0], whole))
        for offset, (start, end) in enumerate(runs):
            if not start <= offset < end:
                failures.append("%s: the text field %r tells the attributes at %d for %d to %d (its text %r)" % (
                    where, name, offset, start, end, whole))
                break
        print("%s: the text field %r answers for %r" % (where, name, whole), file=sys.stderr)


def page_check(window, where):
    """The page's checks; the stops of its Tab round in their order."""
    unnamed(window, where)
    text_fields_answer(window, where)
    keyboard_changes(window, where)
    return tab_round(window, where)


def light_reading_order(seen, where):
    """On the light page Tab goes in reading order: the sliders that stand before the swatches
    (brightness, speed and the colour wheel: left of them, in Arabic right of them) are reached
    before the first swatch."""
    swatches = re.compile("^" + re.escape(tr("Color %1")).replace("%1", r"\d+") + "$")
    first = next((i for i, n in enumerate(seen or []) if swatches.match(n.name)), None)
    if first is None:
        return
    boxes = [(n, n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)) for n in seen
             if n.getRole() == pyatspi.ROLE_SLIDER or swatches.match(n.name)]
    swatch_boxes = [b for n, b in boxes if swatches.match(n.name)]
    if LANGUAGE == "Arabic":
        edge = max(b.x + b.width for b in swatch_boxes)
        before = [n for n, b in boxes if n.getRole() == pyatspi.ROLE_SLIDER and b.x >= edge]
    else:
        edge = min(b.x for b in swatch_boxes)
        before = [n for n, b in boxes if n.getRole() == pyatspi.ROLE_SLIDER and b.x + b.width <= edge]
    late = [n.name for n in before if seen.index(n) > first]
    if late:
        failures.append("%s: Tab reaches %s after the swatches that stand behind them" % (where, late))
    else:
        print("%s: Tab reaches %s before the swatches" % (where, [n.name for n in before]), file=sys.stderr)


# --- Part "pages": each light mode and each key-function page ------------------------------

def control_key(node):
    return node.getRoleName(), node.name


def move_focus(keysym):
    before = focus_now()
    key_now(keysym)
    return listening(10, lambda: focus_now() != before)


def tab_to_any(wanted, window, where, what):
    """Tab until the focus is on one of wanted (its group's chosen button, or a control)."""
    activate_window(window)
    for _ in range(400):
        if focus_now() in wanted:
            return True
        if not move_focus(TAB):
            break
    failures.append("%s: Tab never reaches %s" % (where, what))
    return False


def arrow_to(node, group, where):
    """From a button of its group that has the focus, the arrows to that button as the buttons
    stand on the screen: up or down to its row, then along it (in either reading direction)."""
    for _ in range(2 * len(group) + 4):
        current = focus_now()
        if current == node:
            return True
        if current not in group:
            break
        try:
            a = current.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            b = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:  # told of a moment ago, gone since: the next focus event follows
            listening(1, lambda: focus_now() != current)
            continue
        dy = (b.y + b.height / 2) - (a.y + a.height / 2)
        dx = (b.x + b.width / 2) - (a.x + a.width / 2)
        keysym = (DOWN if dy > 0 else UP) if abs(dy) > a.height / 2 else (RIGHT if dx > 0 else LEFT)
        if not move_focus(keysym):
            break
        # The arrow chose it, and its page took the focus (the text page gives its editor the
        # focus): a user goes on from there.
        if focus_now() not in group and checked(node):
            return True
    current = focus_now()
    failures.append("%s: the arrows never reach %s %r (stuck at %s %r)" % (
        where, describe(node), node.name, describe(current) if current else None, current.name if current else None))
    return False


def choose_in_group(node, group, window, where):
    """Chooses a button of a group from the keyboard, as a user does: Tab into the group, the
    arrows to the button, Space."""
    if focus_now() not in group:
        # Tab into the group was walked in the page's round: the focus goes back to its chosen
        # button as a screen reader sends it (Tab round the whole window again for each choice
        # would cost minutes).
        chosen = next((n for n in group if checked(n)), None)
        if chosen is not None:
            activate_window(window)
            chosen.queryComponent().grabFocus()
            listening(5, lambda: focus_now() == chosen)
    if focus_now() not in group and not tab_to_any(group, window, where, "the group of %r" % node.name):
        return False
    if not arrow_to(node, group, where):
        return False
    if focus_now() == node:
        key_now(SPACE)
    if not listening(15, lambda: checked(node)):
        failures.append("%s: %s %r is not chosen by Space" % (where, describe(node), node.name))
        return False
    return True


@in_one_look
def group_of(node, roles):
    """The shown buttons of the box a button stands in (the buttons of one group)."""
    return [n for n in walk_shown(node.parent) if n.getRole() in roles and shown(n)
            and n.getState().contains(pyatspi.STATE_ENABLED)]


@in_one_look
def area_of(node, picture):
    """The largest box holding node and not the keyboard picture: the part of the page a mode or
    a key-function page changes (the picture and the window around stay as they were)."""
    def holds(outer, inner):
        o = outer.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        i = inner.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return o.x <= i.x and o.y <= i.y and i.x + i.width <= o.x + o.width and i.y + i.height <= o.y + o.height
    area = node
    while area.parent is not None and not holds(area.parent, picture):
        area = area.parent
    return area


@in_one_look
def shown_controls(area):
    """What a choice shows in the area: each shown control by role and name, and whether Tab stops there."""
    found = []
    for node in walk_shown(area):
        try:
            states = node.getState()
            if node.getRole() in TAB_STOPS and shown(node) and states.contains(pyatspi.STATE_ENABLED):
                found.append(control_key(node) + (states.contains(pyatspi.STATE_FOCUSABLE),))
        except Exception:
            pass
    return tuple(found)


def area_round(area, window, where, framed):
    """Tab through the controls of the area: from its first control on until the focus leaves
    the area, again from the first one not reached yet (the page's controls may stand apart in
    the Tab order), until each was reached: none stays the focus, the frame is drawn after every
    key (on a control not framed on an earlier choice: framed holds those), each has a name.
    The rest of the Tab round stays as the page's round found it."""
    started = time.monotonic()
    stops = tab_stops(area)
    inside = set(stops)
    seen = []

    def reached(node):
        return node in seen or reached_otherwise(node, seen)
    activate_window(window)
    for _ in range(len(stops)):
        first = next((n for n in stops if not reached(n)), None)
        if first is None:
            break
        first.queryComponent().grabFocus()
        # (A box with a list does not take the focus from a screen reader: Tab goes to it.)
        if not listening(5, lambda: focus_now() == first):
            if not tab_to_any([n for n in stops if not reached(n)], window, where, "%s %r" % (describe(first), first.name)):
                return
            first = focus_now()
        seen.append(first)
        for _ in range(3 * len(stops) + 10):
            if not tab_once(where):
                return
            # (A group hands the focus on from a button not chosen to its chosen one: wait for
            # that before judging.)
            node = focus_now()
            if node.getRole() in (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON) \
                    and not checked(node):
                listening(0.3, lambda: focus_now() != node)
                node = focus_now()
            if node not in inside and not (node.getRole() in ITEMS and node.parent in inside) \
                    and not reached_otherwise(node, seen):
                break
            if control_key(node) not in framed:
                node = frame_drawn(where)
                framed.add(control_key(node))
                stop_named(node, where)
            if node == first:
                failures.append("%s: Tab goes round inside the page from %s %r" % (where, describe(node), node.name))
                return
            if node in seen:
                break
            seen.append(node)
        else:
            failures.append("%s: Tab never leaves the page from %r" % (where, first.name))
    with one_look():
        for node in stops:
            if not reached(node):
                failures.append("%s: Tab never reaches %s %r" % (where, describe(node), node.name))
    print("%s: %d Tab stops in %.1f s" % (where, len(seen), time.monotonic() - started), file=sys.stderr)


def each_choice(window, where, buttons, picture, memory):
    """Chooses each of the buttons in turn from the keyboard and checks what then shows in the
    part of the page it changes, where that differs from every earlier choice's: no unnamed
    control, the controls not set on an earlier choice set from the keyboard, Tab through it.
    memory holds what earlier choices checked: the controls set, the controls framed and what
    each choice showed."""
    done, framed, rounds = memory
    for button in buttons:
        group = buttons
        # (The choice the page shows first had the page's own round.)
        chosen_before = checked(button)
        if not chosen_before and not choose_in_group(button, group, window, where):
            continue
        # (What a choice shows comes after its press.)
        listening(0.4, lambda: False)
        area = area_of(button, picture)
        shows = shown_controls(area)
        if shows in rounds or chosen_before:
            rounds.add(shows)
            continue
        rounds.add(shows)
        label = "%s, %s" % (where, button.name)
        unnamed(area, label)
        text_fields_answer(area, label)
        keyboard_changes(area, label, done)
        area_round(area, window, label, framed)


def light_modes(main, where):
    """Each light mode of the light page, and each side-light mode where the keyboard has side
    lights (reached by the button that switches the view)."""
    picture = find(main, "Esc")
    memory = set(), set(), set()
    mode_names = {tr(m) for m in LIGHT_MODES}

    @in_one_look
    def modes():
        # (The window's own Close button is no side-light mode: the modes are the group of Static.)
        static = find(main, tr("Static"), BUTTONS)
        return [n for n in group_of(static, BUTTONS) if n.name in mode_names] if static else []
    each_choice(main, where, modes(), picture, memory)
    switch = find(main, tr("Keyboard/Ambient"))
    if switch is None:
        return
    first = modes()
    tab_to_any([switch], main, where, "the light switch")
    key_now(SPACE)
    if listening(15, lambda: modes() != first):
        each_choice(main, where + ", side light", modes(), picture, memory)
    # Back to the keyboard's own modes.
    tab_to_any([switch], main, where, "the light switch")
    key_now(SPACE)
    listening(15, lambda: modes() == first)


BUTTONS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX}
LIGHT_MODES = ("Static", "Breath", "Wave", "Neon", "Radar", "Snake", "Reactive", "Aurora", "Ripple", "Twinkle",
               "Custom", "Cross", "Speed Respond", "DPI", "Auto Ripple", "Striation", "Fireworks", "Musical Rhythm",
               "Collision", "Close")
KEY_PAGES = ("Default", "Macro key function", "Remap Key", "Mouse", "Text", "Disable", "Multimedia", "Key Combination",
             "Launch Application", "Shortcuts", "Switch Profile", "Keyboard Light", "Atmosphere Light", "Key Config",
             "Senior Keys key function")


def key_pages(main, where):
    """Each key-function page of the key page, for a key of the picture chosen from the keyboard."""
    escape = find(main, "Esc")
    if escape is None or not tab_to_any([escape], main, where, "the key Esc"):
        return
    key_now(SPACE)
    picked_key_selected(escape, where)
    names = {tr(p) for p in KEY_PAGES}
    # (The title bar's Macro button opens the macro editor: the pages are the group of Default.)
    default = wait_for("the key-function buttons", lambda: find(main, tr("Default"), BUTTONS), 30)
    each_choice(main, where, [n for n in group_of(default, BUTTONS) if n.name in names], escape,
                (set(), set(), set()))


selections = []


def selection_heard(event):
    selections.append((event.source, event.detail1))


def window_named(event):
    """Every window that takes the activation has a name (its title)."""
    try:
        if not event.source.name.strip():
            failures.append("an unnamed %s takes the activation" % describe(event.source))
    except Exception:  # gone already
        pass


def picked_key_selected(key, where):
    """A key picked from the keyboard is selected for a screen reader, and it is told so."""
    if not listening(10, lambda: key.getState().contains(pyatspi.STATE_SELECTED)
                     and (key, 1) in selections):
        failures.append("%s: the picked key %r is %s, %s" % (
            where, key.name, "selected" if key.getState().contains(pyatspi.STATE_SELECTED) else "not selected",
            "told so" if (key, 1) in selections else "not told"))
    else:
        print("%s: the picked key %r is selected" % (where, key.name), file=sys.stderr)


def start_walk():
    """Reads the screen and hears the focus from here on; the main window once its keyboard is drawn."""
    global SCREEN
    SCREEN = Screen()
    outside_checks.listen()
    pyatspi.Registry.registerEventListener(selection_heard, "object:state-changed:selected")
    pyatspi.Registry.registerEventListener(window_named, "window:activate")
    main = wait_for("the main window", lambda: (windows() or [None])[0])
    wait_for("the keyboard picture", lambda: find(main, "Esc"), 90)
    main_window_frame(main)
    return main


def name_field_from_menu(window, opener, field_name, where, leave=None):
    """A name field shown by Modify Name in a menu (opened by Space on the opener, reached by
    Down) answers as every text field does; Space on the button named leave (or else Escape)
    leaves it."""
    button = wait_for(where + ": the button " + opener, lambda: find(window, opener, BUTTONS), 30)
    if not tab_to_any([button], window, where, opener):
        return
    key_now(SPACE)
    entry = tr("Modify Name")
    on_entry = lambda: focus_now() is not None and focus_now().name == entry
    if not listening(15, lambda: focus_now() is not None and focus_now().getRole() == pyatspi.ROLE_MENU_ITEM):
        failures.append("%s: Space on %r puts the focus on no menu entry" % (where, opener))
        return
    for _ in range(5):
        if on_entry():
            break
        key_now(DOWN)
        listening(2, on_entry)
    if not on_entry():
        failures.append("%s: Down in the menu does not reach %r" % (where, entry))
        key_now(ESCAPE)
        return
    key_now(SPACE)
    if not listening(30, lambda: find(window, field_name, TEXT_FIELD_ROLES) is not None):
        failures.append("%s: %r shows no field %r" % (where, entry, field_name))
        return
    text_fields_answer(window, where)
    cancel = find(window, leave, BUTTONS) if leave else None
    if cancel is not None and tab_to_any([cancel], window, where, leave):
        key_now(SPACE)
    else:
        key_now(ESCAPE)
    if not listening(15, lambda: find(window, field_name, TEXT_FIELD_ROLES) is None):
        failures.append("%s: the field %r stays" % (where, field_name))


def picture_keys(main, where):
    """The keys of the picture are push buttons, each named: a layout's empty places are no keys
    (once 32 buttons named "-" on the ZK98S)."""
    escape = find(main, "Esc")
    keys = [n for n in list(escape.parent) if n is not None] if escape else []
    odd = ["%s %r" % (describe(n), n.name) for n in keys
           if n.getRole() != pyatspi.ROLE_PUSH_BUTTON or not n.name.strip() or n.name == "-"]
    if len(keys) < 60 or odd:
        failures.append("%s: %d keys in the picture, not named push buttons: %s" % (where, len(keys), odd))


def pages():
    main = start_walk()
    model = wait_for("a keyboard in the title", lambda: next(
        (n.name for n in walk_shown(main) if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Zeblin ")
         and shown(n)), None))
    picture_keys(main, model)
    for name in ("Key Custom", "Light Setting", "Performance", "Trigger Setting"):
        button = find(main, tr(name))
        if button is None:
            continue
        before = [n.name for n in tab_stops(main)]
        if not checked(button):
            press_key(button, model, main)
            wait_for(name + " to be shown", lambda: checked(button) and [n.name for n in tab_stops(main)] != before, 30)
        seen = page_check(main, "%s, %s" % (model, name))
        if name == "Key Custom":
            key_pages(main, "%s, %s" % (model, name))
        elif name == "Light Setting":
            light_reading_order(seen, "%s, %s" % (model, name))
            light_modes(main, "%s, %s" % (model, name))
    name_field_from_menu(main, tr("Profile menu"), tr("Profile name"), "%s, renaming a profile" % model)
    return report("%s, %s: every control named, set from the keyboard, reached by Tab and framed" % (model, LANGUAGE))


if PART == "pages":
    sys.exit(pages())


# --- Part "dialogs" -------------------------------------------------------------------------

def inside(node, window):
    for _ in range(80):
        if node is None:
            return False
        if node == window:
            return True
        node = node.parent
    return False


BUTTONS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}


def tab_to(node, window, where):
    """Tab in that window until the control has the focus."""
    activate_window(window)
    listening(10, lambda: inside(focus_now(), window))
    for _ in range(3 * len(tab_stops(window)) + 10):
        if focus_now() == node:
            return True
        before = focus_now()
        key_now(TAB)
        listening(10, lambda: focus_now() != before)
    failures.append("%s: Tab never reaches %s %r" % (where, describe(node), node.name))
    return False


def choose(node, window, where):
    """Chooses a button of a group from the keyboard: Tab into the group, the arrows on to it
    (along a row or down a column), Space."""
    group = [s for s in walk(node.parent) if s.getRole() == node.getRole()]
    activate_window(window)
    listening(10, lambda: inside(focus_now(), window))
    for _ in range(3 * len(tab_stops(window)) + 10):
        if focus_now() in group:
            break
        before = focus_now()
        key_now(TAB)
        listening(10, lambda: focus_now() != before)
    # (The arrows go the way the button stands, in either reading direction.)
    if focus_now() in group and not arrow_to(node, group, where):
        return
    if focus_now() != node:
        failures.append("%s: the keyboard never reaches %s %r" % (where, describe(node), node.name))
        return
    key_now(SPACE)


def press_by_tab(parent, name, where):
    """Tab to the button of that name, then Space; the button."""
    button = wait_for(where + ": the button " + name, lambda: find(parent, name, BUTTONS), 30)
    if tab_to(button, parent, where):
        key_now(SPACE)
    return button


@in_one_look
def window_title(window, title, where):
    """The window bears the title it shows, in the language of the run."""
    shows = any(n.getRole() == pyatspi.ROLE_LABEL and n.name == title and shown(n) for n in walk_shown(window))
    if window.name != title or not shows:
        failures.append("%s: the window's title is %r, %s shown" % (
            where, window.name, "%r is" % title if shows else "no title %r is" % title))


def open_dialog(parent, opener, title, where):
    """Opens a window from the keyboard: Tab to its button, Space. The button and the window,
    which has the focus and its shown title."""
    before = windows()
    button = press_by_tab(parent, tr(opener), where)
    window = wait_for(where + " to open", lambda: next((w for w in windows() if w not in before), None), 60)
    if not listening(30, lambda: inside(focus_now(), window)):
        failures.append(where + ": the focus is not in the window that opened")
    # (The window's contents come a moment after it shows.)
    listening(2, lambda: False)
    window_title(window, tr(title), where)
    return button, window


def close_by_escape(window, button, where):
    """Escape closes the window; the focus is back on the button that opened it, framed."""
    activate_window(window)
    listening(10, lambda: inside(focus_now(), window))
    key_now(ESCAPE)
    if not listening(30, lambda: window not in windows()):
        failures.append(where + ": Escape does not close the window")
        return
    if not listening(15, lambda: focus_now() == button):
        now = focus_now()
        failures.append("%s: after Escape the focus is on %s, not on the button %r that opened it" % (
            where, "%s %r" % (describe(now), now.name) if now else "nothing", button.name))
        return
    frame_drawn(where + " after Escape")


def changed_after_space(window, where, what, condition, seconds=30):
    if not listening(seconds, condition):
        failures.append("%s: %s" % (where, what))
        return False
    listening(1, lambda: False)
    return True


def settings_dialogs(main):
    button, settings = open_dialog(main, "Settings", "Settings", "Settings")
    page_check(settings, "Settings, " + tr("General"))
    about = find(settings, tr("About"))
    if about is None:
        failures.append("Settings: no section button About")
    else:
        choose(about, settings, "Settings")
        if changed_after_space(settings, "Settings", "Space does not show the About section",
                               lambda: checked(about)):
            page_check(settings, "Settings, " + tr("About"))
        choose(wait_for("the General button", lambda: find(settings, tr("General"))), settings, "Settings")
        changed_after_space(settings, "Settings", "Space does not show the General section again",
                            lambda: find(settings, tr("Firmware upgrade check")))
    update_opener, update = open_dialog(settings, "Firmware upgrade check", "Update Firmware", "update window")
    page_check(update, "update window")
    close_by_escape(update, update_opener, "update window")
    close_by_escape(settings, button, "Settings")


def macro_dialog(main):
    button, editor = open_dialog(main, "Macro", "Macro Record", "macro editor")
    page_check(editor, "macro editor")
    press_by_tab(editor, tr("Create"), "macro editor")
    menu_name = tr("Options of %1").replace("%1", "Macro1")
    if changed_after_space(editor, "macro editor", "Space on Create makes no macro",
                           lambda: find(editor, menu_name)):
        page_check(editor, "macro editor with a macro")
        macro_recording(editor)
        macro_row_menu(editor, menu_name)
        macro_name_field(editor, menu_name)
    close_by_escape(editor, button, "macro editor")


def macro_name_field(editor, menu_name):
    name_field_from_menu(editor, menu_name, tr("Macro name"), "macro editor, renaming", tr("Cancel"))


def macro_recording(editor):
    """The recording area from the keyboard: Space on "Start record" records, the keys typed
    become the macro's events, Space on "Stop record" ends; then the events and their fields."""
    where = "macro editor, recording"
    record = press_by_tab(editor, tr("Start record"), where)
    if not changed_after_space(editor, where, "Space on %r does not start recording" % record.name,
                               lambda: find(editor, tr("Stop record"))):
        return
    for keysym in (0x61, 0x62):  # a, b
        key_now(keysym)
        listening(1, lambda: False)
    stop = find(editor, tr("Stop record"))
    if stop is not None:
        key_now(SPACE)
        changed_after_space(editor, where, "Space on %r does not stop recording" % stop.name,
                            lambda: find(editor, tr("Start record")))
    page_check(editor, "macro editor with recorded events")


def macro_row_menu(editor, menu_name):
    """The macro row's menu opens by Space on its button with the focus on an entry, every
    entry named, and Escape closes it with the focus back on the button."""
    where = "macro row menu"
    opener = press_by_tab(editor, menu_name, where)
    if not changed_after_space(editor, where, "Space on the menu button puts the focus on no menu entry",
                               lambda: focus_now() is not None and focus_now().getRole() == pyatspi.ROLE_MENU_ITEM, 15):
        return
    menu = focus_now()
    while menu.parent is not None and menu.parent.getRole() != pyatspi.ROLE_APPLICATION:
        menu = menu.parent
    unnamed(menu, where)
    frame_drawn(where)
    key_now(ESCAPE)
    if not listening(15, lambda: focus_now() == opener):
        now = focus_now()
        failures.append("%s: after Escape the focus is on %s" % (
            where, "%s %r" % (describe(now), now.name) if now else "nothing"))
    else:
        frame_drawn(where + " after Escape")


@in_one_look
def record_count(editor):
    """The count of records shown under their list ("3/40")."""
    return next((n.name for n in walk_shown(editor) if n.getRole() == pyatspi.ROLE_LABEL
                 and re.fullmatch(r"\d+/\d+", n.name) and shown(n)), None)


def senior_keys_dialog(main):
    button, editor = open_dialog(main, "Senior Keys", "Senior Keys", "advanced-key editor")
    page_check(editor, "advanced-key editor")
    for kind in ("DKS", "MT", "TGL"):
        where = "advanced-key editor, " + kind
        choice = find(editor, tr(kind), {pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                                         pyatspi.ROLE_PUSH_BUTTON})
        if choice is None:
            failures.append(where + ": no kind %s" % kind)
            continue
        choose(choice, editor, where)
        changed_after_space(editor, where, "the kind is not chosen from the keyboard", lambda: checked(choice))
        count = record_count(editor)
        press_by_tab(editor, tr("Create"), where)
        if changed_after_space(editor, where, "Space on Create makes no record (%s)" % count,
                               lambda: record_count(editor) not in (None, count)):
            page_check(editor, where + " record")
    close_by_escape(editor, button, "advanced-key editor")


def dialogs():
    main = start_walk()
    for check in (settings_dialogs, macro_dialog, senior_keys_dialog):
        started = time.monotonic()
        check(main)
        print("%s: %.1f s" % (check.__name__, time.monotonic() - started), file=sys.stderr)
    return report("%s: every window opened and closed from the keyboard, every control named, set from the "
                  "keyboard, reached by Tab and framed" % LANGUAGE)


if PART == "dialogs":
    sys.exit(dialogs())

main = wait_for("the main window", lambda: (windows() or [None])[0])
wait_for("the keyboard picture", lambda: find(main, "Esc"), 90)
main_window_frame(main)
# (The Tab round below follows the focus as a screen reader hears it.)
outside_checks.listen()

for page in ("Key Custom", "Light Setting", "Performance"):
    button = wait_for("the page button " + page, lambda: find(main, page))
    press(button)
    time.sleep(1)
    unnamed(main, "main window, " + page)
    mouse_only(main, "main window, " + page)


def opened(opener, where, parent):
    """Presses the opener in parent; the window it opens, which has to take the focus."""
    before = windows()
    press(wait_for(opener, lambda: find(parent, opener)))
    window = wait_for(where, lambda: next((w for w in windows() if w not in before), None))
    end = time.monotonic() + 30
    while time.monotonic() < end and focused(window) is None:
        time.sleep(0.2)
    if focused(window) is None:
        failures.append(where + ": the focus is not in the window that opened")
    time.sleep(1)
    unnamed(window, where)
    return window


def close_window(window, where, count):
    close = find(window, "Close")
    if close is None:
        failures.append(where + ": no Close button in %s (%s)" % (
            window.name, ", ".join(n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)))
        return
    press(close)
    wait_for(where + " to close", lambda: len(windows()) == count)


def dialog_check(opener, where, inside=None):
    dialog = opened(opener, where, main)
    if inside:
        inside(dialog)
    close_window(dialog, where, 1)


def update_window(settings):
    # Escape right after a manual check closes the update window, the settings stay.
    update = opened("Firmware upgrade check", "update window", settings)
    # Each row's button says which keyboard it updates: none is only "Update", none shares
    # its name with another.
    time.sleep(1)
    updates = [n.name for n in walk(update) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Update")]
    if "Update" in updates or len(set(updates)) != len(updates):
        failures.append("update window: Update buttons named %s" % updates)
    key(ESCAPE)
    wait_for("Escape to close the update window", lambda: len(windows()) == 2, 30)


dialog_check("Settings", "settings", update_window)
dialog_check("Macro", "macro editor")

# Tab from the settings button: only shown controls, and the window buttons on the way.
settings = find(main, "Settings")
activate(main.name)
time.sleep(0.5)
settings.queryComponent().grabFocus()
if not listening(30, lambda: focus_now() is not None and focus_now().name == "Settings"):
    failures.append("Tab: a screen reader is not told that the settings button has the focus")
wait_for("the settings button to take the focus", lambda: focused() and focused().name == "Settings")
seen = []
for _ in range(300):
    node = focused()
    if node is None:
        failures.append("Tab: nothing has the focus after %d presses" % len(seen))
        break
    if seen and node == seen[0]:
        break
    if not shown(node):
        failures.append("Tab: focus on a hidden %s" % describe(node))
    seen.append(node)
    # (The next control is read once the program tells that the focus moved.)
    if focus_now() is None or not tab_once("Tab"):
        break
names = [n.name for n in seen]
for wanted in ("Settings", "Minimize", "Maximize", "Close"):
    if wanted not in names:
        failures.append("Tab never reaches " + wanted)


@in_one_look
def title_model():
    for node in walk_showing(main):
        try:
            if node.getRole() == pyatspi.ROLE_LABEL and re.search(r"\b(ZK87|ZK98S|ZM68HE)$", node.name) \
                    and shown(node):
                return node.name
        except Exception:  # busy while it changes the keyboard
            pass
    return None


def toast_named_first():
    """The toast heard showing was named by its text before (a screen reader that keeps what it
    heard would else speak the toast before it)."""
    shows = next(i for i, (kind, role, name, on) in enumerate(heard)
                 if kind == "object:state-changed:showing" and role == pyatspi.ROLE_NOTIFICATION and on)
    text = heard[shows][2]
    if not any(kind == "object:property-change:accessible-name" and role == pyatspi.ROLE_NOTIFICATION and name == text
               for kind, role, name, on in heard[:shows]):
        failures.append("the toast %r shows before its text is told (%s)" % (text, heard))


# The device list: Down and Up change the keyboard shown in the title.
def selected_items(device_list):
    return [n.name for n in list(device_list)
            if n is not None and n.getRole() == pyatspi.ROLE_LIST_ITEM and n.getState().contains(pyatspi.STATE_SELECTED)]


for event_type in ("object:state-changed:selected", "object:state-changed:showing"):
    pyatspi.Registry.registerEventListener(hear, event_type)
device_list = find(main, "Device List", {pyatspi.ROLE_LIST})
if device_list is None:
    failures.append("no device list with the list role")
else:
    items = [n for n in list(device_list) if n is not None and n.getRole() == pyatspi.ROLE_LIST_ITEM]
    if len(items) != 3 or not all(re.search(r"\b(ZK87|ZK98S|ZM68HE)\b.*\(USB\)$", n.name) for n in items):
        failures.append("device list items: %s" % [n.name for n in items])

    def arrow_changes_keyboard(keysym, before):
        del heard[:]
        key(keysym)
        if not listening(15, lambda: title_model() not in (None, before)):
            return False
        # The selected item follows, and a screen reader is told.
        model = title_model()
        if not listening(10, lambda: len(selected_items(device_list)) == 1 and model in selected_items(device_list)[0]
                         and any(kind == "object:state-changed:selected" and on and model in name
                                 for kind, role, name, on in heard)):
            failures.append("device list: %s chosen, selected %s, told %s" % (model, selected_items(device_list), heard))
        return True
    device_list.queryComponent().grabFocus()
    first = wait_for("a keyboard in the title", title_model)
    # Down moves unless the current keyboard is the last one; then Up does.
    if not (arrow_changes_keyboard(DOWN, first) or arrow_changes_keyboard(UP, first)):
        failures.append("Up/Down in the device list did not change the keyboard")
    # A press on the current keyboard's item tells that it is on, in a toast: a notification,
    # whose text a screen reader has before it shows.
    del heard[:]
    current = [n for n in list(device_list) if n is not None and n.getState().contains(pyatspi.STATE_SELECTED)]
    if current:
        pyatspi.Registry.registerEventListener(hear, "object:property-change:accessible-name")
        press(current[0])
        if not listening(10, lambda: any(kind == "object:state-changed:showing" and role == pyatspi.ROLE_NOTIFICATION
                                         and on and name.strip() for kind, role, name, on in heard)):
            failures.append("no toast announced as a notification")
        else:
            toast_named_first()
        pyatspi.Registry.deregisterEventListener(hear, "object:property-change:accessible-name")
    # On to the Hall-effect keyboard, which has advanced keys.
    for keysym in (DOWN, DOWN, UP, UP, UP):
        if title_model() and title_model().endswith("ZM68HE"):
            break
        arrow_changes_keyboard(keysym, title_model())


def record_check(editor):
    # A new record of each kind shows its row in the list and the editor of its kind.
    for kind in ("DKS", "MT", "TGL"):
        press(wait_for("the kind " + kind, lambda: find(editor, kind)))
        press(wait_for("the Create button", lambda: find(editor, "Create")))
        time.sleep(1)
        unnamed(editor, "advanced-key editor with a %s record" % kind)
        mouse_only(editor, "advanced-key editor with a %s record" % kind)


# The Hall-effect keyboard's light and trigger pages.
if (title_model() or "").endswith("ZM68HE"):
    for page in ("Light Setting", "Trigger Setting"):
        button = find(main, page)
        if button is None:
            failures.append("no page button " + page + " for the Hall-effect keyboard")
            continue
        press(button)
        time.sleep(1)
        mouse_only(main, "main window (ZM68HE), " + page)

if not (find(main, "Senior Keys") and (title_model() or "").endswith("ZM68HE")):
    failures.append("no advanced keys: the Hall-effect keyboard is not chosen")
else:
    dialog_check("Senior Keys", "advanced-key editor", record_check)


def tray_check():
    """Right click on the tray icon: its menu and each entry have a name."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    icons = [tuple(map(int, m.groups())) for m in re.finditer(
        r'"[^"]*": \("zeblin-keyboard" "[^"]*"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)', tree)]
    icons = [i for i in icons if i[0] <= 64 and i[1] <= 64]
    if not icons:
        failures.append("no tray icon")
        return
    width, height, x, y = icons[0]
    menus = []

    def shown_menu(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_POPUP_MENU and event.detail1:
            menus.append(event.source)
    pyatspi.Registry.registerEventListener(shown_menu, "object:state-changed:showing")
    context = GLib.MainContext.default()
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b3c")

    def menu_seen():
        while context.iteration(False):
            pass
        return menus[0] if menus else None
    menu = wait_for("the tray menu", menu_seen, 30)
    pyatspi.Registry.deregisterEventListener(shown_menu, "object:state-changed:showing")
    if not menu.name.strip():
        failures.append("tray menu: no name")
    entries = [n for n in list(menu) if n is not None and n.getRole() != pyatspi.ROLE_SEPARATOR]
    if len(entries) < 4:
        failures.append("tray menu: %d entries" % len(entries))
    for entry in entries:
        if not entry.name.strip():
            failures.append("tray menu: unnamed %s" % entry.getRoleName())
    key(ESCAPE)
    wait_for("the tray menu to close", lambda: not menu.getState().contains(pyatspi.STATE_SHOWING), 30)


tray_check()

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("no unnamed control; windows take the focus; Tab, the device list, toasts and the tray menu work")

