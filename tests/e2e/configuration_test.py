#!/usr/bin/env python3
"""Setting up a currency through the configuration dialog of the built program, driven with xdotool.

Usage: configuration_test.py <path of the built varnotel>
Screenshots go to $VARNOTEL_ARTIFACTS (configuration.png shows the dialog).
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

BINARY = ""
ARTIFACTS = os.environ.get("VARNOTEL_ARTIFACTS") or tempfile.gettempdir()

SETTINGS = "".join(
    line + "\r\n"
    for record in [(" 11 ", "FRF", " 2 ", " 6.55957 "), (" 5 ", "DEM", " 2 ", " 1.95583 ")]
    for line in record
).encode("cp1252")

DIALOG = (269, 246)  # 3945 x 3600 twips and the 3-pixel dialog frame around them
FRAME = 3
YELLOW = (255, 255, 128)
MAGENTA = (192, 0, 192)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def geometry(window):
    values = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def pixels(window, name):
    path = os.path.join(ARTIFACTS, name)
    subprocess.run(["import", "-window", str(window), path], check=True)
    width = int(subprocess.run(["identify", "-format", "%w", path], check=True, capture_output=True,
                               text=True).stdout)
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return lambda x, y: tuple(rgb[3 * (y * width + x):3 * (y * width + x) + 3])


class ConfigurationTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.settings = os.path.join(self.folder.name, "varnotel.cnf")
        with open(self.settings, "wb") as f:
            f.write(SETTINGS)
        env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.program = subprocess.Popen([BINARY, self.folder.name + os.sep], env=env)
        self.window = self.wait_for(lambda w: w[2:] == (372, 498), "the main window")
        xdotool("windowfocus", "--sync", self.window)

    def tearDown(self):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.folder.cleanup()

    def windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid), ""],
                               capture_output=True, text=True).stdout.split()
        return [int(w) for w in found]

    def wait_for(self, matches, what, gone=False):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.assertIsNone(self.program.poll(), "the program ended")
            found = [w for w in self.windows() if matches(geometry(w))]
            if gone and not found:
                return None
            if not gone and found:
                return found[0]
            time.sleep(0.05)
        self.fail(f"waiting for {what}")

    def click(self, window, x, y, repeat=1):
        xdotool("mousemove", "--window", window, x, y, "click", "--repeat", repeat, "--delay", 80, "1")

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True, capture_output=True,
                              text=True).stdout

    def test_a_new_currency_is_stored_and_converted(self):
        # Row 3 is the first unused row: double-click its empty flag box (60, 1320 twips).
        self.click(self.window, 17, 97, repeat=2)
        dialog = self.wait_for(lambda w: w[2:] == DIALOG, "the configuration dialog")
        x, y, _, _ = geometry(dialog)
        main_x, main_y, _, _ = geometry(self.window)
        self.assertLessEqual(abs((x + DIALOG[0] // 2) - (main_x + 372 // 2)), 2, "centred like the main window")

        # The palette entry CH (index 7, the first cell of the second line, 120 x 1380 twips).
        self.click(dialog, FRAME + 8 + 16, FRAME + 92 + 10)
        self.click(dialog, FRAME + 76 + 40, FRAME + 12 + 9)  # taux
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 40, "1,555")
        self.click(dialog, FRAME + 164 + 20, FRAME + 12 + 9)  # nom
        xdotool("type", "--delay", 40, "CHF")
        time.sleep(0.3)
        at = pixels(dialog, "configuration.png")
        self.assertEqual(at(FRAME + 2, FRAME + 200), YELLOW)
        self.assertEqual(at(FRAME + 6, FRAME + 100), MAGENTA)  # fond, 4 px left of the CH flag
        self.click(dialog, FRAME + 8 + 46, FRAME + 216 + 10)  # valider, "&Ok"
        self.wait_for(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)

        with open(self.settings, "rb") as f:
            self.assertEqual(f.read(), SETTINGS + b" 7 \r\nCHF\r\n 2 \r\n1,555\r\n")

        # 100 Euro in row 0, then "=": row 3 now holds CHF at 1.555 with 2 decimals.
        xdotool("windowfocus", "--sync", self.window)
        self.click(self.window, 150, 16)
        xdotool("type", "--delay", 40, "100")
        xdotool("key", "Return")
        self.click(self.window, 150, 95)  # row 3's readout
        self.click(self.window, 294, 370)  # copier
        deadline = time.monotonic() + 5
        while self.clipboard().strip() != "155.50" and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.clipboard().strip(), "155.50")

    def test_escape_closes_the_dialog_without_saving(self):
        self.click(self.window, 17, 45, repeat=2)  # row 1's flag (FRF)
        dialog = self.wait_for(lambda w: w[2:] == DIALOG, "the configuration dialog")
        self.click(dialog, FRAME + 164 + 20, FRAME + 12 + 9)  # nom
        xdotool("type", "--delay", 40, "X")
        xdotool("key", "Escape")
        self.wait_for(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)
        with open(self.settings, "rb") as f:
            self.assertEqual(f.read(), SETTINGS)


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    os.makedirs(ARTIFACTS, exist_ok=True)
    unittest.main()
