#!/usr/bin/env python3
"""The chart window printed by the built program: Ctrl+P in GBP's chart sends one page to the default
printer, a private CUPS queue that writes it to a PDF file (tests/support/setup-test-printer.sh, as
the print test uses), whose text names the currency, the range shown and the newest rate.

Usage: chart_print_test.py <path of the built varnotel>
"""
import os
import signal
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import MENU_CHART, Program, program_environment, settings_bytes, twips, unittest_main, wait_for, xdotool  # noqa: E402

TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ")
PRINTER_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support",
                              "setup-test-printer.sh")
# Row 1's readout centre, in window pixels.
ROW_1 = (twips(1200 + 2880 // 2), twips(600 + 315 // 2))


def pdf_text(path):
    """The text of a whole PDF file, or None while it is missing or not yet whole."""
    if not os.path.exists(path):
        return None
    result = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


class ChartPrintTest(unittest.TestCase):
    def setUp(self):
        self.cups = tempfile.TemporaryDirectory()
        self.addCleanup(self.cups.cleanup)
        setup = subprocess.run([PRINTER_SCRIPT, self.cups.name], capture_output=True, text=True, timeout=60)
        self.addCleanup(self.stop_scheduler)
        if setup.returncode == 77:
            self.skipTest("no CUPS queue: " + setup.stderr.strip())
        self.assertEqual(setup.returncode, 0, setup.stderr)

    def stop_scheduler(self):
        # The private scheduler the script started, by its process id; its folder goes once it has ended.
        pid_file = os.path.join(self.cups.name, "cupsd.pid")
        if os.path.exists(pid_file):
            with open(pid_file) as f:
                pid = int(f.read().strip())
            os.kill(pid, signal.SIGTERM)
            wait_for(lambda: not os.path.exists(f"/proc/{pid}"), "the scheduler to end")

    def test_the_chart_prints_its_currency_range_and_newest_rate(self):
        program = Program(TABLE, environment=program_environment(
            CUPS_SERVER=os.path.join(self.cups.name, "cups.sock"), PRINTER=None, LPDEST=None))
        self.addCleanup(program.close)
        xdotool("windowfocus", "--sync", program.window)
        program.click(*ROW_1)
        program.choose_from_menu_key(MENU_CHART)
        chart = program.wait_for_window(lambda found: True, "the chart window", name="^Historique de GBP$")
        xdotool("windowfocus", "--sync", chart)
        xdotool("key", "ctrl+p")
        printed = os.path.join(self.cups.name, "out", "printed.pdf")
        text = wait_for(lambda: (lambda t: " ".join(t.split()) if t and "dernier" in t else None)(pdf_text(printed)),
                        "the printed chart", timeout=30)
        # The window opens on a year up to the shipped history's newest day, Monday 13 April 2026.
        self.assertIn("Historique de GBP", text)
        self.assertIn("Du 14/04/2025 au 13/04/2026", text)
        self.assertIn("dernier 0.87058 (13/04/2026)", text)


if __name__ == "__main__":
    unittest_main()
