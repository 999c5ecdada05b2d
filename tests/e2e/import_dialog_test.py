#!/usr/bin/env python3
"""The import's file dialog never waits on a file it lists: opened in a home folder holding named
pipes, then taken into /proc (whose kmsg blocks a reader), it still answers Escape, and the program
quits at once.

Usage: import_dialog_test.py <path of the built varnotel>
"""
import os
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
        # The first Escape may only close the name box's completion list.
        xdotool("key", "Escape")
        if poll(lambda: not program.windows(TITLE), timeout=1.0) is None:
            xdotool("key", "Escape")
        program.wait_for_window(lambda found: True, "the file dialog to close", gone=True, name=TITLE)
        xdotool("windowfocus", "--sync", program.window)
        xdotool("key", "ctrl+q")
        self.assertEqual(program.process.wait(timeout=5), 0)
        self.assertEqual(program.saved(), TABLE)


if __name__ == "__main__":
    unittest_main()
