#!/usr/bin/env python3
"""The import's file dialog never waits on a file it lists: opened in a home folder holding named
pipes, then taken into /proc (whose kmsg blocks a reader), it still answers Escape, and the program
quits at once.

Usage: import_dialog_test.py <path of the built varnotel>
"""
import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (Program, poll, program_environment, settings_bytes, unittest_main, wait_for,  # noqa: E402
                         xdotool)

TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ")
TITLE = "Importer des taux"
# The context menu's import entry as keyboard steps from its top (no date line without a date file).
MENU_IMPORT = 6


class ImportDialogTest(unittest.TestCase):
    def test_pipes_and_proc_are_browsed_without_a_read(self):
        home = tempfile.TemporaryDirectory()
        self.addCleanup(home.cleanup)
        for name in ("pipe", "taux.csv"):
            os.mkfifo(os.path.join(home.name, name))
        program = Program(TABLE, environment=program_environment(HOME=home.name))
        self.addCleanup(program.close)
        xdotool("windowfocus", "--sync", program.window)
        xdotool("mousemove", "--window", program.window, 300, 470, "click", "3")
        wait_for(lambda: len(program.windows()) > 1, "the context menu")
        xdotool("key", "--delay", 60, *["Down"] * MENU_IMPORT, "Return")
        dialog = program.wait_for_window(lambda found: True, "the file dialog", name=TITLE)
        xdotool("windowfocus", "--sync", dialog)
        xdotool("type", "--delay", 20, "/proc/")
        xdotool("key", "Return")
        # Escape closes the name box's completion list first, if it is open, then the dialog; a
        # window that no longer reads its events answers neither.
        for _ in range(20):
            if not program.windows(TITLE):
                break
            subprocess.run(["xdotool", "windowfocus", str(dialog)], capture_output=True)  # gone meanwhile: no matter
            xdotool("key", "Escape")
            poll(lambda: not program.windows(TITLE), timeout=1.0)
        self.assertEqual(program.windows(TITLE), [], "the file dialog did not answer Escape")
        xdotool("windowfocus", "--sync", program.window)
        xdotool("key", "ctrl+q")
        self.assertEqual(program.process.wait(timeout=5), 0)
        self.assertEqual(program.saved(), TABLE)


if __name__ == "__main__":
    unittest_main()
