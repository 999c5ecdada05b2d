#!/usr/bin/env python3
"""Lists the program's own functions that its start runs, for the linker to place side by side.

Usage (on a private Xvfb):
    tests/support/with-xvfb.sh python3 bench/startup/start_up_order.py build/release/ui/varnotel \\
        > ui/start_up_order.txt

It runs the program under valgrind's callgrind on the first run's table (resources/sample), as
startup_bench.py does, until one second after the first paint of its window, and prints the
symbol (mangled) of every function of the program's own file that ran by then, one a line,
sorted, after the trees of the program's Qt resources, which every look-up of a resource reads;
then the program's small read-only objects (meta-objects, tables), which the start reads here
and there, so that the large ones, the resources, come after them. The link of the program
(ui/CMakeLists.txt) gives the list to the linker, which places
those functions first, together: the start then touches a few pages of the program's code
instead of pages all over it, and the kernel maps fewer of the program file's pages around those
it reads. A name the code no longer has is passed over by the linker, so an old list only orders
less; run this again after large changes to the start.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import startup_bench

HEADER = """\
# The program's own code and data that its start reads, placed first and together by the linker
# (ui/CMakeLists.txt). Made by bench/startup/start_up_order.py; run it again after large changes.
# The trees (names and structure) of the Qt resources, which every look-up of a resource reads:
_ZL18qt_resource_struct
_ZL16qt_resource_name
# The functions the start runs, to one second after the window's first paint:"""
DATA_HEADER = """\
# The program's small read-only objects (the classes' meta-objects, tables, constants), which the
# start reads here and there: together after the start's code, before the large resources."""
SMALL_OBJECT = 4096  # bytes: larger objects are resources, read whole when shown


def functions_run(profile, program):
    """The names of the functions of `program`'s own file in a callgrind profile."""
    program = os.path.realpath(program)
    objects, names, found = {}, {}, set()
    current = None

    def name(table, text):
        # Callgrind names each object and function once, "(id) name", then by "(id)" alone.
        match = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not match:
            return text
        if match.group(2):
            table[match.group(1)] = match.group(2)
        return table[match.group(1)]

    with open(profile, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("ob="):
                current = name(objects, line[3:])
            elif line.startswith("cob="):
                name(objects, line[4:])
            elif line.startswith("cfn="):
                name(names, line[4:])
            elif line.startswith("fn="):
                function = name(names, line[3:])
                if current and os.path.realpath(current) == program:
                    found.add(function.split("'")[0])  # "'2" marks a recursion level
    # Valgrind's own entries ("(below main)") and unnamed code ("0x...") are no symbols.
    return sorted(f for f in found if not f.startswith(("0x", "(")))


def small_read_only_objects(program):
    """The mangled names of the read-only objects of `program` under SMALL_OBJECT bytes."""
    listing = subprocess.run(["nm", "--defined-only", "--size-sort", "-S", program],
                             capture_output=True, text=True, check=True).stdout
    names = set()
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in ("r", "R", "V", "u") and int(fields[1], 16) < SMALL_OBJECT:
            names.add(fields[3])
    return sorted(names)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    if not shutil.which("valgrind"):
        sys.exit("valgrind is needed (Debian package valgrind)")
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
    watcher = startup_bench.MapWatcher()
    with tempfile.TemporaryDirectory() as folder:
        for file in startup_bench.SAMPLE_FILES:
            shutil.copy(os.path.join(startup_bench.SAMPLE, file), folder)
        profile = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={profile}",
                   program, folder + os.sep]
        watcher.drain()
        start = time.perf_counter()
        valgrind = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Under valgrind the start takes some fifty times longer.
        if watcher.wait_for_map(start + 300) is None or watcher.wait_for_paint(start + 300) is None:
            valgrind.kill()
            sys.exit(f"{program}: no window painted under valgrind")
        time.sleep(1.0)
        valgrind.send_signal(signal.SIGTERM)  # callgrind writes its profile as the program ends
        valgrind.wait()
        functions = functions_run(profile, program)
    if not functions:
        sys.exit(f"{program}: no function of its own in the profile")
    print(HEADER)
    print("\n".join(functions))
    print(DATA_HEADER)
    print("\n".join(small_read_only_objects(program)))


if __name__ == "__main__":
    main()
