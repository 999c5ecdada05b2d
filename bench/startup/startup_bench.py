#!/usr/bin/env python3
"""Start-up time and memory of the calculator against a bare Qt Widgets window (the floor).

Usage (on a private Xvfb; no window manager needed):
    tests/support/with-xvfb.sh python3 bench/startup/startup_bench.py [--automatic] <varnotel> <startup_floor> [runs] [locale]

where <varnotel> is build/ui/varnotel and <startup_floor> build/bench/startup/startup_floor. Both
run under the C locale (the French texts), or under LANG=<locale> (de_DE.UTF-8: the German ones).
With --automatic a third program is timed: the calculator on a table with a USD row whose rates
are years old and the automatic update turned on (varnotel.ini), fetching from a local port where
nothing listens, so that its update starts once the window is shown and fails at once.

Each run launches one program and waits, as an X client selecting SubstructureNotify on the root
window, for the MapNotify of its first top-level window; resident memory is read one second later.
The two programs run alternately (the first of each round swapped every round), after one
unmeasured warm-up run each. It measures and prints; it never fails on a figure.
"""
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

SETTINGS = (" 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n 8 \r\nESP\r\n 0 \r\n 166.386 \r\n"
            " 36 \r\nITL\r\n 0 \r\n 1936.27 \r\n 6 \r\nBEF\r\n 0 \r\n 40.3399 \r\n 14 \r\nNLG\r\n 2 \r\n 2.20371 \r\n"
            " 1 \r\nATS\r\n 2 \r\n 13.7603 \r\n 33 \r\nPTE\r\n 0 \r\n 200.482 \r\n 9 \r\nFIM\r\n 2 \r\n 5.94573 \r\n"
            " 19 \r\nIEP\r\n 2 \r\n 0.787564 \r\n 29 \r\nGRD\r\n 0 \r\n 340.75 \r\n")


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("pad", ctypes.c_long * 24)]


class MapWatcher:
    """An X client that sees every top-level window being mapped."""

    def __init__(self):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XDefaultRootWindow",):
            getattr(x11, name).restype = ctypes.c_ulong
            getattr(x11, name).argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("cannot open the X display (run under tests/support/with-xvfb.sh)")
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        x11.XFlush(self.display)
        self.fd = x11.XConnectionNumber(self.display)

    def drain(self):
        event = Event()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))

    def wait_for_map(self, deadline):
        """The time of the next MapNotify of a window that is not override-redirect."""
        event = Event()
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    return time.perf_counter()
            remaining = deadline - time.perf_counter()
            if remaining <= 0:
                return None
            select.select([self.fd], [], [], remaining)


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run_once(watcher, command, env):
    watcher.drain()
    start = time.perf_counter()
    program = subprocess.Popen(command, env=env)
    mapped = watcher.wait_for_map(start + 20)
    try:
        if mapped is None:
            raise RuntimeError(f"{command[0]}: no window mapped")
        time.sleep(1.0)
        return (mapped - start) * 1000.0, resident_kib(program.pid) / 1024.0
    finally:
        program.terminate()
        program.wait()


def summary(name, times, memory):
    print(f"{name:10s} map: median {statistics.median(times):6.1f} ms  mean {statistics.mean(times):6.1f} ms"
          f"  min {min(times):6.1f} ms   RSS after 1 s: median {statistics.median(memory):5.1f} MiB")


AUTOMATIC_ROW = " 40 \r\nUSD\r\n 2 \r\n 1.0705 \r\n"


def closed_port():
    """A local port that was free a moment ago, where nothing listens."""
    import socket
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    automatic = "--automatic" in sys.argv
    if automatic:
        sys.argv.remove("--automatic")
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    varnotel, floor = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
    if len(sys.argv) > 4:
        env.pop("LC_ALL")
        env["LANG"] = sys.argv[4]
    watcher = MapWatcher()
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as stale:
        with open(os.path.join(folder, "varnotel.cnf"), "wb") as f:
            f.write(SETTINGS.encode("cp1252"))
        programs = {"floor": [floor], "varnotel": [varnotel, folder + os.sep]}
        if automatic:
            for name, content in (("varnotel.cnf", SETTINGS + AUTOMATIC_ROW), ("varnotel.date", "2024-06-28\r\n"),
                                  ("varnotel.ini", "[Rates]\r\nAutomaticUpdate=true\r\n")):
                with open(os.path.join(stale, name), "wb") as f:
                    f.write(content.encode("cp1252"))
            env["VARNOTEL_RATES_URL"] = f"http://127.0.0.1:{closed_port()}/eurofxref-daily.xml"
            programs["automatic"] = [varnotel, stale + os.sep]
        results = {name: ([], []) for name in programs}
        for command in programs.values():
            run_once(watcher, command, env)  # warm-up: libraries and fonts into the page cache
        for run in range(runs):
            # Each round swaps which program goes first, so that neither always follows the other.
            order = list(programs.items()) if run % 2 == 0 else list(reversed(programs.items()))
            for name, command in order:
                elapsed, rss = run_once(watcher, command, env)
                results[name][0].append(elapsed)
                results[name][1].append(rss)
    for name, (times, memory) in results.items():
        summary(name, times, memory)
    floor_time = statistics.median(results["floor"][0])
    floor_rss = statistics.median(results["floor"][1])
    time_ratio = statistics.median(results["varnotel"][0]) / floor_time
    extra_rss = statistics.median(results["varnotel"][1]) - floor_rss
    print(f"time: {time_ratio:.2f} x the floor (target at most 1.15): {'met' if time_ratio <= 1.15 else 'NOT met'}")
    print(f"memory: floor + {extra_rss:.1f} MiB (target at most + 8): {'met' if extra_rss <= 8 else 'NOT met'}")
    if automatic:
        auto_ratio = statistics.median(results["automatic"][0]) / floor_time
        auto_rss = statistics.median(results["automatic"][1]) - floor_rss
        print(f"automatic update on, stale rates: {auto_ratio:.2f} x the floor, floor + {auto_rss:.1f} MiB "
              "(the network module loaded after the first paint)")


if __name__ == "__main__":
    main()
