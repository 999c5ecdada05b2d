#!/usr/bin/env python3
"""The built program on the X server named by DISPLAY, driven from outside with xdotool.

Usage: main_window_test.py <path of the built varnotel>
Screenshots go to $VARNOTEL_ARTIFACTS (main_window.png is the one the README shows).
"""
import ctypes
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (MAIN_WINDOW, ProgramTest, Screenshot, geometry, poll,  # noqa: E402
                         unittest_main, xdotool)

# Six currencies (flag index, name, decimals, rate), CR LF line ends as the program writes them.
SETTINGS = "".join(
    line + "\r\n"
    for record in [
        (" 11 ", "FRF", " 2 ", " 6.55957 "),
        (" 5 ", "DEM", " 2 ", " 1.95583 "),
        (" 8 ", "ESP", " 0 ", " 166.386 "),
        (" 36 ", "ITL", " 0 ", " 1936.27 "),
        (" 6 ", "BEF", " 0 ", " 40.3399 "),
        (" 14 ", "NLG", " 2 ", " 2.20371 "),
    ]
    for line in record
).encode("cp1252")

YELLOW = (255, 255, 0)
CYAN = (128, 255, 255)
PURPLE = (128, 0, 128)


def leftmost_dark(shot, left, top, right, bottom):
    """The first column inside the box that holds a dark (text) pixel, or None."""
    for x in range(left, right):
        if any(sum(shot.at(x, y)) < 250 for y in range(top, bottom)):
            return x
    return None


def send_close_request(window):
    """What a window manager does for the close box: a WM_DELETE_WINDOW client message."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


class MainWindowTest(ProgramTest):
    SETTINGS = SETTINGS

    def screenshot_when(self, name, ready):
        """A screenshot once `ready(shot)` holds: the window draws after it is mapped and after input."""
        return poll(lambda: Screenshot(self.window, name), ready)

    def test_window_calculates_with_mouse_and_keyboard(self):
        self.assertEqual(geometry(self.window)[2:], MAIN_WINDOW)

        shot = self.screenshot_when("main_window_start.png", lambda shot: shot.at(280, 240) == PURPLE)
        # Bands from white at the top to yellow at the bottom, 256 bands of 2 units of a 512-unit scale.
        for y in (0, 100, 249, 400, 497):
            red, green, blue = shot.at(1, y)
            self.assertEqual((red, green), (255, 255), f"band at y={y}")
            self.assertLessEqual(abs(blue - (255 - int(y * 512 / MAIN_WINDOW[1] / 2))), 1, f"band at y={y}")
        self.assertEqual(shot.at(280, 240), PURPLE)
        self.assertEqual(shot.at(85, 12), YELLOW)  # row 0, active at start
        self.assertEqual(shot.at(85, 44), CYAN)  # row 1
        self.assertNotIn(shot.at(85, 62), (CYAN, YELLOW))  # between the rows at their design height
        start_text = leftmost_dark(shot, 82, 10, 270, 31)

        self.program.click(150, 70)  # row 2's readout (DEM)
        xdotool("type", "--delay", "30", "100")
        xdotool("key", "Return")
        shot = self.screenshot_when("main_window.png",
                                    lambda shot: leftmost_dark(shot, 82, 10, 270, 31) < start_text - 15)
        self.assertEqual(shot.at(85, 68), YELLOW)  # row 2 selected
        self.assertEqual(shot.at(85, 86), YELLOW)  # ... and taller than its design height (y 64..84)
        self.assertEqual(shot.at(85, 92), CYAN)  # row 3's readout lies over its lower part
        self.assertEqual(shot.at(85, 12), CYAN)
        self.assertEqual(shot.at(85, 62), CYAN)  # row 1 now 27 px tall, under row 2 from y=64
        # Row 0 now shows 100 DEM in Euro («51.13»), wider than the «0.» it showed.
        self.assertLess(leftmost_dark(shot, 82, 10, 270, 31), start_text - 15)

        self.program.click(346, 396)  # arret
        self.assert_ends_at_once()

    def test_alt_f4_ends_the_program(self):
        xdotool("key", "alt+F4")
        self.assert_ends_at_once()

    def test_close_box_ends_the_program(self):
        send_close_request(self.window)
        self.assert_ends_at_once()


if __name__ == "__main__":
    unittest_main()
