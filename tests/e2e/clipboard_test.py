#!/usr/bin/env python3
"""Copy and paste in the built program, driven from outside on a real X server.

The clipboard is set and read with xclip; the window's buttons are clicked with xdotool at
their places in the layout (twips / 15 = pixels). A pasted amount is read back by copying it.
Usage: clipboard_test.py <path of varnotel>
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import Program, clipboard, set_clipboard, twips, wait_for  # noqa: E402

# Centres of the controls used, in window pixels.
READOUT = {0: (twips(1200 + 2880 // 2), twips(120 + 375 // 2)),
           1: (twips(1200 + 2880 // 2), twips(600 + 315 // 2))}
COPIER = (twips(4260 + 315 // 2), twips(5400 + 315 // 2))
COLLER = (twips(4680 + 315 // 2), twips(5400 + 315 // 2))

# One used row: flag 5, "FRF", 2 decimals, rate 6.55957 (four CR LF lines).
SETTINGS = b" 5 \r\nFRF\r\n 2 \r\n 6.55957 \r\n"


def copied(program, before):
    """Clicks copier and returns the clipboard once it has changed from `before`."""
    program.click(*COPIER)
    return wait_for(lambda: (lambda text: text if text is not None and text != before else None)(clipboard()),
                    "the copied amount")


def main():
    binary = sys.argv[1]
    failures = []
    program = Program(SETTINGS, binary)
    try:
        # The Euro row starts at "0.", copied exactly; pasted back it loses its point.
        set_clipboard("start")
        check(failures, "copy the zero amount", copied(program, "start"), "0.")
        program.click(*COLLER)
        check(failures, "paste the zero amount back", copied(program, "0."), "0")

        # Pasted into row 1 (a used row), then read back by copying it.
        program.click(*READOUT[1])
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
            program.click(*COLLER)
            check(failures, name, copied(program, text), expected)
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
