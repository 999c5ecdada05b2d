#!/usr/bin/env python3
"""The rates of another day in the built program, driven from the keyboard and read through AT-SPI: a
day typed in the calendar's field is shown in the rows without anything being written, a click on
the date line or F5 (with no server to reach) brings the saved rates back, a Sunday offers the
Friday before it, each language's short date form is read, «Enregistrer ces taux» saves the day's
rates; the chart window of a row copies its range's lines. All checked against the shipped
history CSV beside the program.

Usage: past_day_test.py <path of the built varnotel>
"""
import os
import sys
from decimal import ROUND_HALF_UP, Decimal
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility  # noqa: E402
import e2e_support  # noqa: E402
from e2e_support import (MENU_CHART, MENU_DAY_RATES, Program, copied, program_environment, settings_bytes,  # noqa: E402
                         twips, unittest_main, wait_for, xdotool)

TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ", " 7 ", " chf ", " 2 ", " 1.5 ")
# Row 1's readout centre and the rates' date line's, in window pixels.
ROW_1 = (twips(1200 + 2880 // 2), twips(600 + 315 // 2))
DATE_LINE = (twips(4180 + 1395 // 2), twips(6480 + 150))
# Nothing listens there: an update that tried to fetch would fail and say so.
NO_SERVER = "http://127.0.0.1:1/eurofxref-daily.xml"
# The day dialog's title and its menu entry's access key in the languages the tests start the program in.
DAY_DIALOG = {"C": ("Taux d’une autre date", MENU_DAY_RATES), "fr": ("Taux d’une autre date", MENU_DAY_RATES),
              "de": ("Kurse eines anderen Tages", "g"), "en": ("Rates for another day", "d")}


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


def amount(rate, separator):
    """100 euros in a currency of `rate` (a rate text) as a readout shows it: rounded to 2 decimals,
    halves up, without trailing zeros."""
    value = (Decimal(rate) * 100).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    text = f"{value:f}".rstrip("0").rstrip(".")
    return text.replace(".", separator)


class PastDayTest(unittest.TestCase):
    def start(self, locale="C.UTF-8", **variables):
        self.days, self.dates = shipped_history()
        title, self.day_rates_key = DAY_DIALOG[locale[:2] if locale[:2] in DAY_DIALOG else "C"]
        self.dialog_title = f"^{title}$"
        self.program = Program(TABLE, environment=program_environment(
            LC_ALL=locale, LANG=locale, VARNOTEL_RATES_URL=NO_SERVER, **accessibility.ENVIRONMENT, **variables))
        self.addCleanup(self.program.close)
        self.seen = accessibility.AccessibleProgram(self.program)
        xdotool("windowfocus", "--sync", self.program.window)

    def saved_files(self):
        """The settings folder's files and their bytes."""
        folder = self.program.folder.name
        files = {}
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = f.read()
        return files

    def type_in_day_dialog(self, typed):
        """Opens «Taux d'une autre date…» from the context menu and types `typed` on its calendar, which
        starts the date in its field; Enter then."""
        self.program.choose_from_menu_key(self.day_rates_key)
        dialog = self.program.wait_for_window(lambda found: True, "the day dialog", name=self.dialog_title)
        xdotool("windowfocus", "--sync", dialog)
        xdotool("type", "--delay", 40, typed)
        xdotool("key", "Return")

    def wait_for_saved_rates(self):
        self.seen.wait_for_rows({0: "100.", 1: "80", 2: "150"}, "the saved rates")

    def wait_for_day(self, date, separator):
        rates = self.days[date]
        self.seen.wait_for_rows({1: amount(rates["GBP"], separator), 2: amount(rates["CHF"], separator)},
                                f"the rates of {date}")

    def test_a_view_writes_nothing_and_a_click_or_f5_ends_it(self):
        self.start("fr_FR.UTF-8")
        xdotool("type", "100")
        xdotool("key", "Return")
        self.wait_for_saved_rates()
        before = self.saved_files()
        for end in ("click", "F5"):
            with self.subTest(end=end):
                self.type_in_day_dialog("13/03/2020")
                self.program.wait_for_window(lambda found: True, "the day dialog to close", gone=True,
                                             name=self.dialog_title)
                self.wait_for_day("2020-03-13", ",")
                self.assertEqual(self.saved_files(), before, "a view writes nothing")
                xdotool("windowfocus", "--sync", self.program.window)
                if end == "click":
                    self.program.click(*DATE_LINE)
                else:
                    xdotool("key", "F5")
                self.wait_for_saved_rates()
                self.assertEqual(self.saved_files(), before)
        # No update was tried: it would have told its failure.
        self.assertEqual(self.program.windows("^Mettre à jour les taux$"), [])

    def test_a_sunday_offers_the_friday_before_it(self):
        self.start("fr_FR.UTF-8")
        xdotool("type", "100")
        xdotool("key", "Return")
        self.type_in_day_dialog("15/03/2020")
        offer = "Pas de taux BCE ce jour-là. Prendre ceux du vendredi 13/03/2020\u00a0?"
        wait_for(lambda: offer in self.seen.objects(self.seen.atspi.ROLE_LABEL), "the offer of Friday's rates")
        xdotool("key", "Return")
        self.wait_for_day("2020-03-13", ",")

    def test_each_languages_short_form_and_iso(self):
        cases = [("fr_FR.UTF-8", "13/03/2020", ","), ("de_DE.UTF-8", "13.03.2020", ","),
                 ("en_US.UTF-8", "3/13/2020", "."), ("de_DE.UTF-8", "2020-03-13", ",")]
        for locale, typed, separator in cases:
            with self.subTest(locale=locale, typed=typed):
                self.start(locale)
                xdotool("type", "100")
                xdotool("key", "Return")
                self.type_in_day_dialog(typed)
                self.wait_for_day("2020-03-13", separator)
                self.program.close()

    def test_saving_a_day_reaches_the_settings_file(self):
        self.start("fr_FR.UTF-8")
        xdotool("type", "100")
        xdotool("key", "Return")
        self.type_in_day_dialog("30/03/2026")  # Enter shows it: the dialog is opened again to save it
        self.wait_for_day("2026-03-30", ",")
        self.program.choose_from_menu_key(MENU_DAY_RATES)
        dialog = self.program.wait_for_window(lambda found: True, "the day dialog", name=self.dialog_title)
        xdotool("windowfocus", "--sync", dialog)
        xdotool("type", "--delay", 40, "30/03/2026")
        xdotool("key", "alt+e")
        rates = self.days["2026-03-30"]
        expected = settings_bytes(" 25 ", "GBP", " 2 ", f" {rates['GBP'].replace('.', ',')} ", " 7 ", " chf ", " 2 ",
                                  f" {rates['CHF'].replace('.', ',')} ")
        wait_for(lambda: self.program.saved() == expected, "the settings file to hold the rates of 2026-03-30")

    def test_the_chart_window_copies_its_range(self):
        self.start()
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
