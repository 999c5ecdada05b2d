#!/usr/bin/env python3
"""Time and peak memory of pasting a very large clipboard text into the built program.

Usage (on a private Xvfb; no window manager needed):
    tests/support/with-xvfb.sh python3 bench/paste/paste_bench.py <varnotel> [megabytes] [runs]

For each kind of text (a number followed by letters, digits all the way, apostrophes and
currency signs all the way) xclip serves a
`megabytes` text on the clipboard; the program's paste button is clicked, then its copy button.
The copy runs only once the paste has returned, so the time from the click on coller to the
clipboard holding the copied amount is the paste's own time plus one copy; the same measured with
a short clipboard text is subtracted. The peak resident memory (VmHWM) is read from /proc after
each paste, against its value before. Each run starts a fresh program. It measures and prints;
it never fails on a figure.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

COPIER = ((4260 + 315 // 2) // 15, (5400 + 315 // 2) // 15)
COLLER = ((4680 + 315 // 2) // 15, (5400 + 315 // 2) // 15)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True)


def clipboard_text():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=60)
    return result.stdout if result.returncode == 0 else None


def targets():
    """The clipboard's targets; empty when the question went unanswered (a request that meets a
    change of owner is never answered, so it is asked again)."""
    try:
        return subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"],
                              capture_output=True, text=True, timeout=0.1).stdout
    except subprocess.TimeoutExpired:
        return ""


def high_water_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def serve(path):
    """xclip serving the file's bytes on the clipboard, once it holds the selection."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i", path], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if "UTF8_STRING" in targets():
            return
        time.sleep(0.05)


def window_of(pid):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Varnotel$"],
                               capture_output=True, text=True).stdout.split()
        for window in found:
            owner = subprocess.run(["xdotool", "getwindowpid", window], capture_output=True, text=True).stdout
            if owner.strip() == str(pid):
                return window
        time.sleep(0.05)
    raise RuntimeError("no window")


def paste_once(binary, folder, path, expected):
    """(seconds from the paste click to the copied amount, VmHWM before, VmHWM after) in a fresh program."""
    process = subprocess.Popen([binary, folder + os.sep], env=dict(os.environ, LC_ALL="C.UTF-8"),
                               stderr=subprocess.DEVNULL)
    try:
        window = window_of(process.pid)
        time.sleep(0.5)
        serve(path)
        before = high_water_kib(process.pid)
        start = time.monotonic()
        xdotool("mousemove", "--window", window, *COLLER, "click", "1")
        xdotool("mousemove", "--window", window, *COPIER, "click", "1")
        # Reading the served text while xclip still holds the clipboard would compete with the
        # paste's own transfer: wait for the program's copy to take the clipboard over (Qt offers
        # TIMESTAMP among its targets, xclip does not), then read it once.
        while "TIMESTAMP" not in targets():
            time.sleep(0.002)
        elapsed = time.monotonic() - start
        if clipboard_text() != expected:
            raise RuntimeError("the copied amount is not the one expected")
        return elapsed, before, high_water_kib(process.pid)
    finally:
        process.terminate()
        process.wait()


def main():
    binary = sys.argv[1]
    megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    size = megabytes * 1000 * 1000
    with tempfile.TemporaryDirectory() as folder:
        texts = {
            "short text «12,5»": (b"12,5", b"12.5"),
            f"«12,5» and {megabytes} MB of letters": (b"12,5" + b"x" * (size - 4), b"12.5"),
            f"{megabytes} MB of digits": (b"1" * size, b"########"),
            f"{megabytes} MB of apostrophes and currency signs":
                (("€'$’" * (size // 8)).encode(), b"0"),
        }
        baseline = None
        for name, (content, expected) in texts.items():
            path = os.path.join(folder, "clip.txt")
            with open(path, "wb") as f:
                f.write(content)
            results = [paste_once(binary, folder, path, expected) for _ in range(runs)]
            seconds = statistics.median(r[0] for r in results)
            growth = statistics.median((r[2] - r[1]) / 1024 for r in results)
            peak = statistics.median(r[2] / 1024 for r in results)
            if baseline is None:
                baseline = seconds
                print(f"{name}: paste and copy {seconds * 1000:.0f} ms, peak resident {peak:.1f} MiB")
            else:
                print(f"{name}: paste {max(seconds - baseline, 0) * 1000:.0f} ms beyond the short text, "
                      f"peak resident {peak:.1f} MiB (+{growth:.1f} MiB)")


if __name__ == "__main__":
    main()
