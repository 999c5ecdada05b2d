#!/usr/bin/env python3
"""The interface language of the built program, as the desktop's locale asks for it: the configuration
dialog drawn under each of the seven languages' locales and the C locale.

Usage: language_test.py <path of the built varnotel>
Screenshots go to $VARNOTEL_ARTIFACTS (dialog_<locale>.png).
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_support  # noqa: E402
from e2e_support import Program, Screenshot, program_environment, xdotool  # noqa: E402

SETTINGS = b" 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n"
DIALOG = (269, 246)
FRAME = 3
BUTTONS = (FRAME + 8, FRAME + 216, FRAME + 255, FRAME + 237)  # "valider" and "supprimer", left to right


def dialog_buttons(locale, language=None):
    """The pixels of the dialog's two buttons with the program started under LANG=`locale` (and
    LANGUAGE=`language` when given)."""
    environment = program_environment(LC_ALL=None, LC_MESSAGES=None, LANG=locale, LANGUAGE=language)
    program = Program(SETTINGS, environment=environment)
    try:
        xdotool("windowfocus", "--sync", program.window)
        program.click(17, 45, repeat=2)  # row 1's flag
        dialog = program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
        shot = Screenshot(dialog, f"dialog_{locale}{'_' + language if language else ''}.png")
        left, top, right, bottom = BUTTONS
        return [shot.at(x, y) for y in range(top, bottom) for x in range(left, right)]
    finally:
        program.close()


def translated_locales():
    """The locale of each language of translations/languages.txt, the one list of them."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "translations",
                        "languages.txt")
    with open(path, encoding="utf-8") as f:
        return tuple(line.split()[1] + ".UTF-8" for line in f if line[:1].isalpha())


# Every language the program speaks, by a locale of it; each spells the dialog's buttons its own way.
LOCALES = ("fr_FR.UTF-8",) + translated_locales()


class LanguageTest(unittest.TestCase):
    def test_each_language_where_the_desktop_speaks_it_and_french_otherwise(self):
        shots = {locale: dialog_buttons(locale) for locale in LOCALES}
        for i, first in enumerate(LOCALES):
            for second in LOCALES[i + 1:]:
                self.assertNotEqual(shots[first], shots[second], f"the dialog under {first} looks like under {second}")
        self.assertEqual(dialog_buttons("C.UTF-8"), shots["fr_FR.UTF-8"], "the C locale does not give the French texts")

    def test_a_locale_of_another_form_finds_its_language(self):
        # Each with the locale whose dialog it must look like: a modifier, a bare language, another
        # country, and a LANGUAGE list whose first language the program lacks.
        cases = (("de_DE@euro", None, "de_DE.UTF-8"), ("pt", None, "pt_PT.UTF-8"), ("pt_BR.UTF-8", None, "pt_PT.UTF-8"),
                 ("de_AT.UTF-8", None, "de_DE.UTF-8"), ("de_DE.UTF-8", "sv:nl:de", "nl_NL.UTF-8"),
                 ("C.UTF-8", "de", "fr_FR.UTF-8"))
        expected = {like: dialog_buttons(like) for _, _, like in cases}
        for locale, language, like in cases:
            with self.subTest(locale=locale, language=language):
                self.assertEqual(dialog_buttons(locale, language), expected[like], f"not the dialog of {like}")


if __name__ == "__main__":
    e2e_support.unittest_main()
