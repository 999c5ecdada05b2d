#!/usr/bin/env python3
"""Sends a whole sequence of key events to the X server named by DISPLAY in one batch, through the
XTEST extension: every event is queued first and the lot is flushed at once, so the server handles
them together, with one timestamp, as a fast auto-typer, a barcode scanner or a remote desktop does.

Each key is an X key name ("5", "percent", "Return", "Escape"): alone it is pressed and released,
with Shift around it when its symbol needs Shift; "name:down" and "name:up" press or release it
alone (a rollover: 1:down 2:down 1:up 1:down 1:up 2:up). The pointer takes part too: "@X,Y" moves
it to the screen's pixel X, Y, and "mouse1" to "mouse5" click that button ("mouse3" a right-click),
"mouse3:down" and "mouse3:up" press or release it alone. "focus=W" gives the keyboard focus to the
X window W (a number), so that one batch can type into several windows in turn.
Usage: xtest_batch.py KEY...
"""
import ctypes
import ctypes.util
import sys

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XKeycodeToKeysym.restype = ctypes.c_ulong
_x11.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
POINTER_BUTTONS = {f"mouse{n}": n for n in range(1, 6)}
REVERT_TO_PARENT = 2


def _keycode(display, name):
    """The key code of the key name and whether its symbol needs Shift."""
    keysym = _x11.XStringToKeysym(name.encode())
    code = _x11.XKeysymToKeycode(display, keysym) if keysym else 0
    if not code:
        raise ValueError(f"no key for {name!r}")
    shifted = _x11.XKeycodeToKeysym(display, code, 0) != keysym and _x11.XKeycodeToKeysym(display, code, 1) == keysym
    return code, shifted


def events(display, keys):
    """The events of the key names, in order: ("key", key code, pressed), ("button", button,
    pressed), ("motion", x, y) or ("focus", window, None)."""
    shift, _ = _keycode(display, "Shift_L")
    found = []
    for key in keys:
        if key.startswith("@"):
            x, y = key[1:].split(",")
            found.append(("motion", int(x), int(y)))
            continue
        if key.startswith("focus="):
            found.append(("focus", int(key[len("focus="):], 0), None))
            continue
        name, _, action = key.partition(":")
        kind = "button" if name in POINTER_BUTTONS else "key"
        code, shifted = (POINTER_BUTTONS[name], False) if kind == "button" else _keycode(display, name)
        if action == "down":
            found.append((kind, code, True))
        elif action == "up":
            found.append((kind, code, False))
        elif action:
            raise ValueError(f"unknown action in {key!r}")
        else:
            found += ([("key", shift, True)] if shifted else []) + [(kind, code, True), (kind, code, False)] + \
                     ([("key", shift, False)] if shifted else [])
    return found


def send(keys):
    """Sends the key names' events in one batch and waits until the server has handled them."""
    display = _x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    try:
        for kind, first, second in events(display, keys):
            if kind == "motion":
                _xtst.XTestFakeMotionEvent(display, -1, first, second, 0)
            elif kind == "focus":
                _x11.XSetInputFocus(display, first, REVERT_TO_PARENT, 0)
            elif kind == "button":
                _xtst.XTestFakeButtonEvent(display, first, int(second), 0)
            else:
                _xtst.XTestFakeKeyEvent(display, first, int(second), 0)
        _x11.XFlush(display)
        _x11.XSync(display, 0)
    finally:
        _x11.XCloseDisplay(display)


if __name__ == "__main__":
    send(sys.argv[1:])
