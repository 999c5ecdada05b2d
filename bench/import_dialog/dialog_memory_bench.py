#!/usr/bin/env python3
"""The import's file dialog with a path typed into its name box, in a folder of many entries: the
built program's resident memory before the dialog, with it shown, once the path is typed and its
completion list is up, and after Escape has closed both.

Usage (on a private Xvfb; no window manager needed):
    tests/support/with-xvfb.sh python3 bench/import_dialog/dialog_memory_bench.py <varnotel> [entries]

The folder holds `entries` empty files (1,125 by default); the path is typed with its first
letter of a file name, so that the completion list offers them all. Each figure is taken once the
memory has stopped changing for half a second. It measures and prints; it never fails on a figure.
"""
import os
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e")
sys.path.insert(0, TESTS)
import e2e_support  # noqa: E402
from e2e_support import Program, program_environment, settings_bytes, wait_for, xdotool  # noqa: E402

TITLE = "Importer des taux"
MENU_IMPORT = "r"  # the context menu's import entry, by its access key


def resident(pid):
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))


def settled(pid):
    """The resident memory once it has not changed for half a second (20 s at most)."""
    last, since, start = resident(pid), time.monotonic(), time.monotonic()
    while time.monotonic() - since < 0.5 and time.monotonic() - start < 20:
        time.sleep(0.1)
        now = resident(pid)
        if abs(now - last) > 64:
            last, since = now, time.monotonic()
    return last


def main():
    e2e_support.BINARY = os.path.abspath(sys.argv[1])
    entries = int(sys.argv[2]) if len(sys.argv) > 2 else 1125
    home = tempfile.TemporaryDirectory()
    folder = os.path.join(home.name, "taux")
    os.mkdir(folder)
    for i in range(entries):
        open(os.path.join(folder, f"taux_{i}.csv"), "w").close()
    program = Program(settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 "), environment=program_environment(HOME=home.name))
    try:
        pid = program.process.pid
        xdotool("windowfocus", "--sync", program.window)
        before = settled(pid)
        xdotool("mousemove", "--window", program.window, 300, 470, "click", "3")
        wait_for(lambda: len(program.windows()) > 1, "the context menu")
        xdotool("key", MENU_IMPORT)
        dialog = program.wait_for_window(lambda found: True, "the file dialog", name=TITLE)
        xdotool("windowfocus", "--sync", dialog)
        shown = settled(pid)
        xdotool("type", "--delay", 20, folder + "/t")
        typed = settled(pid)
        for _ in range(3):
            if not program.windows(TITLE):
                break
            xdotool("key", "Escape")
            time.sleep(0.3)
        program.wait_for_window(lambda found: True, "the dialog to close", gone=True, name=TITLE)
        closed = settled(pid)
        print(f"{entries} entries: resident memory before the dialog {before / 1024:.1f} MiB, shown "
              f"{shown / 1024:.1f} MiB, path typed {typed / 1024:.1f} MiB, after Escape {closed / 1024:.1f} MiB")
    finally:
        program.close()
        home.cleanup()


if __name__ == "__main__":
    main()
