#!/usr/bin/env python3
"""scripts/check-translations.sh against real changes to a copy of the sources: it passes on the
tree as it is, and fails, saying which text, when a source text changed without its translation or
a translation is unfinished or empty, or a text is looked up by a tr() other than a class's own or a
context's struct.

Usage: check_translations_test.py <the repository's root>
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
TS = os.path.join("translations", "varnotel_en.ts")
DIALOG = os.path.join("ui", "configuration", "configuration_dialog.cpp")


def replace_once(path, old, new):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if old not in text:
        raise AssertionError(f"{old!r} is not in {path}")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


class CheckTranslationsTest(unittest.TestCase):
    def check(self, change):
        """Runs the check on a copy of the tree that `change` (file, old text, new text) alters."""
        with tempfile.TemporaryDirectory() as tree:
            # The check reads ui/, modules/, convert/, search/ and the headers their sources include.
            for folder in ("scripts", "translations", "ui", "modules", "convert", "search", "core", "engine", "rates"):
                shutil.copytree(os.path.join(ROOT, folder), os.path.join(tree, folder))
            if change:
                replace_once(os.path.join(tree, change[0]), change[1], change[2])
            return subprocess.run(["bash", os.path.join(tree, "scripts", "check-translations.sh")],
                                  capture_output=True, text=True, timeout=120)

    def test_passes_on_the_tree_as_it_is(self):
        result = self.check(None)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_fails_and_names_the_text(self):
        cases = [
            ("a source text changed without its translation",
             (DIALOG, 'ConfigurationText::tr("Nombre de décimales")', 'ConfigurationText::tr("Décimales")'), "Décimales"),
            ("a translation marked unfinished",
             (TS, "<translation>Decimals</translation>", '<translation type="unfinished">Decimals</translation>'),
             "<source>Nombre de décimales</source>"),
            ("a translation left empty",
             (TS, "<translation>Decimals</translation>", "<translation></translation>"),
             "<source>Nombre de décimales</source>"),
            ("a tr() of a file's own, which lupdate files under the namespace",
             (DIALOG, "namespace varnotel {", "namespace varnotel {\nQString tr(const char* text);"),
             "configuration_dialog.cpp"),
            ("a lookup that names its context by hand",
             (DIALOG, 'ConfigurationText::tr("&Ok")', 'QCoreApplication::translate("Configuration", "&Ok")'),
             "configuration_dialog.cpp"),
        ]
        for name, change, named in cases:
            with self.subTest(name):
                result = self.check(change)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(named, result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
