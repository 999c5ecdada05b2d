#!/usr/bin/env python3
"""Start-up time and memory of the calculator against a bare Qt Widgets window (the floor).

Usage (on a private Xvfb; no window manager needed):
    tests/support/with-xvfb.sh python3 bench/startup/startup_bench.py [--automatic] <varnotel> <startup_floor> [runs] [locale]

where <varnotel> is build/ui/varnotel and <startup_floor> build/bench/startup/startup_floor. Both
run under the C locale (the French texts), or under LANG=<locale> (de_DE.UTF-8: the German ones).
The calculator runs on the first run's table (resources/sample: its twelve currencies, three of them
with flags beyond the palette). With --automatic a third program is timed: the calculator on the
same table with rates years old and the automatic update turned on (varnotel.ini), fetching from a
local port where nothing listens, so that its update starts once the window is shown and fails at
once.

Each run launches one program and waits, as an X client selecting SubstructureNotify on the root
window, for the MapNotify of its first top-level window, and then for the first paint of that
window: every top-level window is given an X Damage object as it is created (CreateNotify, before it
can be drawn), and the first DamageNotify of the mapped window marks the paint. Resident memory is
read one second after the map.
The two programs run alternately (the first of each round swapped every round), after one
unmeasured warm-up run each. It measures and prints; it never fails on a figure.
"""
import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CREATE_NOTIFY = 16
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_NOTIFY = 0  # XDamageNotify, added to the extension's event base
DAMAGE_REPORT_NON_EMPTY = 3

# The first run's table: the sample with its date, its rows' own flags and its kept history.
SAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sample")
SAMPLE_FILES = ("varnotel.cnf", "varnotel.date", "varnotel.flags", "varnotel.history.csv")


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class CreateEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("override_redirect", ctypes.c_int)]


class DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("xcreatewindow", CreateEvent),
                ("xdamage", DamageEvent), ("pad", ctypes.c_long * 24)]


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
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XSetErrorHandler.restype = ctypes.c_void_p
        # A window gone before its Damage object is made raises BadWindow: ignored.
        self.on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x11.XSetErrorHandler(self.on_error)
        damage = ctypes.CDLL("libXdamage.so.1")
        damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int)]
        damage.XDamageCreate.restype = ctypes.c_ulong
        damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage = damage
        self.x11 = x11
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("cannot open the X display (run under tests/support/with-xvfb.sh)")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not damage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            sys.exit("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value + DAMAGE_NOTIFY
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        x11.XFlush(self.display)
        self.fd = x11.XConnectionNumber(self.display)
        self.mapped = None  # the window whose first paint is awaited
        self.painted = set()  # windows damaged since they were created

    def drain(self):
        event = Event()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))

    def handle(self, event):
        """Keeps track of created and damaged windows; the type of the event."""
        if event.type == CREATE_NOTIFY:
            self.damage.XDamageCreate(self.display, event.xcreatewindow.window, DAMAGE_REPORT_NON_EMPTY)
            self.x11.XFlush(self.display)
        elif event.type == self.damage_notify:
            self.painted.add(event.xdamage.drawable)
        return event.type

    def wait(self, done, deadline):
        """Reads events until `done(event)` holds (its time) or the deadline passes (None)."""
        event = Event()
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                self.handle(event)
                if done(event):
                    return time.perf_counter()
            remaining = deadline - time.perf_counter()
            if remaining <= 0:
                return None
            select.select([self.fd], [], [], remaining)

    def wait_for_map(self, deadline):
        """The time of the next MapNotify of a window that is not override-redirect."""
        def mapped(event):
            if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                self.mapped = event.xmap.window
                return True
            return False
        self.painted.clear()
        return self.wait(mapped, deadline)

    def wait_for_paint(self, deadline):
        """The time of the first damage of the window just mapped: now, if it came before the map."""
        if self.mapped in self.painted:
            return time.perf_counter()
        return self.wait(lambda event: self.mapped in self.painted, deadline)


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
        painted = watcher.wait_for_paint(start + 20)
        if painted is None:
            raise RuntimeError(f"{command[0]}: the window was never painted")
        time.sleep(max(0.0, 1.0 - (time.perf_counter() - mapped)))
        return (mapped - start) * 1000.0, (painted - start) * 1000.0, resident_kib(program.pid) / 1024.0
    finally:
        program.terminate()
        program.wait()


def summary(name, times, paints, memory):
    print(f"{name:10s} map: median {statistics.median(times):6.1f} ms  min {min(times):6.1f} ms"
          f"   first paint: median {statistics.median(paints):6.1f} ms  min {min(paints):6.1f} ms"
          f"   RSS after 1 s: median {statistics.median(memory):5.1f} MiB")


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
        for name in SAMPLE_FILES:
            shutil.copy(os.path.join(SAMPLE, name), folder)
        programs = {"floor": [floor], "varnotel": [varnotel, folder + os.sep]}
        if automatic:
            for name in SAMPLE_FILES:
                shutil.copy(os.path.join(SAMPLE, name), stale)
            for name, content in (("varnotel.date", "2024-06-28\r\n"),
                                  ("varnotel.ini", "[Rates]\r\nAutomaticUpdate=true\r\n")):
                with open(os.path.join(stale, name), "wb") as f:
                    f.write(content.encode("cp1252"))
            env["VARNOTEL_RATES_URL"] = f"http://127.0.0.1:{closed_port()}/eurofxref-daily.xml"
            programs["automatic"] = [varnotel, stale + os.sep]
        results = {name: ([], [], []) for name in programs}
        for command in programs.values():
            run_once(watcher, command, env)  # warm-up: libraries and fonts into the page cache
        for run in range(runs):
            # Each round swaps which program goes first, so that neither always follows the other.
            order = list(programs.items()) if run % 2 == 0 else list(reversed(programs.items()))
            for name, command in order:
                elapsed, painted, rss = run_once(watcher, command, env)
                results[name][0].append(elapsed)
                results[name][1].append(painted)
                results[name][2].append(rss)
    for name, (times, paints, memory) in results.items():
        summary(name, times, paints, memory)
    floor_time = statistics.median(results["floor"][0])
    floor_paint = statistics.median(results["floor"][1])
    floor_rss = statistics.median(results["floor"][2])
    time_ratio = statistics.median(results["varnotel"][0]) / floor_time
    paint_ratio = statistics.median(results["varnotel"][1]) / floor_paint
    extra_rss = statistics.median(results["varnotel"][2]) - floor_rss
    print(f"map: {time_ratio:.2f} x the floor")
    print(f"first paint: {paint_ratio:.2f} x the floor (target at most 1.10): "
          f"{'met' if paint_ratio <= 1.10 else 'NOT met'}")
    print(f"memory: floor + {extra_rss:.1f} MiB (target at most + 2): {'met' if extra_rss <= 2 else 'NOT met'}")
    if automatic:
        auto_ratio = statistics.median(results["automatic"][0]) / floor_time
        auto_rss = statistics.median(results["automatic"][2]) - floor_rss
        print(f"automatic update on, stale rates: {auto_ratio:.2f} x the floor, floor + {auto_rss:.1f} MiB "
              "(the network module loaded after the first paint)")


if __name__ == "__main__":
    main()
