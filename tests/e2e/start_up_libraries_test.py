#!/usr/bin/env python3
"""Which libraries the started program maps: the window starts without Qt Svg, Qt Print Support,
Qt Network, Qt Charts and libarchive, whose modules load on first use; a pixel ratio the build did not pre-render its pictures
for loads the SVG module, and without that module the pictures stay blank and the program runs on.
The first run's table, its rates stale, starts with the layout's font files alone: no glyph of its
texts, the date line's warning sign among them, sends Qt to a fallback font.

Usage: start_up_libraries_test.py <path of the built varnotel>
"""
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_support  # noqa: E402
from e2e_support import Folder, Program, Screenshot, poll, program_environment, unittest_main, wait_for  # noqa: E402

# Two currencies with their flags, so that the window draws pictures of the palette.
SETTINGS = b" 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n"
PURPLE = (128, 0, 128)  # the keypad's panel, at (280, 240) in the window's own pixels
SVG = ("libQt6Svg.so", "varnotel_svg.so")
ON_FIRST_USE = ("libQt6PrintSupport.so", "libQt6Network.so", "libQt6Charts.so", "libarchive.so",
                "varnotel_print.so", "varnotel_network.so", "varnotel_chart.so", "varnotel_archive.so")


# The first run's table: twelve currencies, their flags, rates of a day long past.
SAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sample")
FONT_FILE = (".ttf", ".otf", ".ttc", ".pfb")


def mapped_fonts(program):
    """The names of the font files the program's process maps."""
    with open(f"/proc/{program.process.pid}/maps") as maps:
        return {os.path.basename(line.split()[-1]) for line in maps if line.rstrip().endswith(FONT_FILE)}


def mapped(program, names):
    """Those of `names` that a file mapped by the program's process contains."""
    with open(f"/proc/{program.process.pid}/maps") as maps:
        files = {line.split()[-1] for line in maps if "/" in line}
    return {name for name in names if any(name in os.path.basename(f) for f in files)}


class StartUpLibrariesTest(unittest.TestCase):
    def start(self, binary=None, stderr=None, **variables):
        program = Program(SETTINGS, binary=binary, environment=program_environment(**variables), stderr=stderr)
        self.addCleanup(program.close)
        # Whatever the window loads to draw itself is mapped once it is drawn, pictures and all.
        scale = float(variables.get("QT_SCALE_FACTOR", 1))
        wait_for(lambda: Screenshot(program.window, "start_up.png").at(int(280 * scale), int(240 * scale)) == PURPLE,
                 "the window drawn")
        return program

    def test_the_window_starts_without_the_modules_libraries(self):
        program = self.start()
        self.assertEqual(mapped(program, SVG + ON_FIRST_USE), set())

    def test_the_first_run_maps_the_layouts_fonts_alone(self):
        files = {}
        for name in ("varnotel.cnf", "varnotel.date", "varnotel.flags", "varnotel.history.csv"):
            with open(os.path.join(SAMPLE, name), "rb") as f:
                files[name] = f.read()
        folder = Folder(files)
        self.addCleanup(folder.folder.cleanup)
        program = Program(None, sharing=folder, environment=program_environment())
        self.addCleanup(program.close)
        wait_for(lambda: Screenshot(program.window, "first_run.png").at(280, 240) == PURPLE, "the window drawn")
        # Liberation Sans, regular and bold, stands in for every face the layout names; the fonts'
        # thread may still have a file of its reading open for a moment.
        fonts = poll(lambda: mapped_fonts(program),
                     lambda found: found and all(name.startswith("LiberationSans-") for name in found))
        self.assertEqual(fonts, {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})

    def test_another_pixel_ratio_draws_through_the_svg_module(self):
        program = self.start(QT_SCALE_FACTOR="1.5")
        self.assertEqual(poll(lambda: mapped(program, SVG), lambda found: found == set(SVG)), set(SVG))
        self.assertEqual(mapped(program, ON_FIRST_USE), set())

    def test_without_the_svg_module_the_pictures_stay_blank(self):
        # The program alone in a folder, without the modules it finds beside itself.
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        binary = shutil.copy(e2e_support.BINARY, folder.name)
        errors = open(os.path.join(folder.name, "stderr.txt"), "w+")
        self.addCleanup(errors.close)
        program = self.start(binary=binary, stderr=errors, QT_SCALE_FACTOR="1.5")

        def warnings():
            errors.seek(0)
            return [line for line in errors.read().splitlines() if "the SVG module is missing" in line]
        wait_for(warnings, "a warning about the missing SVG module")
        self.assertIn(":/flags/FR.svg", "\n".join(warnings()))
        self.assertIsNone(program.process.poll())
        self.assertEqual(mapped(program, SVG), set())


if __name__ == "__main__":
    unittest_main()
