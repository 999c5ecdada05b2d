#!/usr/bin/env python3
"""The currency picker of the built program, by the keyboard alone: F3, «jpy», Enter fills the first
free row with the yen, its decimals, the newest ECB rate the program holds and the Japanese flag;
the settings file holds the European Union's palette entry for it, which a second instance reads
without changing the file, and shows the row's own flag too.

Usage: currency_picker_test.py <path of the built varnotel>
Screenshots go to $VARNOTEL_ARTIFACTS (currency_picker.png shows the picker filtered).
"""
import csv
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_support  # noqa: E402
from e2e_support import (Program, ProgramTest, Screenshot, poll, settings_bytes, unittest_main,  # noqa: E402
                         xdotool)

FRF = (" 11 ", "FRF", " 2 ", " 6.55957 ")
DEM = (" 5 ", "DEM", " 2 ", " 1.95583 ")
ROW_3_FLAG = (4 + 16, 88 + 10)  # the middle of row 3's flag: 60 x 1320 twips, a 32 x 20 picture


def newest_yen():
    """The date and yen rate of the newest day of the history shipped beside the program."""
    shipped = os.path.join(os.path.dirname(e2e_support.BINARY), "eurofxref-hist.csv")
    with open(shipped, newline="") as f:
        rows = csv.reader(f)
        header = [name.strip() for name in next(rows)]
        newest = max(rows, key=lambda row: row[0])
    return newest[0], newest[header.index("JPY")].strip()


def red(colour):
    """The Japanese flag's disc, where the European flag of entry 37 is blue."""
    r, g, b = colour
    return r > 150 and g < 80 and b < 80


def shown_flag(window, name):
    """The colour in the middle of row 3's flag, once the window has drawn it red (or in the end)."""
    return poll(lambda: Screenshot(window, name).at(*ROW_3_FLAG), red)


class CurrencyPickerTest(ProgramTest):
    SETTINGS = settings_bytes(*FRF, *DEM)

    def test_the_keyboard_alone_fills_a_row_with_the_yen(self):
        xdotool("key", "F3")
        picker = self.program.wait_for_window(lambda w: True, "the currency picker", name="^Choisir une devise$")
        xdotool("windowfocus", "--sync", picker)
        xdotool("type", "--delay", 60, "jpy")
        Screenshot(picker, "currency_picker.png")
        xdotool("key", "Return")
        self.program.wait_for_window(lambda w: True, "the picker to close", gone=True, name="^Choisir une devise$")

        date, rate = newest_yen()
        expected = self.SETTINGS + settings_bytes(" 37 ", "JPY", " 0 ", f" {rate} ")
        self.assertEqual(self.program.saved(), expected)
        folder = os.path.dirname(self.program.settings)
        with open(os.path.join(folder, "varnotel.flags"), "rb") as f:
            self.assertEqual(f.read(), b"varnotel flags 1\r\nJP\tJPY\r\n")
        with open(os.path.join(folder, "varnotel.origins"), "rb") as f:
            self.assertIn(f"E\t{date}\t{rate}\tJPY\r\n".encode(), f.read())
        self.assertTrue(red(shown_flag(self.window, "currency_picker_row.png")))

        # A second instance reads the file as it stands, changes nothing and shows the flag too.
        second = Program(None, sharing=self.program)
        self.addCleanup(second.close)
        self.assertTrue(red(shown_flag(second.window, "currency_picker_second.png")))
        self.assertEqual(self.program.saved(), expected)


if __name__ == "__main__":
    unittest_main()
