#!/usr/bin/env python3
"""What an update that a server floods with header lines or "100 Continue" answers leaves once the
program has given it up: the built program's resident memory and processor time from the failure
message on, and the time Ctrl+Q then takes to end it.

Usage (on a private Xvfb; no window manager needed):
    tests/support/with-xvfb.sh python3 bench/network/flood_bench.py <varnotel> [seconds] [runs]

For each flood a fresh program gets F5; once the failure message is up (after the header time
limit, 5 s), its resident memory and processor time are sampled then and `seconds` later (3 by
default), while the server goes on sending; then Ctrl+Q is timed from just before the key to the
process's end. Prints the median and the largest of `runs` runs (3 by default). It measures and
prints; it never fails on a figure.
"""
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e")
sys.path.insert(0, TESTS)
import e2e_support  # noqa: E402
from e2e_support import Program, RateServer, program_environment, xdotool  # noqa: E402
from quit_commands import FLOODS, SETTINGS  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def sample(pid):
    """(resident memory in KiB, processor time in seconds) of the process."""
    with open(f"/proc/{pid}/status") as f:
        rss = next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return rss, (int(fields[11]) + int(fields[12])) / TICKS


def once(url, seconds):
    """(resident KiB before F5, at the message and `seconds` later, processor share meanwhile,
    milliseconds from Ctrl+Q to the end)."""
    program = Program(SETTINGS, environment=program_environment(VARNOTEL_RATES_URL=url))
    try:
        xdotool("windowfocus", "--sync", program.window)
        rss_before, _ = sample(program.process.pid)
        xdotool("key", "F5")
        program.wait_for_window(lambda found: True, "the failure message", name="^Mettre à jour les taux$")
        rss_at, cpu_at = sample(program.process.pid)
        time.sleep(seconds)
        rss_after, cpu_after = sample(program.process.pid)
        xdotool("windowfocus", "--sync", program.window)
        start = time.monotonic()
        xdotool("key", "ctrl+q")
        program.process.wait(timeout=30)
        quit_ms = 1000 * (time.monotonic() - start)
        return rss_before, rss_at, rss_after, (cpu_after - cpu_at) / seconds, quit_ms
    finally:
        program.close()


def main():
    e2e_support.BINARY = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 3.0
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    server = RateServer()
    try:
        print(f"resident memory before F5 / at the message / {seconds:g} s later (largest growth of the runs), "
              f"processor share over those {seconds:g} s, Ctrl+Q to the end")
        for path in FLOODS:
            results = [once(server.url(path), seconds) for _ in range(runs)]
            worst = max(results, key=lambda r: r[2] - r[1])
            share = max(r[3] for r in results)
            quits = [r[4] for r in results]
            print(f"{path:<16} {worst[0]:>7} / {worst[1]:>7} / {worst[2]:>7} KiB  {100 * share:>4.0f} %  "
                  f"quit median {statistics.median(quits):.0f} ms, max {max(quits):.0f} ms")
    finally:
        server.close()


if __name__ == "__main__":
    main()
