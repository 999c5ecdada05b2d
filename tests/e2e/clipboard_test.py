#!/usr/bin/env python3
"""Copy and paste in the built program, driven from outside on a real X server.

The clipboard is set and read with xclip; the window's buttons are clicked with xdotool at
their places in the layout (twips / 15 = pixels). A pasted amount is read back by copying it.
Usage: clipboard_test.py <path of varnotel>
"""
import os
import subprocess
import sys
import tempfile
import time


def twips(value):
    return value // 15


# Centres of the controls used, in window pixels.
READOUT = {0: (twips(1200 + 2880 // 2), twips(120 + 375 // 2)),
           1: (twips(1200 + 2880 // 2), twips(600 + 315 // 2))}
COPIER = (twips(4260 + 315 // 2), twips(5400 + 315 // 2))
COLLER = (twips(4680 + 315 // 2), twips(5400 + 315 // 2))

# One used row: flag 5, "FRF", 2 decimals, rate 6.55957 (four CR LF lines).
SETTINGS = b" 5 \r\nFRF\r\n 2 \r\n 6.55957 \r\n"


def run(*args, data=None, timeout=10):
    return subprocess.run(args, input=data, capture_output=True, timeout=timeout, check=False)


def clipboard():
    result = run("xclip", "-selection", "clipboard", "-o")
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def set_clipboard(text):
    # xclip leaves a child serving the text; it takes the selection a moment later.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=True)
    wait_for(lambda: clipboard() == text, f"the clipboard to hold {text!r}")


def wait_for(condition, what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Program:
    def __init__(self, binary, settings_dir):
        env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.process = subprocess.Popen([binary, settings_dir + os.sep], env=env)
        self.window = wait_for(self.find_window, "the main window")

    def find_window(self):
        result = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "^Varnotel$")
        ids = result.stdout.split()
        return ids[0].decode() if ids else None

    def click(self, point):
        x, y = point
        run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def copied(self, before):
        """Clicks copier and returns the clipboard once it has changed from `before`."""
        self.click(COPIER)
        return wait_for(lambda: (lambda text: text if text is not None and text != before else None)(clipboard()),
                        "the copied amount")

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def main():
    binary = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as settings_dir:
        with open(os.path.join(settings_dir, "varnotel.cnf"), "wb") as f:
            f.write(SETTINGS)
        program = Program(binary, settings_dir)
        try:
            # The Euro row starts at "0.", copied exactly; pasted back it loses its point.
            set_clipboard("start")
            check(failures, "copy the zero amount", program.copied("start"), "0.")
            program.click(COLLER)
            check(failures, "paste the zero amount back", program.copied("0."), "0")

            # Pasted into row 1 (a used row), then read back by copying it.
            program.click(READOUT[1])
            cases = [
                ("trailing zeros are lost", "12.50", "12.5"),
                ("a comma is a decimal point", "1,5", "1.5"),
                ("the leading number of a text", "12abc", "12"),
                ("no number pastes 0", "abc", "0"),
                ("an empty clipboard pastes 0", "", "0"),
                ("beyond the range of a double", "1E400", "########"),
            ]
            for name, text, expected in cases:
                set_clipboard(text)
                program.click(COLLER)
                check(failures, name, program.copied(text), expected)
        finally:
            program.close()
    if failures:
        print("\n".join(failures))
        return 1
    print("clipboard: copy and paste through the real clipboard work")
    return 0


def check(failures, name, got, expected):
    if got != expected:
        failures.append(f"FAIL {name}: clipboard holds {got!r}, expected {expected!r}")


if __name__ == "__main__":
    sys.exit(main())
