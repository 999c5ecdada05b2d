#!/usr/bin/env python3
"""After the configuration dialog saves, or another program changes the file, the amounts on
screen belong to the currency beside them: the active currency keeps its amount and the other
rows are converted from it (in the row it moved to when rows closed up), or, when no row or
several hold it now, the Euro row becomes the active one, every row is converted from its
amount and the calculation in progress ends. A reload leaves the rows' look as it was unless
it moves the active row.

Usage: reload_test.py <path of the built varnotel>
"""
import os
import shutil
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility  # noqa: E402
from e2e_support import (Program, ProgramTest, Screenshot, copied, program_environment, twips,  # noqa: E402
                         unittest_main, xdotool)

# Rates that convert exactly: 10 Euro are 20 FRF, 40 DEM and 100 ESP.
SETTINGS = "".join(
    line + "\r\n"
    for record in [(" 11 ", "FRF", " 2 ", " 2 "), (" 5 ", "DEM", " 2 ", " 4 "), (" 8 ", "ESP", " 0 ", " 10 ")]
    for line in record
).encode("cp1252")

DIALOG = (269, 246)
FRAME = 3
TAUX = (FRAME + 76 + 40, FRAME + 12 + 9)
NOM = (FRAME + 164 + 20, FRAME + 12 + 9)
VALIDER = (FRAME + 8 + 46, FRAME + 216 + 10)
SUPPRIMER = (FRAME + 164 + 46, FRAME + 216 + 10)
# Each row's flag (the last empty ones too), its name and its readout, by row.
NAME_X, READOUT_X = twips(510 + 200), twips(1200 + 1440)


def row_top(row):
    return 120 if row == 0 else 600 + 360 * (row - 1)


def readout(row):
    return READOUT_X, twips(row_top(row) + 150)


def flag(row):
    return twips(60 + 200), twips(row_top(row) + 140)


class ReloadHelpers(ProgramTest):
    """A reload that another program's change causes is waited for by reading the rows through
    AT-SPI: a click or a key to read them could come before it and change what it keeps."""
    SETTINGS = SETTINGS
    ENVIRONMENT = accessibility.ENVIRONMENT

    def setUp(self):
        super().setUp()
        self.seen = accessibility.AccessibleProgram(self.program)

    def enter(self, row, amount):
        self.program.click(*readout(row))
        xdotool("type", "--delay", 30, amount)
        xdotool("key", "Return")

    def configure(self, row, *steps):
        """Opens the dialog on `row` and runs `steps`, each a (button, text to type) pair."""
        self.program.click(*flag(row), repeat=2)
        dialog = self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
        for button, text in steps:
            self.program.click(*button, window=dialog)
            if text is not None:
                xdotool("key", "ctrl+a")
                xdotool("type", "--delay", 30, text)
        self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)
        xdotool("windowfocus", "--sync", self.window)

    def assert_rows(self, active, amounts):
        """The active row's amount, then each row's amount (clicking a readout selects its row)."""
        self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), active, "the active amount")
        shown = {}
        for row in amounts:
            self.program.click(*readout(row))
            shown[row] = copied(lambda: xdotool("key", "ctrl+c"))
        self.assertEqual(shown, amounts)


class ReloadTest(ReloadHelpers):
    """The dialog's save."""

    def test_deleting_a_row_above_the_active_one(self):
        self.enter(3, "100")  # ESP
        self.configure(2, (SUPPRIMER, None))  # DEM goes, ESP moves up to row 2 with its amount
        self.assert_rows("100.", {0: "10", 1: "20", 2: "100."})
        self.assertEqual(self.program.saved(), SETTINGS[:20] + SETTINGS[40:])

    def test_deleting_the_active_row(self):
        self.enter(2, "100")  # DEM: 25 Euro
        self.configure(2, (SUPPRIMER, None))
        self.assert_rows("25", {0: "25", 1: "50", 2: "250"})

    def test_changing_a_rate(self):
        cases = [
            # Another row's rate: the active FRF keeps its «100.», DEM is converted at its new rate.
            ("another row", 2, "8", {0: "50", 1: "100.", 2: "400", 3: "500"}),
            # The active row's own rate: its «100.» stays, every other row follows the new rate
            # (DEM's is 8 since the case above).
            ("the active row", 1, "5", {0: "20", 1: "100.", 2: "160", 3: "200"}),
        ]
        for name, row, rate, amounts in cases:  # one after the other, on the same window
            with self.subTest(name):
                self.enter(1, "100")
                self.configure(row, (TAUX, rate), (VALIDER, None))
                self.assert_rows("100.", amounts)

    def test_giving_the_active_row_another_currency(self):
        # The 100 typed were FRF: once the row holds CHF, the Euro row keeps their 50 Euro.
        self.enter(1, "100")
        self.configure(1, (NOM, "CHF"), (TAUX, "4"), (VALIDER, None))
        self.assert_rows("50", {0: "50", 1: "200", 2: "200", 3: "500"})

    def test_adding_a_row(self):
        self.enter(1, "100")  # FRF: 50 Euro
        self.configure(4, (TAUX, "3"), (VALIDER, None))
        self.assert_rows("100.", {0: "50", 1: "100.", 2: "200", 3: "500", 4: "150"})


def records(*currencies):
    """The settings file holding these of SETTINGS's currencies (FRF, DEM, ESP), in this order."""
    lines = SETTINGS.split(b"\r\n")
    wanted = {"FRF": 0, "DEM": 1, "ESP": 2}
    return b"".join(b"\r\n".join(lines[4 * wanted[c]:4 * wanted[c] + 4]) + b"\r\n" for c in currencies)


def replace_file(path, content):
    """Writes `content` to `path` as an editor's atomic save does: a temporary file renamed over it."""
    temporary = path + ".new"
    with open(temporary, "wb") as f:
        f.write(content)
    os.replace(temporary, path)


class ChangedElsewhereTest(ReloadHelpers):
    """Another program rewrites the file in the middle of a calculation."""

    def active(self):
        return copied(lambda: xdotool("key", "ctrl+c"))

    def test_a_fallback_ends_the_calculation(self):
        # DEM active: «1 2 + 3» shows 3 Euro (12 DEM) in the Euro row. DEM goes: the Euro row is
        # active with its 3 and the next keys start a new calculation there, as after the clear
        # key: an operator before any number only sets the pending operator.
        for keys, shown in (("Return", "3"), ("4 Return", "4."), ("+ 1 Return", "1.")):
            with self.subTest(keys):
                program = Program(SETTINGS, environment=program_environment(**self.ENVIRONMENT))
                self.addCleanup(program.close)
                self.program, self.window = program, program.window
                seen = accessibility.AccessibleProgram(program)
                xdotool("windowfocus", "--sync", self.window)
                self.program.click(*readout(2))
                xdotool("type", "--delay", 30, "12+3")
                seen.wait_for_rows({2: "3."}, "the keys typed", active=2)
                replace_file(self.program.settings, records("FRF", "ESP"))
                seen.wait_for_rows({0: "3"}, "the reload without DEM", active=0)
                xdotool("key", "--delay", 30, *keys.split())
                self.assertEqual(self.active(), shown)

    def test_rows_closing_up_keep_the_calculation(self):
        # ESP active with «100 + 2»; FRF goes, ESP moves up to row 2 with «2.», and Enter adds.
        self.program.click(*readout(3))
        xdotool("type", "--delay", 30, "100+2")
        self.seen.wait_for_rows({3: "2."}, "the keys typed", active=3)
        replace_file(self.program.settings, records("DEM", "ESP"))
        self.seen.wait_for_rows({2: "2."}, "ESP moved up to row 2", active=2)
        xdotool("key", "Return")
        self.assert_rows("102", {0: "10.20", 1: "40.80", 2: "102"})

    def test_a_reload_keeps_the_look_of_rows_never_clicked(self):
        # Row 0 keeps its design height (no yellow below it) and row 3 its own (no cyan below it),
        # whether the dialog was closed by Escape or another program changed a rate.
        def reload_by_escape():
            self.program.click(*flag(1), repeat=2)
            self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
            xdotool("key", "Escape")
            self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)
            xdotool("windowfocus", "--sync", self.window)

        def reload_by_another_program():
            replace_file(self.program.settings, SETTINGS.replace(b" 4 \r\n", b" 8 \r\n"))  # DEM at 8
            self.seen.wait_for_rows({2: "80"}, "DEM at its new rate")

        xdotool("type", "--delay", 30, "10+")
        for name, reload in (("dialog closed by Escape", reload_by_escape),
                             ("changed by another program", reload_by_another_program)):
            with self.subTest(name):
                reload()
                shot = Screenshot(self.window, f"reload_look_{name.split()[0]}.png")
                below_row_0 = shot.at(READOUT_X, twips(120 + 375) + 3)
                below_row_3 = shot.at(READOUT_X, twips(row_top(3) + 315) + 3)
                self.assertNotEqual(below_row_0, (255, 255, 0), "row 0 grew to its selected height")
                self.assertNotEqual(below_row_3, (128, 255, 255), "row 3 grew to its unselected height")
        self.assert_rows("10.", {2: "80"})  # the second reload took place

    def test_a_file_written_in_place_in_two_halves(self):
        # An editor writes the file in place and pauses halfway, inside DEM's record: the half file
        # would lose ESP, the active currency; the whole one keeps it.
        self.enter(3, "100")
        content = SETTINGS.replace(b" 2 \r\n 2 \r\n", b" 2 \r\n 4 \r\n", 1)  # FRF at 4
        with open(self.program.settings, "wb") as f:
            f.write(content[:26])  # up to DEM's flag line
            f.flush()
            time.sleep(0.6)
            f.write(content[26:])
        self.seen.wait_for_rows({1: "40", 3: "100."}, "the whole file", active=3)
        self.assert_rows("100.", {0: "10", 1: "40", 3: "100."})

    def test_another_file_changing_in_the_folder(self):
        # Another program replaces its own file in the folder every 50 ms; the change of
        # varnotel.cnf is reloaded within the usual quiet period all the same.
        self.enter(1, "100")  # FRF: 50 Euro
        stop = threading.Event()

        def churn():
            other = os.path.join(self.program.folder.name, "other.txt")
            while not stop.is_set():
                replace_file(other, str(time.monotonic()).encode())
                time.sleep(0.05)

        worker = threading.Thread(target=churn)
        worker.start()
        try:
            time.sleep(0.3)
            replace_file(self.program.settings, records("DEM", "ESP"))  # FRF goes
            self.seen.wait_for_rows({0: "50"}, "the reload without FRF", active=0)
        finally:
            stop.set()
            worker.join()

    def test_the_folder_deleted_and_created_again(self):
        self.enter(1, "100")  # FRF: 50 Euro
        folder = os.path.dirname(self.program.settings)
        shutil.rmtree(folder)
        self.seen.wait_for_rows({0: "50"}, "the rows gone with the file", active=0)
        os.mkdir(folder)
        replace_file(self.program.settings, records("FRF", "DEM"))
        self.seen.wait_for_rows({1: "100", 2: "200"}, "the rows back with the file", active=0)
        self.assert_rows("50", {0: "50", 1: "100", 2: "200"})


class NonUtf8FolderTest(ReloadHelpers):
    """A settings folder whose name is not UTF-8 is watched too."""

    def setUp(self):
        self.outer = tempfile.TemporaryDirectory()
        self.addCleanup(self.outer.cleanup)
        folder = os.path.join(self.outer.name, "caf\udce9")  # the name's bytes: "caf", 0xE9
        os.mkdir(folder)
        self.settings = os.path.join(folder, "varnotel.cnf")
        with open(self.settings, "wb") as f:
            f.write(SETTINGS)
        self.program = Program(SETTINGS, arguments=[os.fsencode(folder + os.sep)],
                               environment=program_environment(**self.ENVIRONMENT))
        self.addCleanup(self.program.close)
        self.window = self.program.window
        self.seen = accessibility.AccessibleProgram(self.program)
        xdotool("windowfocus", "--sync", self.window)

    def test_a_change_is_reloaded(self):
        self.enter(1, "100")  # FRF: 50 Euro
        replace_file(self.settings, records("DEM", "ESP"))  # FRF goes
        self.seen.wait_for_rows({0: "50"}, "the reload without FRF", active=0)


if __name__ == "__main__":
    unittest_main()
