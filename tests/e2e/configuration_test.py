#!/usr/bin/env python3
"""Setting up a currency through the configuration dialog of the built program, driven with xdotool.

Usage: configuration_test.py <path of the built varnotel>
Screenshots go to $VARNOTEL_ARTIFACTS (configuration.png shows the dialog).
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (MAIN_WINDOW, ProgramTest, Screenshot, clipboard, copied, geometry, poll,  # noqa: E402
                         unittest_main, wait_for, xdotool)

SETTINGS = "".join(
    line + "\r\n"
    for record in [(" 11 ", "FRF", " 2 ", " 6.55957 "), (" 5 ", "DEM", " 2 ", " 1.95583 ")]
    for line in record
).encode("cp1252")

DIALOG = (269, 246)  # 3945 x 3600 twips and the 3-pixel dialog frame around them
FRAME = 3
YELLOW = (255, 255, 128)
MAGENTA = (192, 0, 192)


class ConfigurationTest(ProgramTest):
    SETTINGS = SETTINGS

    def wait_for_dialog(self, what, gone=False):
        return self.program.wait_for_window(lambda w: w[2:] == DIALOG, what, gone=gone)

    def test_a_new_currency_is_stored_and_converted(self):
        # Row 3 is the first unused row: double-click its empty flag box (60, 1320 twips).
        self.program.click(17, 97, repeat=2)
        dialog = self.wait_for_dialog("the configuration dialog")
        x, y, _, _ = geometry(dialog)
        main_x, main_y, _, _ = geometry(self.window)
        self.assertLessEqual(abs((x + DIALOG[0] // 2) - (main_x + MAIN_WINDOW[0] // 2)), 2,
                             "centred like the main window")

        # The palette entry CH (index 7, the first cell of the second line, 120 x 1380 twips).
        self.program.click(FRAME + 8 + 16, FRAME + 92 + 10, window=dialog)
        self.program.click(FRAME + 76 + 40, FRAME + 12 + 9, window=dialog)  # taux
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 40, "1,555")
        self.program.click(FRAME + 164 + 20, FRAME + 12 + 9, window=dialog)  # nom
        xdotool("type", "--delay", 40, "CHF")
        # The dialog redraws after the clicks: its yellow border and the CH flag's mark, once drawn.
        shot = poll(lambda: Screenshot(dialog, "configuration.png"),
                    lambda shot: shot.at(FRAME + 2, FRAME + 200) == YELLOW and shot.at(FRAME + 6, FRAME + 100) == MAGENTA)
        self.assertEqual(shot.at(FRAME + 2, FRAME + 200), YELLOW)
        self.assertEqual(shot.at(FRAME + 6, FRAME + 100), MAGENTA)  # fond, 4 px left of the CH flag
        self.program.click(FRAME + 8 + 46, FRAME + 216 + 10, window=dialog)  # valider, "&Ok"
        self.wait_for_dialog("the dialog to close", gone=True)

        self.assertEqual(self.program.saved(), SETTINGS + b" 7 \r\nCHF\r\n 2 \r\n1,555\r\n")

        # 100 Euro in row 0, then "=": row 3 now holds CHF at 1.555 with 2 decimals.
        xdotool("windowfocus", "--sync", self.window)
        self.program.click(150, 16)
        xdotool("type", "--delay", 40, "100")
        xdotool("key", "Return")
        self.program.click(150, 95)  # row 3's readout
        self.program.click(294, 370)  # copier
        copied = poll(lambda: (clipboard() or "").strip(), lambda text: text == "155.50", timeout=5)
        self.assertEqual(copied, "155.50")

    def test_escape_closes_the_dialog_without_saving(self):
        self.program.click(17, 45, repeat=2)  # row 1's flag (FRF)
        dialog = self.wait_for_dialog("the configuration dialog")
        self.program.click(FRAME + 164 + 20, FRAME + 12 + 9, window=dialog)  # nom
        xdotool("type", "--delay", 40, "X")
        xdotool("key", "Escape")
        self.wait_for_dialog("the dialog to close", gone=True)
        self.assertEqual(self.program.saved(), SETTINGS)


class KeyboardOnlyTest(ProgramTest):
    """A currency changed without the mouse: the arrows choose its row, F2 opens the dialog, Tab
    reaches the palette, the arrows and Space choose a flag, Alt+O saves."""
    SETTINGS = b" 25 \r\nGBP\r\n 2 \r\n 0.87 \r\n"  # the United Kingdom's flag, entry 25

    def has_focus(self, window, what):
        wait_for(lambda: int(xdotool("getwindowfocus")) == window, f"{what} to have the focus")

    def test_the_keyboard_all_the_way(self):
        xdotool("key", "--delay", 40, "Down", "1", "0", "0", "Return", "F2")
        dialog = self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
        self.has_focus(dialog, "the dialog")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 40, "0.9")
        # Tab: nom, valider, supprimer, Nbdecimal, then the palette at GBP's flag; Right is Poland's.
        xdotool("key", "--delay", 40, *["Tab"] * 5, "Right", "space", "alt+o")
        self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)
        self.assertEqual(self.program.saved(), b" 26 \r\nGBP\r\n 2 \r\n0.9\r\n")

        # The row's currency changed, so the Euro row is active again with the 114.94 Euro that
        # 100 GBP were; Down goes to GBP, now converted at the new rate.
        xdotool("windowfocus", "--sync", self.window)  # as a window manager would
        self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), "114.94")
        xdotool("key", "Down")
        self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), "103.45")


if __name__ == "__main__":
    unittest_main()
