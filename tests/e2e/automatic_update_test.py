#!/usr/bin/env python3
"""The rates' trust rules in the built program: the automatic update against the local rate server
(rate_server.py, named by VARNOTEL_RATES_URL) when varnotel.ini turns it on, and none when it does
not; an older file than the rates held, answered «Non», changes no byte.

Usage: automatic_update_test.py <path of the built varnotel>; the fixtures are in
$VARNOTEL_TEST_DATA/rates.
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility  # noqa: E402
from e2e_support import (Folder, Program, RateServer, clipboard, program_environment, settings_bytes, unittest_main,  # noqa: E402
                         wait_for, xdotool)


TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ", " 7 ", " chf ", " 2 ", " 1.5 ",
                       " 11 ", "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 ")
UPDATED = settings_bytes(" 25 ", "GBP", " 2 ", " 0.84638 ", " 7 ", " chf ", " 2 ", " 0.9634 ",
                         " 11 ", "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 ")
ON = b"[Rates]\r\nAutomaticUpdate=true\r\n"
# The context menu's import entry: its access key.
MENU_IMPORT = "r"


class AutomaticUpdateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = RateServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def start(self, files, path="eurofxref-daily.xml"):
        folder = Folder(files)
        self.addCleanup(folder.folder.cleanup)
        self.before = len(self.server.requests())
        environment = program_environment(VARNOTEL_RATES_URL=self.server.url(path), **accessibility.ENVIRONMENT)
        self.program = Program(b"", sharing=folder, environment=environment)
        self.addCleanup(self.program.close)
        return folder

    def new_requests(self):
        return self.server.requests()[self.before:]

    def update_with_f5(self):
        """F5, then its answer closed: every request the program made before it has reached the
        server by then."""
        xdotool("windowfocus", "--sync", self.program.window)
        xdotool("key", "F5")
        title = "Mettre à jour les taux"
        box = self.program.wait_for_window(lambda found: True, f"the message «{title}»", name=title)
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
        self.program.wait_for_window(lambda found: True, "the message to close", gone=True, name=title)

    def test_stale_rates_and_automatic_update_on_fetch_once(self):
        folder = self.start({"varnotel.cnf": TABLE, "varnotel.date": b"2024-06-27\r\n", "varnotel.ini": ON})
        wait_for(lambda: folder.read("varnotel.date") == b"2024-06-28\r\n", "the new date")
        self.assertEqual(folder.read("varnotel.cnf"), UPDATED)
        # Quiet on success: no window but the main one (a message would take F5's place below).
        self.assertEqual(self.program.windows(), [self.program.window])
        # The update itself asked once; F5's is the only request after it.
        self.update_with_f5()
        self.assertEqual(wait_for(lambda: self.new_requests()[1:] and self.new_requests(), "F5's request"),
                         ["/eurofxref-daily.xml"] * 2)

    def test_automatic_update_off_fetches_nothing(self):
        # A document that is not there: F5's update fails and changes nothing. Its request is the
        # only one: an automatic update would have asked before it, from the first paint.
        folder = self.start({"varnotel.cnf": TABLE, "varnotel.date": b"2024-06-27\r\n"}, path="missing.xml")
        self.update_with_f5()
        self.assertEqual(wait_for(self.new_requests, "F5's request"), ["/missing.xml"])
        self.assertEqual(folder.read("varnotel.cnf"), TABLE)

    def test_an_older_file_answered_non_changes_nothing(self):
        origins = (b"varnotel origins 1\r\nE\t2024-06-28\t0.84638\tGBP\r\nE\t2024-06-28\t0.9634\tCHF\r\n")
        folder = self.start({"varnotel.cnf": UPDATED, "varnotel.date": b"2024-06-28\r\n",
                             "varnotel.origins": origins,
                             "older.csv": b"Date, GBP, CHF, \r\n27 June 2024, 0.85, 0.96, \r\n"})
        window = self.program.window
        xdotool("windowfocus", "--sync", window)
        before = len(self.program.windows())
        xdotool("mousemove", "--window", window, 300, 470, "click", "3")
        wait_for(lambda: len(self.program.windows()) > before, "the context menu")
        xdotool("key", MENU_IMPORT)
        dialog = self.program.wait_for_window(lambda found: True, "the file dialog", name="Importer des taux")
        xdotool("windowfocus", "--sync", dialog)
        # The name in one edit, so that no completion list takes the Return.
        accessibility.AccessibleProgram(self.program).fill_focused_field(folder.path("older.csv"))
        xdotool("key", "Return")
        # The question has the dialog's title: it is the window of that name that is not the dialog.
        question = wait_for(lambda: next((w for w in self.program.windows("Importer des taux") if w != dialog), None),
                            "the question")
        xdotool("windowfocus", "--sync", question)
        xdotool("key", "Escape")
        self.program.wait_for_window(lambda found: True, "the question to close", gone=True, name="Importer des taux")
        self.assertEqual(folder.read("varnotel.cnf"), UPDATED)
        self.assertEqual(folder.read("varnotel.date"), b"2024-06-28\r\n")
        self.assertEqual(folder.read("varnotel.origins"), origins)

    def test_keys_typed_after_f5_stay_with_the_window(self):
        """The result shows beside the window without taking the keyboard: «+ 4 Enter» typed once it
        is up still go to the calculation."""
        self.start({"varnotel.cnf": TABLE}, path="slow/eurofxref-daily.xml")
        window = self.program.window
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "F5")
        xdotool("type", "--delay", 40, "12")
        result = self.program.wait_for_window(lambda found: True, "the result", name="Mettre à jour les taux")
        xdotool("type", "--delay", 40, "+4")
        xdotool("key", "Return")
        before = clipboard()
        xdotool("key", "ctrl+c")
        self.assertEqual(wait_for(lambda: (lambda text: text if text != before else None)(clipboard()), "the copy"),
                         "16")
        self.assertIn(result, self.program.windows("Mettre à jour les taux"))  # still open beside it


if __name__ == "__main__":
    unittest_main()
