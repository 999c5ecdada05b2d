#!/usr/bin/env python3
"""The command line of the built program: the usage and version requests, and the settings path
that every other command line names.

Usage: command_line_test.py <path of the built varnotel>
"""
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (Program, clipboard, program_environment, run, set_clipboard, twips,  # noqa: E402
                         unittest_main, wait_for, xdotool)

# One currency at rate 2 with 2 decimals: 10 Euro are 20 of it.
SETTINGS = b" 5 \r\nFRF\r\n 2 \r\n 2 \r\n"
READOUT = {0: (twips(1200 + 2880 // 2), twips(120 + 375 // 2)),
           1: (twips(1200 + 2880 // 2), twips(600 + 315 // 2))}


NO_DISPLAY = program_environment(DISPLAY=None, WAYLAND_DISPLAY=None, QT_QPA_PLATFORM=None)


class RequestTest(unittest.TestCase):
    def test_usage_and_version_need_no_display(self):
        usage = run("--help", environment=NO_DISPLAY)
        self.assertEqual((usage.returncode, usage.stderr), (0, ""))
        self.assertTrue(usage.stdout.startswith("Utilisation : varnotel [DOSSIER/]\n"), usage.stdout)
        self.assertIn("--version", usage.stdout)

        version = run("--version", environment=NO_DISPLAY)
        self.assertEqual((version.returncode, version.stderr), (0, ""))
        self.assertRegex(version.stdout, r"\Avarnotel \d+\.\d+\.\d+\n\Z")

    def test_an_output_that_cannot_be_written_fails(self):
        with open("/dev/full", "w") as full:
            for request in ("--help", "--version"):
                with self.subTest(request):
                    self.assertNotEqual(run(request, environment=NO_DISPLAY, stdout=full).returncode, 0)


class SettingsPathTest(unittest.TestCase):
    """The request words among other arguments are part of the settings path, formed from the
    arguments that Qt leaves (it takes its own options out first)."""

    def test_other_command_lines_name_the_settings_file(self):
        cases = [
            ("a further argument", ["--help", "x/"], "--help x/varnotel.cnf"),
            ("the version word as a folder", ["--version/"], "--version/varnotel.cnf"),
            ("Qt's own option taken out", ["-platform", "xcb", "--help"], "--helpvarnotel.cnf"),
        ]
        for name, arguments, settings_name in cases:
            with self.subTest(name):
                program = Program(SETTINGS, arguments=arguments, settings_name=settings_name)
                try:
                    # Row 1 converts 10 Euro at the file's rate, so the file was read.
                    set_clipboard("start")
                    xdotool("windowfocus", "--sync", program.window)
                    program.click(*READOUT[0])
                    xdotool("type", "--delay", 30, "10")
                    xdotool("key", "Return")
                    program.click(*READOUT[1])
                    xdotool("key", "ctrl+c")
                    wait_for(lambda: clipboard() == "20", "row 1 to hold 20", timeout=5)
                finally:
                    program.close()


if __name__ == "__main__":
    unittest_main()
