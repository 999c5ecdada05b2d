#!/usr/bin/env python3
"""The first message box of a run: Qt's warning box against the program's own.

Usage (on a private Xvfb):
    tests/support/with-xvfb.sh python3 bench/startup/message_box_bench.py <first_message_box> [runs]

where <first_message_box> is build/release/bench/startup/first_message_box. Each run is a fresh
process (what is measured happens once per run); the two kinds alternate. Prints the medians of the
time to show the box, the growth of resident memory and the image libraries then mapped. It
measures and prints; it never fails on a figure.
"""
import statistics
import subprocess
import sys


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    figures = {"qt": [], "program": []}
    for _ in range(runs):
        for kind in figures:
            out = subprocess.run([program, kind], capture_output=True, text=True, check=True).stdout.split()
            figures[kind].append((float(out[0]), int(out[1]), int(out[2])))
    for kind, rows in figures.items():
        ms = statistics.median(r[0] for r in rows)
        kib = statistics.median(r[1] for r in rows)
        libs = statistics.median(r[2] for r in rows)
        label = "QMessageBox::warning" if kind == "qt" else "program's box"
        print(f"{label:22} {ms:7.2f} ms  {kib / 1024:5.2f} MiB  image libraries mapped: {libs:.0f}")


if __name__ == "__main__":
    main()
