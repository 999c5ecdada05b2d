#!/usr/bin/env python3
"""The built program starting on a settings folder where one of the files beside varnotel.cnf is
hostile (hostile_files.py: each of the six as a named pipe, a link to /dev/zero, a folder, binary
bytes, 3 GiB sparse, a loop of links): the window comes up and the file is left exactly as it
was. What the window says of it is the widget tests' (ui/main_window/unread_files_test); how
fast it comes up, bench/startup/hostile_files_bench.py.

Usage: hostile_files_test.py <path of the built varnotel>
"""
import os
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import Folder, Program, unittest_main  # noqa: E402
from hostile_files import FILES, FORMS, make_folder, state  # noqa: E402


class HostileFilesTest(unittest.TestCase):
    def test_the_window_comes_up_and_leaves_the_file_as_it_was(self):
        for file in FILES:
            for form in FORMS:
                with self.subTest(file=file, form=form):
                    holder = Folder({})
                    self.addCleanup(holder.folder.cleanup)
                    path = make_folder(holder.folder.name, file, form)
                    before = state(path)
                    program = Program(None, sharing=holder)
                    program.close()
                    self.assertEqual(state(path), before)


if __name__ == "__main__":
    unittest_main()
