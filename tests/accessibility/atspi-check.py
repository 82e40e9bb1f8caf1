#!/usr/bin/env python3
# What a screen reader sees of the running program (its process id is the argument):
# no control a user can reach without a name on the main window's pages, in the settings,
# the update window, the macro editor and the advanced-key editor, nor in the tray menu;
# each of those windows takes the focus when it opens, and Escape closes the update window
# right after a manual check; Tab goes only through shown controls and reaches the title
# bar's buttons; the device list is a list whose selected item follows Up and Down, which
# change the keyboard; a toast is announced as an alert; every slider, the colour wheel,
# the swatches, the direction choices, the travel bar and the DKS grid take the keyboard
# focus and show a value where they have one.
import ctypes
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST_ITEM,
}
failures = []


def wait_for(what, condition, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # objects come and go while the program starts
            value = None
        if value:
            return value
        time.sleep(0.2)
    sys.exit("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def shown(node):
    states = node.getState()
    if not (states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)):
        return False
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.width > 0 and box.height > 0


def walk(node, depth=0):
    if node is None or depth > 80:
        return
    yield node
    try:
        children = list(node)
    except Exception:  # a busy program may not answer in time; the caller asks again
        return
    for child in children:
        yield from walk(child, depth + 1)


def describe(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return "%s at %d,%d %dx%d" % (node.getRoleName(), box.x, box.y, box.width, box.height)


def windows():
    app = application()
    return [w for w in app if w is not None and shown(w)] if app else []


def unnamed(window, where):
    for node in walk(window):
        try:
            if node.getRole() in CONTROLS and shown(node) and \
                    node.getState().contains(pyatspi.STATE_ENABLED) and not node.name.strip():
                failures.append("%s: unnamed %s" % (where, describe(node)))
        except Exception:
            pass


# The painted and picture controls a mouse changes: sliders (the colour wheel and the travel
# bar among them), the DKS grid, the swatches ("Color 1" to "Color 20") and the direction
# choices.
DIRECTIONS = {"Left", "Right", "Up", "Down", "Gather", "Spread", "Clockwise", "Anticlockwise"}


def mouse_only(window, where):
    for node in walk(window):
        try:
            role = node.getRole()
            named_button = role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) and \
                (re.fullmatch(r"Color \d+", node.name) or node.name in DIRECTIONS)
            if not (role in (pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE) or named_button) or not shown(node):
                continue
            states = node.getState()
            if not states.contains(pyatspi.STATE_ENABLED):
                continue
            if not states.contains(pyatspi.STATE_FOCUSABLE):
                failures.append("%s: %s %r takes no focus" % (where, describe(node), node.name))
            if not node.name.strip():
                failures.append("%s: unnamed %s" % (where, describe(node)))
            if role in (pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE):
                try:
                    node.queryValue().currentValue
                except NotImplementedError:
                    failures.append("%s: %s %r has no value" % (where, describe(node), node.name))
        except Exception:
            pass


def find(window, name, roles=CONTROLS):
    for node in walk(window):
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


def focused(within=None):
    """The object with the focus in that window, or anywhere in the program."""
    for node in walk(within or application()):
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
    """Runs the event loop until condition() holds or the time is out."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.05)
    return False



main = wait_for("the main window", lambda: (windows() or [None])[0])
wait_for("the keyboard picture", lambda: find(main, "Esc"), 90)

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
    key(TAB)
names = [n.name for n in seen]
for wanted in ("Settings", "Minimize", "Maximize", "Close"):
    if wanted not in names:
        failures.append("Tab never reaches " + wanted)


def title_model():
    for node in walk(main):
        try:
            if node.getRole() == pyatspi.ROLE_LABEL and re.search(r"\b(ZK87|ZK98S|ZM68HE)$", node.name) \
                    and shown(node):
                return node.name
        except Exception:  # busy while it changes the keyboard
            pass
    return None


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
    # A press on the current keyboard's item tells that it is on, in a toast: an alert.
    del heard[:]
    current = [n for n in list(device_list) if n is not None and n.getState().contains(pyatspi.STATE_SELECTED)]
    if current:
        press(current[0])
        if not listening(10, lambda: any(kind == "object:state-changed:showing" and role == pyatspi.ROLE_ALERT
                                         and on and name.strip() for kind, role, name, on in heard)):
            failures.append("no toast announced as an alert")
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
