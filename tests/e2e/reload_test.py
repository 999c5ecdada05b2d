#!/usr/bin/env python3
"""After the configuration dialog saves, the amounts on screen belong to the currency beside them:
the active currency keeps its amount and the other rows are converted from it, or, when the
active row holds another currency now, the Euro row becomes the active one and every row is
converted from its amount.

Usage: reload_test.py <path of the built varnotel>
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import ProgramTest, copied, twips, unittest_main, xdotool  # noqa: E402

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


class ReloadTest(ProgramTest):
    SETTINGS = SETTINGS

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

    def test_deleting_a_row_above_the_active_one(self):
        self.enter(3, "100")  # ESP
        self.configure(2, (SUPPRIMER, None))  # DEM goes, ESP moves up to row 2
        self.assert_rows("10", {0: "10", 1: "20", 2: "100"})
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


if __name__ == "__main__":
    unittest_main()
