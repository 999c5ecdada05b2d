#!/usr/bin/env python3
"""The About box of the built program on the X server named by DISPLAY: opened from the maker's
notice, a window without the program icon.

Usage: about_box_test.py <path of the built varnotel>
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import ProgramTest, twips, unittest_main  # noqa: E402


def has_icon(window):
    """Whether the window carries an icon for the title bar and the task switcher: _NET_WM_ICON."""
    reply = subprocess.run(["xprop", "-id", str(window), "_NET_WM_ICON"], check=True, capture_output=True,
                           text=True).stdout
    return not reply.strip().endswith("not found.")


class AboutBoxTest(ProgramTest):
    def test_the_about_box_has_no_icon(self):
        self.assertTrue(has_icon(self.window), "the main window has the program icon")
        # Label1, the maker's copyright notice, opens the About box.
        self.program.click(twips(4180) + 20, twips(7140) + 8)
        about = self.program.wait_for_window(lambda found: True, "the About box", name="^VELDAN$")
        self.assertFalse(has_icon(about), "the About box shows an icon")


if __name__ == "__main__":
    unittest_main()
