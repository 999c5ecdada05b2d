#!/usr/bin/env python3
"""What a screen reader gets from the built program through AT-SPI: the roles and names of the
main window's and the dialog's controls, the amounts' changes and the active row.

The test runs on a session bus of its own (ctest starts it under dbus-run-session) with the
accessibility bus launched on it, and the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, so
that Qt exposes its widgets whatever the desktop says. pyatspi is Debian's python3-pyatspi, for
the system's /usr/bin/python3.
Usage: screen_reader_test.py <path of the built varnotel>
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility  # noqa: E402
from e2e_support import Folder, Program, poll, program_environment, settings_bytes, twips, unittest_main, wait_for, xdotool  # noqa: E402

SETTINGS = settings_bytes(" 40 ", "GBP", " 2 ", " 0.87 ", " 7 ", "CHF", " 2 ", " 0.94 ", " 11 ", "<b>x", " 0 ", " 0 ")
READOUT_1 = (twips(1200 + 2880 // 2), twips(600 + 315 // 2))
FLAG_1 = (twips(60 + 200), twips(600 + 140))
DIALOG = (269, 246)
FRENCH = {
    "buttons": ["0", "1", "9", "Point décimal", "Effacer tout", "Effacer l'entrée", "Plus", "Moins", "Multiplier",
                "Diviser", "Égal", "Pour cent", "Copier le montant", "Coller un montant", "Imprimer les montants",
                "Quitter", "Ouvrir la calculatrice du système"],
    "readouts": ["Euro, 0.", "GBP, 0.", "CHF, 0.", "<b>x, 0."],
    "flags": ["Union européenne", "Royaume-Uni", "Suisse", "France"],
    "fields": ["Taux : unités pour un euro", "Nom de la devise, 4 caractères au plus", "Nombre de décimales"],
    "palette": ["Andorre", "France", "Union européenne", "Hongrie"],
}
ENGLISH = {
    "buttons": ["Decimal point", "Clear all", "Clear entry", "Plus", "Minus", "Multiply", "Divide", "Equals",
                "Percent", "Copy the amount", "Paste an amount", "Print the amounts", "Quit",
                "Open the system calculator"],
    "readouts": ["Euro, 0.", "GBP, 0.", "CHF, 0.", "<b>x, 0."],
    "flags": ["European Union", "United Kingdom", "Switzerland", "France"],
    "fields": ["Rate: units for one euro", "Currency name, at most 4 characters", "Decimals"],
    "palette": ["Andorra", "France", "European Union", "Hungary"],
}


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise unittest.SkipTest("runs only on a session bus of its own (dbus-run-session)")
        cls.atspi = accessibility.atspi()

    def start(self, settings=SETTINGS, **environment):
        # The settings and a rates' date beside them, so that the date line shows.
        folder = Folder({"varnotel.cnf": settings, "varnotel.date": b"2026-07-06\r\n"})
        self.addCleanup(folder.folder.cleanup)
        self.folder = folder.folder.name
        self.program = Program(None, sharing=folder,
                               environment=program_environment(**accessibility.ENVIRONMENT, **environment))
        self.addCleanup(self.program.close)
        xdotool("windowfocus", "--sync", self.program.window)
        self.seen = accessibility.AccessibleProgram(self.program)

    def objects(self, role, showing=True):
        return self.seen.objects(role, showing)

    def readouts(self):
        return {name.split(",")[0]: node for name, node in self.objects(self.atspi.ROLE_LABEL).items()
                if node.get_text_iface() is not None and "," in name}

    def listen(self, *kinds):
        """Collects (event kind, source's name) of the program's events of `kinds` into a list."""
        heard = []

        def heard_event(event):
            try:
                if event.source.get_process_id() == self.program.process.pid:
                    heard.append((event.type, event.source.name))
            except Exception:  # a source already gone
                pass
        self.atspi.Registry.registerEventListener(heard_event, *kinds)
        self.addCleanup(lambda: self.atspi.Registry.deregisterEventListener(heard_event, *kinds))
        return heard

    def heard(self, heard, wanted, what):
        """Waits until every event of `wanted` is among `heard`, running the events' main loop."""
        from gi.repository import GLib
        context = GLib.MainContext.default()

        def all_heard():
            while context.pending():
                context.iteration(False)
            return all(any(kind.startswith(k) and name == n for kind, name in heard) for k, n in wanted)
        wait_for(all_heard, what)

    def text(self, node):
        return accessibility.text(node)

    def check_main_window(self, names):
        buttons = self.objects(self.atspi.ROLE_PUSH_BUTTON)
        self.assertLessEqual(set(names["buttons"]), set(buttons), sorted(buttons))
        labels = self.objects(self.atspi.ROLE_LABEL)
        self.assertLessEqual(set(names["readouts"]), set(labels), sorted(labels))
        images = self.objects(self.atspi.ROLE_IMAGE)
        self.assertLessEqual(set(names["flags"]), set(images), sorted(images))
        for role in (self.atspi.ROLE_PUSH_BUTTON, self.atspi.ROLE_LABEL, self.atspi.ROLE_IMAGE):
            unnamed = self.objects(role).get("")
            self.assertIsNone(unnamed, f"a control of role {role} without a name at "
                              f"{unnamed and unnamed.queryComponent().getExtents(self.atspi.WINDOW_COORDS)}")

    def test_names_roles_and_amounts(self):
        self.start()
        self.check_main_window(FRENCH)
        # The date line: a label read with its date and state, as its text and tool tip say them.
        date_lines = [name for name in self.objects(self.atspi.ROLE_LABEL) if name.startswith("BCE ")]
        self.assertEqual(len(date_lines), 1, date_lines)
        for part in ("2026", "périmés", "F5"):  # the date, stale on any later clock, and the click
            self.assertIn(part, date_lines[0])
        readouts = self.readouts()
        self.assertTrue(readouts["Euro"].getState().contains(self.atspi.STATE_SELECTED))
        self.assertFalse(readouts["GBP"].getState().contains(self.atspi.STATE_SELECTED))
        self.assertEqual(self.text(readouts["GBP"]), "0.")

        # 1 2 Enter in the Euro row: every other used row reads its new amount, and tells it.
        heard = self.listen("object:text-changed", "object:state-changed:selected")
        xdotool("type", "--delay", 40, "12")
        xdotool("key", "Return")
        expected = {"Euro": "12.", "GBP": "10.44", "CHF": "11.28", "<b>x": "########"}
        got = poll(lambda: {row: self.text(node) for row, node in readouts.items()}, lambda got: got == expected)
        self.assertEqual(got, expected)
        self.assertEqual(readouts["GBP"].name, "GBP, 10.44")
        self.assertEqual(readouts["<b>x"].name, "<b>x, incalculable")
        self.heard(heard, [("object:text-changed:insert", "GBP, 10.44"), ("object:text-changed:insert", "CHF, 11.28")],
                   "the rows' text changes")

        # A click makes row 1 the active one for the reader, and the focus stays on "=".
        self.program.click(*READOUT_1)
        wait_for(lambda: readouts["GBP"].getState().contains(self.atspi.STATE_SELECTED), "row 1 to be selected")
        self.assertFalse(readouts["Euro"].getState().contains(self.atspi.STATE_SELECTED))
        self.heard(heard, [("object:state-changed:selected", "GBP, 10.44")], "the selection of row 1")
        equals = self.objects(self.atspi.ROLE_PUSH_BUTTON)["Égal"]
        self.assertTrue(equals.getState().contains(self.atspi.STATE_FOCUSED))

    def test_the_dialog_names_its_fields_and_flags(self):
        self.start()
        self.program.click(*FLAG_1, repeat=2)
        self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
        fields = wait_for(lambda: {name: node for name, node in self.objects(self.atspi.ROLE_TEXT).items()
                                   if name in FRENCH["fields"]} or None, "the dialog's fields")
        self.assertEqual(sorted(fields), sorted(FRENCH["fields"]))
        palette = self.objects(self.atspi.ROLE_RADIO_BUTTON)
        self.assertLessEqual(set(FRENCH["palette"]), set(palette), sorted(palette))
        checked = [name for name, node in palette.items() if node.getState().contains(self.atspi.STATE_CHECKED)]
        self.assertEqual(checked, ["Royaume-Uni"])  # row 1's flag, entry 40
        xdotool("key", "Escape")

    def test_a_currency_set_up_by_keyboard_is_heard(self):
        # GBP under the United Kingdom's flag, entry 25: the palette's next entry is Poland's.
        self.start(settings=settings_bytes(" 25 ", "GBP", " 2 ", " 0.87 "))
        heard = self.listen("object:state-changed:focused", "object:state-changed:checked",
                            "object:state-changed:selected")
        xdotool("key", "--delay", 40, "Down", "1", "0", "0", "Return", "F2")
        self.heard(heard, [("object:state-changed:selected", "GBP, 100.")], "row 1 made the active one")
        dialog = self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
        self.heard(heard, [("object:state-changed:focused", FRENCH["fields"][0])], "the rate box")
        wait_for(lambda: int(xdotool("getwindowfocus")) == dialog, "the dialog to have the keyboard")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 40, "0.9")
        xdotool("key", "--delay", 40, *["Tab"] * 5)
        self.heard(heard, [("object:state-changed:focused", "Royaume-Uni")], "the palette's chosen flag")
        xdotool("key", "Right")
        self.heard(heard, [("object:state-changed:focused", "Pologne")], "the next flag")
        xdotool("key", "space")
        self.heard(heard, [("object:state-changed:checked", "Pologne")], "the flag chosen")
        xdotool("key", "alt+o")
        self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)
        with open(os.path.join(self.folder, "varnotel.cnf"), "rb") as f:
            self.assertEqual(f.read(), settings_bytes(" 26 ", "GBP", " 2 ", "0.9"))
        wait_for(lambda: "Pologne" in self.objects(self.atspi.ROLE_IMAGE), "row 1's new flag")

    def test_in_english(self):
        self.start(LC_ALL=None, LANG="en_GB.UTF-8")
        self.check_main_window(ENGLISH)
        self.program.click(*FLAG_1, repeat=2)
        self.program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
        fields = wait_for(lambda: {name for name in self.objects(self.atspi.ROLE_TEXT)} & set(ENGLISH["fields"])
                          or None, "the dialog's fields")
        self.assertEqual(sorted(fields), sorted(ENGLISH["fields"]))
        xdotool("key", "Escape")


if __name__ == "__main__":
    unittest_main()
