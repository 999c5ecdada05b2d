#!/usr/bin/env python3
"""Ctrl+Q after each command of the built program ends it at once, closes the output it was given
(a started calculator holds none of it) and leaves the settings file as the last save wrote it.

Usage: quit_test.py <path of the built varnotel>
"""
import os
import subprocess
import sys
import threading
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import Program, RateServer, program_environment, unittest_main, xdotool  # noqa: E402
from quit_commands import COMMANDS, FLOODS, SETTINGS, end_calculators, update_in_flight  # noqa: E402


class QuitTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = RateServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def test_ctrl_q_after_each_command(self):
        environment = program_environment(VARNOTEL_RATES_URL=self.server.url("stall"))
        rows = [(command.__name__, command, environment) for command in COMMANDS]
        rows += [(f"update, {path}", update_in_flight, program_environment(VARNOTEL_RATES_URL=self.server.url(path)))
                 for path in FLOODS]
        for name, command, environment in rows:
            with self.subTest(name):
                program = Program(SETTINGS, environment=environment, stderr=subprocess.PIPE)
                self.addCleanup(program.close)
                self.addCleanup(end_calculators)
                # The program's error output is read to its end, which comes once every process
                # holding it has gone.
                closed = threading.Event()
                threading.Thread(target=lambda: (program.process.stderr.read(), closed.set()),
                                 daemon=True).start()
                xdotool("windowfocus", "--sync", program.window)
                expected = command(program, self.server)
                xdotool("key", "ctrl+q")
                self.assertEqual(program.process.wait(timeout=5), 0)
                self.assertTrue(closed.wait(timeout=5), "the program's error output is still held open")
                self.assertEqual(program.saved(), expected)
                end_calculators()


if __name__ == "__main__":
    unittest_main()
