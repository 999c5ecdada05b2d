#!/usr/bin/env python3
"""The rate history in the built program, driven from the keyboard: the rates of a past day chosen in
«Taux d'une autre date…» reach the settings file, and the chart window of a row copies its range's
lines. Both are checked against the shipped history CSV beside the program.

Usage: past_day_test.py <path of the built varnotel>
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_support  # noqa: E402
from e2e_support import MENU_CHART, MENU_DAY_RATES, Program, copied, settings_bytes, twips, unittest_main, wait_for, xdotool  # noqa: E402

TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ", " 7 ", " chf ", " 2 ", " 1.5 ")
# Row 1's readout centre, in window pixels.
ROW_1 = (twips(1200 + 2880 // 2), twips(600 + 315 // 2))


def shipped_history():
    """The shipped CSV as {date: {code: rate text}}, and its dates newest first."""
    with open(os.path.join(os.path.dirname(e2e_support.BINARY), "eurofxref-hist.csv")) as f:
        header, *lines = f.read().splitlines()
    codes = header.split(",")[1:]
    days = {}
    for line in lines:
        date, *rates = line.split(",")
        days[date] = {code: rate for code, rate in zip(codes, rates) if rate not in ("N/A", "")}
    return days, [line.split(",")[0] for line in lines]


class PastDayTest(unittest.TestCase):
    def setUp(self):
        self.days, self.dates = shipped_history()
        self.program = Program(TABLE)
        self.addCleanup(self.program.close)
        xdotool("windowfocus", "--sync", self.program.window)

    def test_the_rates_of_a_past_day_reach_the_settings_file(self):
        self.program.choose_from_menu_key(MENU_DAY_RATES)
        dialog = self.program.wait_for_window(lambda found: True, "the day dialog", name="^Taux d’une autre date$")
        xdotool("windowfocus", "--sync", dialog)
        # The calendar opens on the newest day, Monday 13 April 2026; two weeks back is a Monday with rates.
        xdotool("key", "--delay", 60, "Up", "Up", "Return")
        chosen = "2026-03-30"
        self.assertEqual(self.dates[0], "2026-04-13", "the shipped history's newest day")
        rates = self.days[chosen]
        expected = settings_bytes(" 25 ", "GBP", " 2 ", f" {rates['GBP']} ", " 7 ", " chf ", " 2 ", f" {rates['CHF']} ")
        wait_for(lambda: self.program.saved() == expected, f"the settings file to hold the rates of {chosen}")

    def test_the_chart_window_copies_its_range(self):
        self.program.click(*ROW_1)
        self.program.choose_from_menu_key(MENU_CHART)
        chart = self.program.wait_for_window(lambda found: True, "the chart window", name="^Historique de GBP$")
        xdotool("windowfocus", "--sync", chart)
        lines = copied(lambda: xdotool("key", "ctrl+c")).splitlines()
        # The window opens on one year up to the newest day.
        newest = self.dates[0]
        first_day = f"{int(newest[:4]) - 1}{newest[4:]}"
        expected = [f"{date}\t{self.days[date]['GBP']}" for date in reversed(self.dates)
                    if date >= first_day and "GBP" in self.days[date]]
        self.assertEqual(lines[0], expected[0])
        self.assertEqual(lines[-1], expected[-1])
        self.assertEqual(len(lines), len(expected))
        self.assertEqual(lines[100], expected[100])


if __name__ == "__main__":
    unittest_main()
