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
import accessibility  # noqa: E402
from e2e_support import Program, program_environment, settings_bytes, unittest_main, wait_for, xdotool  # noqa: E402

TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ")
TITLE = "Importer des taux"
# The context menu's import entry: its access key.
MENU_IMPORT = "r"


class ImportDialogTest(unittest.TestCase):
    def listed(self, seen, names, what):
        """Waits until the dialog's list of files shows every name of `names`."""
        files = wait_for(lambda: next(iter(seen.objects(seen.atspi.ROLE_TREE).values()), None), "the list of files")

        def shown():
            table = files.queryTable()
            return {table.getAccessibleAt(row, 0).name for row in range(table.nRows)}
        wait_for(lambda: names <= shown(), what)

    def test_pipes_and_proc_are_browsed_without_a_read(self):
        home = tempfile.TemporaryDirectory()
        self.addCleanup(home.cleanup)
        for name in ("pipe", "taux.csv"):
            os.mkfifo(os.path.join(home.name, name))
        os.mkdir(os.path.join(home.name, "dossier"))  # listed with them: the sign that they were looked at
        program = Program(TABLE, environment=program_environment(HOME=home.name, **accessibility.ENVIRONMENT))
        self.addCleanup(program.close)
        seen = accessibility.AccessibleProgram(program)
        xdotool("windowfocus", "--sync", program.window)
        xdotool("mousemove", "--window", program.window, 300, 470, "click", "3")
        wait_for(lambda: len(program.windows()) > 1, "the context menu")
        xdotool("key", MENU_IMPORT)
        dialog = program.wait_for_window(lambda found: True, "the file dialog", name=TITLE)
        xdotool("windowfocus", "--sync", dialog)
        # The home folder's pipes listed, then /proc: the program answers the accessibility bus
        # only while it reads its events, so each listing seen there was made without a read.
        # The folder is named in one edit, so that no completion list opens over the name box.
        self.listed(seen, {"dossier"}, "the listing of the home folder")
        seen.fill_focused_field("/proc/")
        xdotool("key", "Return")
        self.listed(seen, {"self", "sys"}, "the listing of /proc")
        xdotool("key", "Escape")
        program.wait_for_window(lambda found: True, "the file dialog to answer Escape", gone=True, name=TITLE)
        xdotool("windowfocus", "--sync", program.window)
        xdotool("key", "ctrl+q")
        self.assertEqual(program.process.wait(timeout=5), 0)
        self.assertEqual(program.saved(), TABLE)


if __name__ == "__main__":
    unittest_main()
