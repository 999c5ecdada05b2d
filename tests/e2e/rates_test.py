#!/usr/bin/env python3
"""Rates in the built program: an update with F5 and through the context menu from a local server
(rate_server.py, named by VARNOTEL_RATES_URL), and an import of the ECB's CSVs through the menu's
file dialog. Each checks the settings file's bytes, the date file and the amounts shown.

Usage: rates_test.py <path of the built varnotel>; the fixtures are in $VARNOTEL_TEST_DATA/rates.
"""
import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility  # noqa: E402
from e2e_support import (RATE_FIXTURES as FIXTURES, Program, RateServer, clipboard, copied, program_environment,  # noqa: E402
                         settings_bytes, twips, unittest_main, wait_for, xdotool)



# GBP and a lower-case CHF take the ECB's rates; the French franc and a name the ECB lacks keep theirs.
TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ", " 7 ", " chf ", " 2 ", " 1.5 ",
                " 11 ", "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 ")
UPDATED = settings_bytes(" 25 ", "GBP", " 2 ", " 0.84638 ", " 7 ", " chf ", " 2 ", " 0.9634 ",
                  " 11 ", "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 ")
# The newest line of the historical CSV is the same day's.
DATE_FILE = b"2024-06-28\r\n"

# Centres of the readouts of rows 0..2, in window pixels.
READOUT = {0: (twips(1200 + 2880 // 2), twips(120 + 375 // 2)),
           1: (twips(1200 + 2880 // 2), twips(600 + 315 // 2)),
           2: (twips(1200 + 2880 // 2), twips(1080 + 315 // 2))}
# The context menu's entries: their access keys.
MENU_UPDATE = "t"
MENU_IMPORT = "r"


class RatesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = RateServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def start(self, path):
        self.program = Program(TABLE, environment=program_environment(VARNOTEL_RATES_URL=self.server.url(path),
                                                                      **accessibility.ENVIRONMENT))
        self.addCleanup(self.program.close)
        self.window = self.program.window
        self.date_file = os.path.join(self.program.folder.name, "varnotel.date")
        xdotool("windowfocus", "--sync", self.window)

    def close_message(self, title):
        """Waits for the message box named `title` and closes it with Return."""
        box = self.program.wait_for_window(lambda found: True, f"the message «{title}»", name=title)
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
        self.program.wait_for_window(lambda found: True, "the message to close", gone=True, name=title)
        xdotool("windowfocus", "--sync", self.window)

    def choose_from_menu(self, access_key):
        """Opens the context menu with a right click and chooses the entry of access key `access_key`."""
        def shown():
            return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "varnotel"],
                                      capture_output=True, text=True).stdout.split())
        before = shown()
        xdotool("mousemove", "--window", self.window, 300, 470, "click", "3")
        wait_for(lambda: shown() > before, "the context menu")
        xdotool("key", access_key)

    def amount_in_row(self, row):
        """Row `row`'s amount, copied with Ctrl+C."""
        self.program.click(*READOUT[row])
        before = clipboard()
        xdotool("key", "ctrl+c")
        return wait_for(lambda: (lambda text: text if text != before else None)(clipboard()), "the copied amount")

    def check_applied(self):
        self.assertEqual(self.program.saved(), UPDATED)
        with open(self.date_file, "rb") as f:
            self.assertEqual(f.read(), DATE_FILE)
        self.program.click(*READOUT[0])
        xdotool("type", "--delay", 40, "100")
        xdotool("key", "Return")
        self.assertEqual(self.amount_in_row(1), "84.64")
        self.assertEqual(self.amount_in_row(2), "96.34")

    def test_f5_applies_the_daily_document(self):
        self.start("eurofxref-daily.xml")
        xdotool("key", "F5")
        self.close_message("Mettre à jour les taux")
        self.check_applied()

    def test_the_result_window_by_keyboard(self):
        # F6 goes to the result and back; Escape there closes it and gives the keyboard back to the
        # window, whose calculation goes on.
        self.start("eurofxref-daily.xml")
        xdotool("key", "--delay", 40, "1", "2", "plus", "F5")
        title = "Mettre à jour les taux"
        box = self.program.wait_for_window(lambda found: True, f"the message «{title}»", name=title)

        def has_keyboard(window, what):
            wait_for(lambda: int(xdotool("getwindowfocus")) == window, f"{what} to have the keyboard")
        for window, what in ((box, "the result"), (self.window, "the window"), (box, "the result")):
            xdotool("key", "F6")
            has_keyboard(window, what)
        xdotool("key", "Escape")
        self.program.wait_for_window(lambda found: True, "the message to close", gone=True, name=title)
        has_keyboard(self.window, "the window")
        xdotool("key", "--delay", 40, "3", "Return")
        self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), "15")

    def test_failed_updates_through_the_menu_change_nothing(self):
        for path in ("missing.xml", "garbage"):
            with self.subTest(path=path):
                self.start(path)
                self.choose_from_menu(MENU_UPDATE)
                self.close_message("Mettre à jour les taux")
                self.assertEqual(self.program.saved(), TABLE)
                self.assertFalse(os.path.exists(self.date_file))
                self.program.close()

    def test_the_ecb_csvs_are_imported_through_the_menu(self):
        for name in ("eurofxref.csv", "eurofxref-hist.csv"):
            with self.subTest(name=name):
                self.start("unused")
                self.choose_from_menu(MENU_IMPORT)
                dialog = self.program.wait_for_window(lambda found: True, "the file dialog", name="Importer des taux")
                xdotool("windowfocus", "--sync", dialog)
                # The name given in one edit: typed key by key, the name box's completion list,
                # filled as the dialog lists the folders of the path, can take the Return.
                accessibility.AccessibleProgram(self.program).fill_focused_field(os.path.join(FIXTURES, name))
                xdotool("key", "Return")
                # The result has the file dialog's title: wait for the dialog to go first.
                wait_for(lambda: dialog not in self.program.windows("Importer des taux"), "the file dialog to close")
                self.close_message("Importer des taux")
                self.check_applied()
                self.program.close()


if __name__ == "__main__":
    unittest_main()
