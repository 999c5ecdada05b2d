#!/usr/bin/env python3
"""Time from Ctrl+Q to the end of the built program, after each command the quit test tries.

Usage (on a private Xvfb; no window manager needed):
    tests/support/with-xvfb.sh python3 bench/quit/quit_bench.py <varnotel> [runs]

For each command a fresh program runs the command, then gets Ctrl+Q; the time is taken from just
before the key is sent (xdotool's own start included) to the process's end, and to the end of its
error output, which a process it started could still hold. Prints the median and the largest of
`runs` runs (5 by default). It measures and prints; it never fails on a figure.
"""
import os
import statistics
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e")
sys.path.insert(0, TESTS)
import e2e_support  # noqa: E402
from e2e_support import Program, RateServer, program_environment, xdotool  # noqa: E402
from quit_commands import COMMANDS, FLOODS, SETTINGS, end_calculators, update_in_flight  # noqa: E402


def quit_once(command, environment, server):
    """(milliseconds to the process's end, milliseconds to the end of its error output)."""
    program = Program(SETTINGS, environment=environment, stderr=subprocess.PIPE)
    try:
        closed = []
        reader = threading.Thread(target=lambda: (program.process.stderr.read(), closed.append(time.monotonic())))
        reader.start()
        xdotool("windowfocus", "--sync", program.window)
        command(program, server)
        start = time.monotonic()
        xdotool("key", "ctrl+q")
        program.process.wait(timeout=30)
        ended = time.monotonic()
        end_calculators()
        reader.join(timeout=30)
        return 1000 * (ended - start), 1000 * ((closed[0] if closed else time.monotonic()) - start)
    finally:
        program.close()
        end_calculators()


def main():
    e2e_support.BINARY = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = RateServer()
    try:
        environment = program_environment(VARNOTEL_RATES_URL=server.url("stall"))
        print(f"{'after':<22} {'exit median':>10} {'exit max':>9} {'output closed max':>18}")
        rows = [(command.__name__, command, environment) for command in COMMANDS]
        # The update while the server floods it with headers or "100 Continue" answers.
        for path in FLOODS:
            rows.append((f"update, {path}", update_in_flight, program_environment(VARNOTEL_RATES_URL=server.url(path))))
        for name, command, env in rows:
            times = [quit_once(command, env, server) for _ in range(runs)]
            exits = [t[0] for t in times]
            print(f"{name:<22} {statistics.median(exits):>7.0f} ms {max(exits):>6.0f} ms "
                  f"{max(t[1] for t in times):>15.0f} ms")
    finally:
        server.close()


if __name__ == "__main__":
    main()
