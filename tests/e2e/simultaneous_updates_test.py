#!/usr/bin/env python3
"""Two instances of the built program on one settings folder, F5 pressed in both at once (one batch
of X events, well within 10 ms), 50 times, against a local server that gives each request a rate of
its own: after every round the settings file, the date file and the origin file agree, every row's
origin naming the very rate the row holds.

Usage: simultaneous_updates_test.py <path of the built varnotel>
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from xtest_batch import send  # noqa: E402
from e2e_support import Program, RateServer, program_environment, settings_bytes, unittest_main, wait_for  # noqa: E402

ROUNDS = 50
TITLE = "Mettre à jour les taux"


def press_f5_in(windows):
    """Gives each window the focus and presses F5 in it, all in one batch the X server handles at once."""
    send([event for window in windows for event in (f"focus={window}", "F5")])


def rows(settings):
    """The settings file's records as (name, rate)."""
    lines = settings.decode("cp1252").split("\r\n")
    return [(lines[i + 1].strip().upper(), float(lines[i + 3].replace(",", ".")))
            for i in range(0, len(lines) - 3, 4)]


def origins(text):
    """The origin file's entries as {name: (kind, date, rate)}."""
    lines = text.decode("ascii").split("\r\n")
    assert lines[0] == "varnotel origins 1", lines[0]
    return {name: (kind, date, float(rate)) for kind, date, rate, name in
            (line.split("\t") for line in lines[1:] if line)}


class SimultaneousUpdatesTest(unittest.TestCase):
    def setUp(self):
        self.server = RateServer()
        self.addCleanup(self.server.close)
        table = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ", " 7 ", " chf ", " 2 ", " 1.5 ")
        # Each program asks for its own address, so that the server's log tells who asked.
        self.first = Program(table, environment=program_environment(VARNOTEL_RATES_URL=self.server.url("counted?a")))
        self.addCleanup(self.first.close)
        self.second = Program(None, sharing=self.first,
                              environment=program_environment(VARNOTEL_RATES_URL=self.server.url("counted?b")))
        self.addCleanup(self.second.close)

    def read(self, name):
        with open(os.path.join(self.first.folder.name, name), "rb") as f:
            return f.read()

    def test_every_rows_origin_is_that_of_its_rate(self):
        programs = (self.first, self.second)
        results = {program: set() for program in programs}
        for round_ in range(ROUNDS):
            asked = len(self.server.requests())
            press_f5_in([program.window for program in programs])
            # Each program tells its result once its files are written: a new message box.
            for program in programs:
                before = results[program]
                results[program] = set(wait_for(lambda: (lambda shown: shown if shown - before else None)(
                    set(program.windows(TITLE))), f"the result of round {round_}"))
            self.assertEqual(sorted(self.server.requests()[asked:]), ["/counted?a", "/counted?b"])
            held = rows(self.read("varnotel.cnf"))
            kept = origins(self.read("varnotel.origins"))
            self.assertEqual(self.read("varnotel.date"), b"2024-06-28\r\n")
            for name, rate in held:
                self.assertIn(name, kept, f"round {round_}")
                kind, date, origin_rate = kept[name]
                self.assertEqual((kind, date), ("E", "2024-06-28"), f"round {round_}, {name}")
                self.assertAlmostEqual(origin_rate, rate, places=12, msg=f"round {round_}, {name}")


if __name__ == "__main__":
    unittest_main()
