"""Times the search provider's answers once it runs: each query as GNOME Shell sends it (the result
set, then the metas of its first results) and as KRunner does (one Match), over the session bus.
Measures and prints; it never fails on a time.

Usage (with the system's Python, which has GLib's bindings):
    dbus-run-session -- /usr/bin/python3 bench/search/search_bench.py <varnotel-search-provider> <folder/> [rounds]
"""
import statistics
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "io.github.varnotel.Varnotel.SearchProvider"
QUERIES = [["250", "gbp"], ["250", "gbp", "usd"], ["100", "usd", "13/03/2020"], ["firefox"], ["250", "xyz"]]


def call(bus, path, interface, method, args, reply):
    return bus.call_sync(NAME, path, interface, method, args, GLib.VariantType(reply), Gio.DBusCallFlags.NONE,
                         10000, None).unpack()


def main():
    provider, folder = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    process = subprocess.Popen([provider, "--settings", folder, "--idle-seconds", "60"])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + 10
    while not bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                            GLib.Variant("(s)", (NAME,)), None, Gio.DBusCallFlags.NONE, 1000, None).unpack()[0]:
        if time.monotonic() > deadline:
            raise SystemExit("the provider did not take its name")
        time.sleep(0.01)
    try:
        # The first query of a date or of a currency outside the table reads the history once.
        first = time.perf_counter()
        call(bus, "/io/github/varnotel/Varnotel/SearchProvider", "org.gnome.Shell.SearchProvider2",
             "GetInitialResultSet", GLib.Variant("(as)", (QUERIES[2],)), "(as)")
        print(f"first dated query (the history read): {(time.perf_counter() - first) * 1000:.1f} ms")
        for terms in QUERIES:
            gnome, krunner = [], []
            for _ in range(rounds):
                start = time.perf_counter()
                (ids,) = call(bus, "/io/github/varnotel/Varnotel/SearchProvider", "org.gnome.Shell.SearchProvider2",
                              "GetInitialResultSet", GLib.Variant("(as)", (terms,)), "(as)")
                call(bus, "/io/github/varnotel/Varnotel/SearchProvider", "org.gnome.Shell.SearchProvider2",
                     "GetResultMetas", GLib.Variant("(as)", (ids[:5],)), "(aa{sv})")
                gnome.append(time.perf_counter() - start)
                start = time.perf_counter()
                call(bus, "/io/github/varnotel/Varnotel/Runner", "org.kde.krunner1", "Match",
                     GLib.Variant("(s)", (" ".join(terms),)), "(a(sssida{sv}))")
                krunner.append(time.perf_counter() - start)
            print(f"{' '.join(terms):22} GNOME set + metas: median {statistics.median(gnome) * 1000:.2f} ms, "
                  f"max {max(gnome) * 1000:.2f} ms; KRunner match: median {statistics.median(krunner) * 1000:.2f} ms, "
                  f"max {max(krunner) * 1000:.2f} ms")
    finally:
        process.terminate()
        process.wait()


if __name__ == "__main__":
    main()
