#!/usr/bin/env python3
"""What the built program tells the window manager about its main window, read with xprop: a fixed
size and a frame with a close box only; and where the window lies under a real window manager
(openbox) when twice the scale leaves the screen barely tall enough.

Usage: window_frame_test.py <path of the built varnotel>
"""
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (MAIN_WINDOW, MENU_CHART, Program, geometry, poll, program_environment, twips,  # noqa: E402
                         unittest_main, wait_for, xdotool)

SETTINGS = b" 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n"
# The Motif hints' fields and bits, as window managers read them.
FUNCTIONS, DECORATIONS = 1 << 0, 1 << 1
FUNC_ALL, FUNC_RESIZE, FUNC_MINIMIZE, FUNC_MAXIMIZE, FUNC_CLOSE = 1 << 0, 1 << 1, 1 << 3, 1 << 4, 1 << 5
DECOR_ALL, DECOR_RESIZEH, DECOR_MINIMIZE, DECOR_MAXIMIZE = 1 << 0, 1 << 2, 1 << 5, 1 << 6


def xprop(window, name):
    return subprocess.run(["xprop", "-id", str(window), name], check=True, capture_output=True,
                          text=True).stdout


def size_hint(hints, which):
    found = re.search(rf"program specified {which} size: (\d+) by (\d+)", hints)
    return (int(found.group(1)), int(found.group(2))) if found else None


def client_origin(window):
    """The window's client area's top-left corner on the screen."""
    info = subprocess.run(["xwininfo", "-id", str(window)], check=True, capture_output=True, text=True).stdout
    return tuple(int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", info).group(1)) for axis in "XY")


def frame_extents(window):
    """(left, right, top, bottom) of the frame the window manager drew, or None before it has."""
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", xprop(window, "_NET_FRAME_EXTENTS"))
    return tuple(int(n) for n in found.groups()) if found else None


class HintsTest(unittest.TestCase):
    def test_fixed_size_and_only_a_close_box(self):
        program = Program(SETTINGS)
        self.addCleanup(program.close)
        hints = xprop(program.window, "WM_NORMAL_HINTS")
        self.assertEqual(size_hint(hints, "minimum"), MAIN_WINDOW, hints)
        self.assertEqual(size_hint(hints, "maximum"), MAIN_WINDOW, hints)

        motif = [int(n, 16) for n in xprop(program.window, "_MOTIF_WM_HINTS").split("=")[1].split(",")]
        flags, functions, decorations = motif[:3]
        self.assertEqual(flags & (FUNCTIONS | DECORATIONS), FUNCTIONS | DECORATIONS, motif)
        self.assertEqual(functions & (FUNC_ALL | FUNC_RESIZE | FUNC_MINIMIZE | FUNC_MAXIMIZE), 0, motif)
        self.assertTrue(functions & FUNC_CLOSE, motif)
        self.assertEqual(decorations & (DECOR_ALL | DECOR_RESIZEH | DECOR_MINIMIZE | DECOR_MAXIMIZE), 0, motif)


def screen_size():
    return tuple(int(n) for n in re.search(
        r"dimensions:\s+(\d+)x(\d+)", subprocess.run(["xdpyinfo"], capture_output=True, text=True).stdout).groups())


class PlacementTest(unittest.TestCase):
    """At twice the scale the window is 744 x 996 pixels and its frame, title bar included, only
    just fits a 1024-pixel screen: it must be centred by its whole frame, inside the screen."""

    def setUp(self):
        self.assertTrue(shutil.which("openbox"), "openbox is part of the test set-up")
        # An earlier test's window manager leaves its mark on the root window: it goes first, so
        # that the wait below is for this one.
        subprocess.run(["xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK"], check=True)
        wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (wm.terminate(), wm.wait()))
        wait_for(lambda: "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                        capture_output=True, text=True).stdout,
                 "the window manager")

    def test_centred_inside_the_screen_at_scale_two(self):
        program = Program(SETTINGS, environment=program_environment(QT_SCALE_FACTOR="2"))
        self.addCleanup(program.close)
        screen = screen_size()
        width, height = 2 * MAIN_WINDOW[0], 2 * MAIN_WINDOW[1]
        left, right, top, bottom = wait_for(lambda: frame_extents(program.window), "the frame")

        def frame():
            x, y = client_origin(program.window)
            return x - left, y - top, x + width + right, y + height + bottom

        # Centred to within one pixel of the scaled coordinates (two of the screen's).
        centred = lambda f: abs(f[0] + f[2] - screen[0]) <= 4 and abs(f[1] + f[3] - screen[1]) <= 4  # noqa: E731
        placed = poll(frame, centred, timeout=5)
        self.assertGreaterEqual(placed[0], 0, placed)
        self.assertGreaterEqual(placed[1], 0, placed)
        self.assertLessEqual(placed[2], screen[0], placed)
        self.assertLessEqual(placed[3], screen[1], placed)
        self.assertTrue(centred(placed), f"frame {placed} is not centred on a {screen} screen")

    def test_help_and_chart_windows_inside_the_screen(self):
        """Both open level with the main window, beside it where there is room, their frames whole on
        its screen (neither fits beside the centred main window on a 1280-pixel screen: each goes to
        the wider side, moved back inside)."""
        program = Program(b" 25 \r\nGBP\r\n 2 \r\n 0.8 \r\n")
        self.addCleanup(program.close)
        screen = screen_size()
        main_frame = self.frame(program.window)
        xdotool("windowfocus", "--sync", program.window)
        program.click(twips(1200 + 2880 // 2), twips(600 + 315 // 2))
        program.choose_from_menu_key(MENU_CHART)
        chart = program.wait_for_window(lambda found: True, "the chart window", name="^Historique de GBP$")
        xdotool("windowfocus", "--sync", program.window)
        xdotool("key", "F1")
        help_window = program.wait_for_window(lambda found: True, "the help window", name="^Aide de Varnotel$")
        level = main_frame[1] + main_frame[3]
        for window in (chart, help_window):
            placed = poll(lambda: self.frame(window),
                          lambda f: f[0] >= 0 and f[1] >= 0 and f[2] <= screen[0] and f[3] <= screen[1] and
                          abs(f[1] + f[3] - level) <= 2, timeout=5)
            self.assertTrue(placed[0] >= 0 and placed[1] >= 0 and placed[2] <= screen[0] and placed[3] <= screen[1],
                            f"frame {placed} is not inside a {screen} screen")
            self.assertLessEqual(abs(placed[1] + placed[3] - level), 2,
                                 f"frame {placed} is not level with the main window's {main_frame}")

    @staticmethod
    def frame(window):
        """(left, top, right, bottom) of the window's frame on the screen, once it has one."""
        left, right, top, bottom = wait_for(lambda: frame_extents(window), "the frame")
        _, _, width, height = geometry(window)
        x, y = client_origin(window)
        return x - left, y - top, x + width + right, y + height + bottom

if __name__ == "__main__":
    unittest_main()
