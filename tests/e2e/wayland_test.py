#!/usr/bin/env python3
"""The program as a native Wayland client: Debian's Weston runs nested in the test's X server (its
X11 backend, which has a keyboard seat), the program starts in it with Qt's wayland platform, keys
go to Weston's X window with xdotool, the window is read from screenshots of Weston's X window, the
copied text with wl-paste and the window's app id from the client's protocol log.

Usage: wayland_test.py <path of varnotel>
"""
import contextlib
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import Program, Screenshot, poll, program_environment, twips, unittest_main, wait_for, xdotool  # noqa: E402

PURPLE = b"\x80\x00\x80"  # the keypad panel
YELLOW = b"\xff\xff\x00"  # the active readout
SETTINGS = b" 5 \r\nFRF\r\n 2 \r\n 6.55957 \r\n"
SOCKET = "varnotel-test"
PROTOCOL_MESSAGE = re.compile(r"\[\s*\d+\.\d+\] ")  # a WAYLAND_DEBUG line: "[1234.567]  -> ..."
CALCULATRICE = (twips(4260 + 495 // 2), twips(5820 + 340 // 2))  # its centre in the window


class Weston:
    """Weston on the X server named by DISPLAY, with a runtime folder of its own, once its X window
    is up."""

    def __init__(self):
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        self.log_path = os.path.join(self.runtime.name, "weston.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={SOCKET}",
                 "--width=640", "--height=640", "--idle-time=0"],
                env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime.name), stdout=log, stderr=subprocess.STDOUT)
        self.window = wait_for(self.x11_window, "Weston's X window")
        wait_for(lambda: os.path.exists(os.path.join(self.runtime.name, SOCKET)), "Weston's socket")

    def x11_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"weston ended:\n{self.log()}")
        found = re.search(r"x11 output .* window id (\d+)", self.log())
        return int(found.group(1)) if found else None

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def client_environment(self):
        """What a client needs to reach this Weston."""
        return {"XDG_RUNTIME_DIR": self.runtime.name, "WAYLAND_DISPLAY": SOCKET, "QT_QPA_PLATFORM": "wayland"}

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.runtime.cleanup()


def shows_program(shot):
    """Whether Weston's screen shows the program's window: its purple panel and a yellow readout."""
    return shot.rgb.count(PURPLE) > 20000 and YELLOW in shot.rgb


def first_pixel(shot, colour):
    """(x, y) of the first pixel of `colour` in reading order."""
    index = shot.rgb.find(colour)
    while index % 3:
        index = shot.rgb.find(colour, index + 1)
    return index // 3 % shot.width, index // 3 // shot.width


class WaylandProgram(Program):
    """The program in `weston`; its window is Weston's X window once the program shows there."""

    def __init__(self, settings, weston):
        self.weston = weston
        # WAYLAND_DEBUG: the client's protocol messages on standard error, among them its app id.
        super().__init__(settings, environment=program_environment(WAYLAND_DEBUG="client",
                                                                   **weston.client_environment()))

    def wait_for_window(self, matches, what, gone=False, name=""):
        def shown():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended while waiting for {what}")
            return shows_program(Screenshot(self.weston.window, "wayland_start.png"))
        wait_for(shown, f"{what} in Weston", timeout=20)
        return self.weston.window


@contextlib.contextmanager
def stderr_into(path):
    """Makes `path` the standard error that processes started inside inherit."""
    saved = os.dup(2)
    try:
        with open(path, "wb") as f:
            os.dup2(f.fileno(), 2)
        yield
    finally:
        os.dup2(saved, 2)
        os.close(saved)


def xdotool_search(*terms):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", *terms], capture_output=True, text=True)
    return found.stdout.split()


def wl_paste(weston):
    """The text on `weston`'s clipboard, or None when nothing holds it."""
    result = subprocess.run(["wl-paste", "--no-newline"], env=dict(os.environ, **weston.client_environment()),
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


class WaylandTest(unittest.TestCase):
    def setUp(self):
        self.weston = Weston()
        self.addCleanup(self.weston.close)
        self.stderr_path = os.path.join(self.weston.runtime.name, "varnotel.stderr")
        with stderr_into(self.stderr_path):
            self.program = WaylandProgram(SETTINGS, self.weston)
        self.addCleanup(self.program.close)

    def test_keys_reach_the_window_and_the_copy_reaches_wayland_clipboard(self):
        # Weston gives the keyboard to the window it maps; its own X window needs the X focus.
        xdotool("windowfocus", "--sync", self.weston.window)
        xdotool("key", "--delay", 50, "1", "2", "plus", "3", "Return", "ctrl+c")
        self.assertEqual(poll(lambda: wl_paste(self.weston), lambda text: text == "15"), "15")
        self.assertTrue(shows_program(Screenshot(self.weston.window, "wayland_after_keys.png")))

        # The window's app id is the desktop entry's name, which ties it to its launcher entry; the
        # start centres the window through X11 calls that give way on Wayland without a word.
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        app_ids = [line for line in lines if ".set_app_id(" in line]
        self.assertEqual(len(app_ids), 1, app_ids)
        self.assertIn('.set_app_id("io.github.varnotel.Varnotel")', app_ids[0])
        self.assertEqual([line for line in lines if not PROTOCOL_MESSAGE.match(line)], [])

        # The calculator button skips the X11 search for a running calculator and starts one (xcalc,
        # which opens on the X server; it writes to the same standard error, so that is not read).
        shot = Screenshot(self.weston.window, "wayland_before_calculator.png")
        readout_x, readout_y = first_pixel(shot, YELLOW)  # inside the Euro readout's border
        self.program.click(readout_x - twips(1215) + CALCULATRICE[0], readout_y - twips(135) + CALCULATRICE[1],
                           window=self.weston.window)
        calculator = wait_for(lambda: xdotool_search("--class", "^xcalc$"), "the started calculator")
        subprocess.run(["xkill", "-id", calculator[0]], check=True, capture_output=True)  # it ends with its X link
        self.assertIsNone(self.program.process.poll())


if __name__ == "__main__":
    unittest_main()
