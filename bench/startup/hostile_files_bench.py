#!/usr/bin/env python3
"""Start-up time of the calculator on a settings folder where one file beside varnotel.cnf is
hostile (tests/e2e/hostile_files.py: each of the six files as a named pipe, a link to /dev/zero,
a folder, binary bytes, 3 GiB sparse, a loop of links), against the same folder sound.

Usage (on a private Xvfb):
    tests/support/with-xvfb.sh python3 bench/startup/hostile_files_bench.py <varnotel> [runs]

Each case is launched `runs` times (3 unless given) and timed from the launch to the MapNotify of
its window, as startup_bench.py does. It measures and prints; it never fails on a figure.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, "tests", "e2e"))
from hostile_files import FILES, FORMS, SOUND, make_folder  # noqa: E402
from startup_bench import MapWatcher  # noqa: E402


def time_start(watcher, varnotel, folder, env):
    watcher.drain()
    start = time.perf_counter()
    program = subprocess.Popen([varnotel, folder + os.sep], env=env, cwd=folder)
    mapped = watcher.wait_for_map(start + 20)
    program.terminate()
    program.wait()
    if mapped is None:
        raise RuntimeError(f"no window mapped in {folder}")
    return (mapped - start) * 1000.0


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    varnotel = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
    watcher = MapWatcher()
    with tempfile.TemporaryDirectory() as sound:
        for key, name in FILES.items():
            with open(os.path.join(sound, name), "wb") as f:
                f.write(SOUND[key])
        time_start(watcher, varnotel, sound, env)  # warm-up
        base = statistics.median(time_start(watcher, varnotel, sound, env) for _ in range(runs))
    print(f"{'sound folder':32s} {base:7.1f} ms")
    worst = 0.0
    for file in FILES:
        for form in FORMS:
            times = []
            for _ in range(runs):
                with tempfile.TemporaryDirectory() as folder:
                    make_folder(folder, file, form)
                    times.append(time_start(watcher, varnotel, folder, env))
            worst = max(worst, max(times))
            print(f"{file + ' as ' + form:32s} {statistics.median(times):7.1f} ms (max {max(times):.1f})")
    print(f"slowest start of all: {worst:.1f} ms")


if __name__ == "__main__":
    main()
