#!/usr/bin/env python3
"""The desktop habits of the built program, driven from outside with xdotool and an XTEST client
that sends a whole key sequence in one batch, the clipboard read through xclip: the shortcuts, the
context menu, the keypad's decimal key, access keys typed quickly, keys typed at machine speed,
and Escape held to close a dialog, a message box or a menu.

Without a window manager nobody gives the main window the focus back when a dialog closes, so
the tests do it, as a window manager would.
Usage: desktop_habits_test.py <path of the built varnotel>
"""
import os
import re
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import accessibility  # noqa: E402
import xtest_batch  # noqa: E402
from e2e_support import (Program, ProgramTest, copied, geometry, program_environment,  # noqa: E402
                         set_clipboard, twips, unittest_main, wait_for, xdotool)

# One currency at rate 2 with 2 decimals.
SETTINGS = b" 5 \r\nFRF\r\n 2 \r\n 2 \r\n"
READOUT = {0: (twips(1200 + 2880 // 2), twips(120 + 375 // 2)),
           1: (twips(1200 + 2880 // 2), twips(600 + 315 // 2))}
COPIER = (twips(4260 + 315 // 2), twips(5400 + 315 // 2))
NOTICE = (twips(4180 + 300), twips(7140 + 120))  # the maker's notice, which opens the About box
PANEL = (twips(4140 + 1455 // 2), twips(6600))  # the purple panel below the tool buttons, no control
FLAG_1 = (twips(60 + 200), twips(600 + 140))  # row 1's flag: a double-click opens the dialog
EURO_SIGN = (twips(600 + 120), twips(120 + 157))  # row 0's euro sign, Image1
RIGHT_CLICK = "right-click on the euro sign"  # a step of a key sequence
DIALOG = (269, 246)  # the configuration dialog
NOM = (3 + 164 + 20, 3 + 12 + 9)  # its name box
TAUX = (3 + 76 + 40, 3 + 12 + 9)  # its rate box
VALIDER = (3 + 8 + 46, 3 + 216 + 10)  # its OK button


class HabitTest(ProgramTest):
    SETTINGS = SETTINGS
    ENVIRONMENT = accessibility.ENVIRONMENT

    def active_amount(self):
        """The active amount, copied with the copier button."""
        return copied(lambda: self.program.click(*COPIER))

    def type(self, keys):
        xdotool("type", "--delay", 30, keys)

    def wait_for_window(self, title, gone=False):
        """The program's window called `title` (the configuration dialog when None), once it is shown
        and has the focus (or is gone)."""
        what = "the configuration dialog" if title is None else f"the window {title}"
        if title is None:
            window = self.program.wait_for_window(lambda found: found[2:] == DIALOG, what, gone=gone)
        else:
            window = self.program.wait_for_window(lambda found: True, what, gone=gone, name=f"^{title}$")
        if window:
            wait_for(lambda: int(xdotool("getwindowfocus")) == window, f"{what} to have the focus")
        return window

    def close_with_escape(self, title):
        self.wait_for_window(title)
        xdotool("key", "Escape")
        self.wait_for_window(title, gone=True)
        xdotool("windowfocus", "--sync", self.window)

    def xcalc_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^xcalc$"],
                               capture_output=True, text=True).stdout.split()
        return [int(w) for w in found]


class ShortcutTest(HabitTest):
    def test_copy_shortcuts(self):
        self.type("12.5")
        for key in ("ctrl+c", "ctrl+Insert"):
            with self.subTest(key):
                self.assertEqual(copied(lambda: xdotool("key", key)), "12.5")

    def test_paste_shortcuts(self):
        self.program.click(*READOUT[1])
        for key, text, pasted in (("ctrl+v", "7,25", "7.25"), ("shift+Insert", "31", "31")):
            with self.subTest(key):
                set_clipboard(text)
                xdotool("key", key)
                self.assertEqual(self.active_amount(), pasted)

    def test_f1_opens_the_help(self):
        xdotool("key", "F1")
        self.wait_for_window("Aide de Varnotel")
        self.close_with_escape("Aide de Varnotel")

    def test_ctrl_p_prints(self):
        # This machine has no default printer, so printing asks where to print.
        xdotool("key", "ctrl+p")
        self.wait_for_window("Imprimer")
        self.close_with_escape("Imprimer")

    def test_ctrl_q_quits(self):
        xdotool("key", "ctrl+q")
        self.assert_ends_at_once()


class KeypadDecimalTest(unittest.TestCase):
    """The keypad's decimal key types the decimal point whichever character it carries; the main
    keyboard's comma is no decimal point. Adding 0 writes the typed amount as a result, with the
    locale's separator."""

    def test_keypad_decimal_key_in_both_locales(self):
        for locale, point in (("C.UTF-8", "."), ("fr_FR.UTF-8", ",")):
            program = Program(SETTINGS, environment=program_environment(LC_ALL=locale, LANG=locale))
            self.addCleanup(program.close)
            xdotool("windowfocus", "--sync", program.window)
            for key, typed in (("KP_Decimal", f"12{point}5"), ("KP_Separator", f"12{point}5"), ("comma", "125")):
                with self.subTest(locale=locale, key=key):
                    xdotool("key", "--delay", 30, "Escape", "1", "2", key, "5", "plus", "0", "Return")
                    self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), typed)
            program.close()


class AccessKeyTest(HabitTest):
    """An access key acts at once, in the order of the keys typed 10 ms apart."""

    def test_keypad_access_keys(self):
        for key, shown in (("alt+e", "9"), ("alt+c", "4.")):
            with self.subTest(key):
                xdotool("key", "--delay", 10, "Escape", "5", "plus", "3", key, "4", "Return")
                self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), shown)

    def test_dialog_access_key(self):
        # "&Ok" saves the name as it stood; the key typed after it no longer reaches the name box.
        self.program.click(*FLAG_1, repeat=2)
        self.program.click(*NOM, window=self.wait_for_window(None))
        xdotool("key", "--delay", 10, "ctrl+a", "X", "Y", "alt+o", "Z")
        self.wait_for_window(None, gone=True)
        self.assertEqual(self.program.saved().split(b"\r\n")[1], b"XY")  # the name line


class MachineSpeedTest(HabitTest):
    """Keys typed faster than a person types, down to one batch with one timestamp: a shifted
    symbol and the same key unshifted at once, and keys rolling over one another."""

    CASES = [
        # name, the keys, the amount shown
        ("5 % 5", ["5", "percent", "5"], "5."),
        ("2 * 8 Enter", ["2", "asterisk", "8", "Return"], "16"),
        ("1 + = 5 =", ["1", "plus", "equal", "5", "equal"], "5."),
        ("rollover 1 2 1", ["1:down", "2:down", "1:up", "1:down", "1:up", "2:up"], "121."),
        # Keys typed right after a right-click, before the menu has opened, belong to the menu.
        ("5 + 3, right-click, Escape Enter", ["5", "plus", "3", RIGHT_CLICK, "Escape", "Return"], "8"),
        ("1 2, right-click, Escape 3", ["1", "2", RIGHT_CLICK, "Escape", "3"], "123."),
        ("4, right-click, 7 Escape 2", ["4", RIGHT_CLICK, "7", "Escape", "2"], "42."),
    ]

    def pointer(self, keys):
        """The keys with RIGHT_CLICK made a right-click on the euro sign, at its place on the screen."""
        x, y, _, _ = geometry(self.window)
        click = [f"@{x + EURO_SIGN[0]},{y + EURO_SIGN[1]}", "mouse3"]
        return [part for key in keys for part in (click if key == RIGHT_CLICK else [key])]

    def xdotool_keys(self, keys):
        arguments = []
        for key in keys:
            name, _, action = key.partition(":")
            arguments += [f"key{action}", "--delay", 0, name] if action else ["key", "--delay", 0, name]
        xdotool(*arguments)

    def test_keys_at_machine_speed(self):
        for sender, send in (("XTEST batch", xtest_batch.send), ("xdotool, no delay", self.xdotool_keys)):
            for name, keys, shown in self.CASES:
                # xdotool sends a right-click's keys once the menu may have opened: only a batch
                # holds them all before it.
                if RIGHT_CLICK in keys and send is not xtest_batch.send:
                    continue
                with self.subTest(sender=sender, keys=name):
                    for _ in range(5):
                        xdotool("key", "Escape")
                        send(self.pointer(keys))
                        self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), shown)


class HeldEscapeTest(HabitTest):
    """Escape held in a dialog until the keyboard repeats it closes the dialog and nothing else;
    the repeated presses that reach the main window do not clear the calculation."""

    def test_held_escape_closes_only_the_dialog(self):
        for name, open_dialog, title in (
                ("configuration", lambda: self.program.click(*FLAG_1, repeat=2), None),
                ("about", lambda: self.program.click(*NOTICE), "VELDAN")):
            with self.subTest(name):
                xdotool("key", "--delay", 30, "Escape", "1", "2", "plus")
                open_dialog()
                self.wait_for_window(title)
                xdotool("keydown", "Escape")
                try:
                    self.wait_for_window(title, gone=True)
                    xdotool("windowfocus", "--sync", self.window)
                    time.sleep(0.8)  # the keyboard repeats after 660 ms
                finally:
                    xdotool("keyup", "Escape")
                xdotool("key", "--delay", 30, "3", "Return")
                self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), "15")

    def hold_escape_until_gone(self, window):
        """Escape held on `window` until it has gone and the keyboard has repeated it for a while."""
        xdotool("keydown", "Escape")
        try:
            wait_for(lambda: window not in self.program.windows(), "the window to close")
            time.sleep(0.8)  # the keyboard repeats after 660 ms
        finally:
            xdotool("keyup", "Escape")

    def new_window(self, before, what):
        return wait_for(lambda: (set(self.program.windows()) - before or {None}).pop(), what)

    def test_held_escape_closes_only_the_menu_or_the_message_box(self):
        # Over the dialog: the name box's context menu, and the warning about a rate beyond a
        # number. The dialog stays open with what was typed, and OK saves it.
        def open_menu(dialog):
            self.program.click(*NOM, window=dialog, button=3)

        def open_warning(dialog):
            self.program.click(*TAUX, window=dialog)
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", 30, "1E400")
            self.program.click(*VALIDER, window=dialog)

        for name, open_window in (("context menu", open_menu), ("warning", open_warning)):
            with self.subTest(name):
                self.program.click(*FLAG_1, repeat=2)
                dialog = self.wait_for_window(None)
                self.program.click(*NOM, window=dialog)
                xdotool("key", "--delay", 30, "ctrl+a", "X", "Y")
                before = set(self.program.windows())
                open_window(dialog)
                self.hold_escape_until_gone(self.new_window(before, f"the {name}"))
                self.assertIn(dialog, self.program.windows(), "the dialog was cancelled")
                self.program.click(*TAUX, window=dialog)
                xdotool("key", "ctrl+a")
                xdotool("type", "--delay", 30, "3")
                self.program.click(*VALIDER, window=dialog)
                self.wait_for_window(None, gone=True)
                xdotool("windowfocus", "--sync", self.window)
                self.assertEqual(self.program.saved().split(b"\r\n")[1], b"XY")

    def test_keys_first_pressed_here_still_act(self):
        # A deliberate second Escape clears.
        xdotool("key", "--delay", 30, "1", "2", "plus")
        self.program.click(*NOTICE)
        self.close_with_escape("VELDAN")
        xdotool("key", "--delay", 30, "Escape", "3", "Return")
        self.assertEqual(copied(lambda: xdotool("key", "ctrl+c")), "3.")
        # A digit held in the main window repeats: it is held until the Euro row, read through
        # AT-SPI, shows its repeats.
        seen = accessibility.AccessibleProgram(self.program)
        xdotool("key", "Escape")
        xdotool("keydown", "5")
        try:
            wait_for(lambda: re.fullmatch(r"555+\.", seen.rows()[0].amount), "the held 5 to repeat")
        finally:
            xdotool("keyup", "5")
        self.assertRegex(copied(lambda: xdotool("key", "ctrl+c")), r"^555+\.$")


class ContextMenuTest(HabitTest):
    """Each entry chosen by its access key, the menu opened with the right button or the Menu key."""

    def choose(self, access_key, open_with_menu_key):
        before = set(self.program.windows())
        if open_with_menu_key:
            xdotool("key", "Menu")
        else:
            self.program.click(*PANEL, button=3)
        menu = wait_for(lambda: set(self.program.windows()) - before, "the context menu")
        xdotool("key", access_key)
        wait_for(lambda: not menu & set(self.program.windows()), "the context menu to close")

    def test_copier_and_coller(self):
        self.type("12.5")
        for open_with_menu_key in (False, True):
            with self.subTest(open_with_menu_key=open_with_menu_key):
                self.assertEqual(copied(lambda: self.choose("c", open_with_menu_key)), "12.5")  # &Copier
        set_clipboard("8")
        self.choose("o", open_with_menu_key=False)  # C&oller
        self.assertEqual(self.active_amount(), "8")

    def test_imprimer_modifier_aide_et_a_propos(self):
        for key, title in (("i", "Imprimer"), ("a", "Aide de Varnotel"), ("p", "VELDAN")):
            with self.subTest(title):
                self.choose(key, open_with_menu_key=True)
                self.wait_for_window(title)
                self.close_with_escape(title)
        self.choose("m", open_with_menu_key=True)  # &Modifier la devise…
        self.close_with_escape(None)

    def test_calculatrice(self):
        self.assertEqual(self.xcalc_windows(), [])
        self.choose("l", open_with_menu_key=False)  # Ca&lculatrice
        calculator = wait_for(self.xcalc_windows, "the system calculator")[0]
        xdotool("windowkill", calculator)

    def test_quitter(self):
        self.choose("q", open_with_menu_key=False)
        self.assert_ends_at_once()


if __name__ == "__main__":
    unittest_main()
