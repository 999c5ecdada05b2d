"""Times varnotel-convert as a whole process: an amount on the sample table, the same with --date
(the history read), and a file of 1,000,000 dated amounts by two rules, with each run's peak resident
memory. Measures and prints; it never fails on a time.

Usage: python3 bench/convert/convert_bench.py <varnotel-convert> <sample folder> [runs]
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, runs):
    """Median wall time in ms and the largest peak resident memory in MiB over `runs` runs."""
    walls, peaks = [], []
    for _ in range(runs + 1):  # the first run warms the caches and is not counted
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        walls.append((time.perf_counter() - start) * 1000)
        peaks.append(usage.ru_maxrss / 1024)
        if os.waitstatus_to_exitcode(status) not in (0, 1):
            raise SystemExit(f"{command[0]} failed")
    return statistics.median(walls[1:]), max(peaks[1:])


def amounts(path, lines):
    """Dated amounts from 1999 to 2025 in ten currencies, a third of them into another currency."""
    rng = random.Random(34)
    codes = ["USD", "GBP", "CHF", "JPY", "SEK", "DEM", "FRF", "PLN", "CZK", "HUF"]
    with open(path, "w") as f:
        f.write("date,amount,currency,target\n")
        for _ in range(lines):
            target = "," + rng.choice(codes) if rng.random() < 0.3 else ""
            f.write(f"{rng.randrange(1999, 2026)}-{rng.randrange(1, 13):02}-{rng.randrange(1, 29):02},"
                    f"{rng.randrange(1, 10 ** 7) / 100:.2f},{rng.choice(codes)}{target}\n")


def main():
    program, sample = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    folder = tempfile.mkdtemp()
    try:
        for name in ("varnotel.cnf", "varnotel.date"):
            shutil.copy(os.path.join(sample, name), folder)
        table = [program, "--settings", folder + "/"]
        for what, args in [("250 GBP on the table", ["250", "GBP"]),
                           ("--date 2020-03-13 250 GBP", ["--date", "2020-03-13", "250", "GBP"])]:
            wall, peak = timed(table + args, runs)
            print(f"{what:34} median {wall:7.1f} ms, peak {peak:5.1f} MiB")
        path = os.path.join(folder, "amounts.csv")
        amounts(path, 1_000_000)
        for rule in ("on-or-before", "month-average"):
            wall, peak = timed(table + ["--file", path, "--rule", rule], max(3, runs // 5))
            print(f"{'--file of 1,000,000 lines, ' + rule:34} median {wall:7.1f} ms, peak {peak:5.1f} MiB")
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
