#!/usr/bin/env python3
"""Random key sequences typed on the built program at machine speed, each compared with what the
keypad engine itself shows after the same keys (tests/support/keypad_replay): every key must reach
the engine once, in order, however fast it comes, a shifted symbol followed at once by the same
key unshifted included, and the franc row must show the conversion the core computes. Half the
sequences go in one XTEST batch (one timestamp), half through xdotool with no delay between keys.

VARNOTEL_RANDOM_SEQUENCES sets how many sequences run (40 by default) and VARNOTEL_RANDOM_SEED
the seed (a new one each run, printed when a sequence differs).
Usage: random_keys_test.py <path of the built varnotel>
"""
import os
import random
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xtest_batch  # noqa: E402
from e2e_support import ProgramTest, copied, settings_bytes, twips, unittest_main, xdotool  # noqa: E402

# The keys typed, as the replay names them, with their X key names; digits come most often.
KEYS = {**{d: d for d in "0123456789"}, ".": "period", "+": "plus", "-": "minus", "*": "asterisk",
        "/": "slash", "=": "equal", "%": "percent", "R": "Return", "e": "e", "X": "Escape"}
WEIGHTS = {key: (6 if key.isdigit() else 1) for key in KEYS}
# Centres of the Euro row's and the franc row's readouts, in window pixels.
READOUT = {0: (twips(1200 + 2880 // 2), twips(120 + 375 // 2)),
           1: (twips(1200 + 2880 // 2), twips(600 + 315 // 2))}
# A shifted symbol and the same key unshifted, one right after the other, come often.
SHARED_KEY_PAIRS = ["%5", "5%", "*8", "8*", "+=", "=+"]


def random_sequence(rng):
    steps = []
    for _ in range(rng.randint(1, 10)):
        if rng.random() < 0.2:
            steps.append(rng.choice(SHARED_KEY_PAIRS))
        else:
            steps.append(rng.choices(list(WEIGHTS), weights=list(WEIGHTS.values()))[0])
    return "".join(steps)


def replayed(sequences):
    """What the keypad engine shows after each sequence: the active amount and the franc row's."""
    result = subprocess.run([os.environ["VARNOTEL_KEYPAD_REPLAY"]], input="\n".join(sequences) + "\n",
                            capture_output=True, text=True, check=True, timeout=60)
    return [tuple(line.split("\t")) for line in result.stdout.splitlines()]


class RandomKeysTest(ProgramTest):
    SETTINGS = settings_bytes(" 11 ", "FRF", " 2 ", " 6.55957 ")

    def test_random_sequences_at_machine_speed(self):
        seed = int(os.environ.get("VARNOTEL_RANDOM_SEED") or random.randrange(1 << 32))
        rng = random.Random(seed)
        sequences = [random_sequence(rng) for _ in range(int(os.environ.get("VARNOTEL_RANDOM_SEQUENCES", "40")))]
        differences = []
        for i, (sequence, expected) in enumerate(zip(sequences, replayed(sequences))):
            names = ["Escape"] + [KEYS[key] for key in sequence]
            if i % 2 == 0:
                send = lambda: xtest_batch.send(names)  # noqa: E731
            else:
                send = lambda: xdotool("key", "--delay", 0, *names)  # noqa: E731
            send()
            # The Euro row's amount, then the franc row's, selected to be copied; the Euro row is
            # selected again for the next sequence.
            shown = (copied(lambda: xdotool("key", "ctrl+c")),
                     copied(lambda: (self.program.click(*READOUT[1]), xdotool("key", "ctrl+c"))))
            self.program.click(*READOUT[0])
            if shown != expected:
                differences.append((i % 2 and "xdotool" or "XTEST", sequence, expected, shown))
        print(f"seed {seed}: {len(differences)} of {len(sequences)} sequences differ", file=sys.stderr)
        self.assertEqual(differences, [], f"seed {seed}")


if __name__ == "__main__":
    unittest_main()
