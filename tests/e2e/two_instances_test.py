#!/usr/bin/env python3
"""Two instances of the built program on one settings folder, each changing the currencies in its
configuration dialog: neither undoes the other, and each window follows the other's saves.

Usage: two_instances_test.py <path of the built varnotel>
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility  # noqa: E402
from e2e_support import Program, ProgramTest, program_environment, settings_bytes, unittest_main, xdotool  # noqa: E402


def records(*rows):
    return settings_bytes(*(line for row in rows for line in row))


FRF = (" 11 ", "FRF", " 2 ", " 6.55957 ")
DEM = (" 5 ", "DEM", " 2 ", " 1.95583 ")

DIALOG = (269, 246)  # 3945 x 3600 twips and the 3-pixel dialog frame around them
FRAME = 3
TAUX = (FRAME + 76 + 40, FRAME + 12 + 9)
NOM = (FRAME + 164 + 20, FRAME + 12 + 9)
VALIDER = (FRAME + 8 + 46, FRAME + 216 + 10)
CH_FLAG = (FRAME + 8 + 16, FRAME + 92 + 10)  # palette entry 7, the first cell of the second line
ROW_FLAG = {1: (17, 45), 3: (17, 97)}
ROW_READOUT = {0: (150, 16)}


class TwoInstancesTest(ProgramTest):
    """Each window's amounts are read through AT-SPI: a click to read them would make the row
    clicked the active one, and a reload coming after it would then keep that row's amount."""
    SETTINGS = records(FRF, DEM)
    ENVIRONMENT = accessibility.ENVIRONMENT

    def setUp(self):
        super().setUp()
        self.first = self.program  # B, started earlier
        self.second = Program(None, sharing=self.first, environment=program_environment(**self.ENVIRONMENT))  # A
        self.addCleanup(self.second.close)
        self.seen = {self.first: accessibility.AccessibleProgram(self.first),
                     self.second: accessibility.AccessibleProgram(self.second)}

    def front(self, program):
        """Raises and focuses `program`'s window: both windows open at the same place."""
        xdotool("windowraise", program.window)
        xdotool("windowfocus", "--sync", program.window)

    def configure(self, program, row, changes):
        """Opens `program`'s dialog on `row`, lets `changes(dialog)` edit it, then presses OK."""
        self.front(program)
        program.click(*ROW_FLAG[row], repeat=2)
        dialog = program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
        changes(dialog)
        program.click(*VALIDER, window=dialog)
        program.wait_for_window(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)

    def retype(self, program, dialog, box, text):
        program.click(*box, window=dialog)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 40, text)

    def type_euro_amount(self, program):
        """100 Euro typed into `program`'s row 0 and converted into every row."""
        self.front(program)
        program.click(*ROW_READOUT[0])
        xdotool("type", "--delay", 40, "100")
        xdotool("key", "Return")

    def test_each_instance_keeps_the_others_change_and_shows_it(self):
        for program in (self.first, self.second):
            self.type_euro_amount(program)
            self.seen[program].wait_for_rows({0: "100.", 1: "655.96", 2: "195.58"}, "100 Euro converted", active=0)

        # A changes the rate of FRF.
        self.configure(self.second, 1, lambda dialog: self.retype(self.second, dialog, TAUX, "7"))
        self.assertEqual(self.second.saved(), records((" 11 ", "FRF", " 2 ", "7"), DEM))

        # B reloads on A's save: its Euro amount is converted at A's rate.
        self.seen[self.first].wait_for_rows({0: "100.", 1: "700", 2: "195.58"}, "B's reload of A's save", active=0)

        # B, which loaded the file before A's change, adds CHF: A's rate stays.
        def add_chf(dialog):
            self.first.click(*CH_FLAG, window=dialog)
            self.retype(self.first, dialog, TAUX, "1,555")
            self.retype(self.first, dialog, NOM, "CHF")
        self.configure(self.first, 3, add_chf)
        self.assertEqual(self.first.saved(),
                         records((" 11 ", "FRF", " 2 ", " 7 "), DEM, (" 7 ", "CHF", " 2 ", "1,555")))
        self.assertEqual(sorted(os.listdir(self.first.folder.name)), ["varnotel.cnf"], "no lock file left")

        # And A follows B's save: its new row 3 shows CHF converted from A's 100 Euro.
        self.seen[self.second].wait_for_rows({0: "100.", 1: "700", 3: "155.50"}, "A's reload of B's save", active=0)

if __name__ == "__main__":
    unittest_main()
