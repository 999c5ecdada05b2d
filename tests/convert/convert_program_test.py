"""varnotel-convert from outside, as a table of command lines: what it prints, its exit status, that
it writes nothing; DISPLAY and WAYLAND_DISPLAY unset in every case.

Usage: convert_program_test.py <varnotel-convert> <sample folder> <shipped history CSV>
"""
import csv
import fractions
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = SAMPLE = HISTORY = ""


def snapshot(folder):
    """Every file under `folder` with its size and modification time."""
    out = {}
    for root, _, files in os.walk(folder):
        for name in files:
            info = os.stat(os.path.join(root, name))
            out[os.path.join(root, name)] = (info.st_size, info.st_mtime_ns)
    return out


def roomy_stack():
    """Room for 10 MB of arguments: Linux gives a quarter of the stack's limit to them."""
    resource.setrlimit(resource.RLIMIT_STACK, (64 << 20, resource.getrlimit(resource.RLIMIT_STACK)[1]))


def spaced(text):
    """The text with its runs of blanks as one blank, so that columns compare whatever their widths."""
    return re.sub(" +", " ", text)


class ConvertProgramTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp()
        self.folder = os.path.join(self.home, "table") + "/"
        os.makedirs(self.folder)
        for name in ("varnotel.cnf", "varnotel.date"):
            shutil.copy(os.path.join(SAMPLE, name), self.folder)
        # And a currency the ECB did not publish from 2008 to 2018.
        with open(os.path.join(self.folder, "varnotel.cnf"), "ab") as f:
            f.write(b" 15 \r\nISK\r\n 0 \r\n 144 \r\n")

    def tearDown(self):
        shutil.rmtree(self.home)

    def run_convert(self, *args, lang="fr_FR.UTF-8", settings=True, env=None):
        environment = {"PATH": "/usr/bin:/bin", "HOME": self.home, "LANG": lang}
        environment.update(env or {})
        before = snapshot(self.home)
        command = [PROGRAM] + (["--settings", self.folder] if settings else []) + list(args)
        done = subprocess.run(command, env=environment, capture_output=True, timeout=30, preexec_fn=roomy_stack)
        self.assertEqual(snapshot(self.home), before, "the converter wrote nothing")
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def test_answers_as_a_table(self):
        cases = [
            # arguments, status, lines of standard output that must be there (prefix), lines on stderr
            (["250", "GBP"], 0, ["292,27 EUR 1 EUR = 0,85538 GBP Taux BCE du 06/07/2026",
                                 "571,63 BGN 1 EUR = 1,95583 BGN Taux fixe de conversion en euro depuis le 01/01/2026"], 0),
            (["250", "gbp", "Usd", "jpy"], 0, ["333,62 USD 1 EUR = 1,1415 USD Taux BCE du 06/07/2026",
                                                "54\u202f160 JPY 1 EUR = 185,31 JPY"], 0),
            (["100", "DEM", "frf"], 0, ["335,39 FRF 1 EUR = 6,55957 FRF"], 0),
            (["100", "xof", "EUR"], 0, ["0,15 EUR 1 EUR = 655,957 XOF Parité fixe avec l’euro depuis le 01/01/1999"], 0),
            (["0", "GBP", "USD"], 0, ["0 USD 1 EUR = 1,1415 USD"], 0),  # the zero amount «0.», no comma
            # A legacy currency before its joining day: that day's ECB rate, or none.
            # ISK, which the ECB did not publish from 2008 to 2018, is left out with a line on stderr.
            (["--date", "2008-12-30", "100", "SKK"], 0, ["3,32 EUR 1 EUR = 30,145 SKK Taux BCE du 30/12/2008"], 1),
            (["--date", "2009-01-05", "100", "SKK"], 0, ["3,32 EUR 1 EUR = 30,126 SKK Taux fixe"], 1),
            (["--date", "2000-03-13", "100", "GRD"], 1, [], 1),
            (["--date", "2020-03-14", "100", "USD"], 1, [], 1),  # a Saturday
            (["--date", "0001-01-01", "100", "USD"], 1, [], 1),
            (["--date", "9999-12-31", "100", "USD"], 1, [], 1),
            (["100", "XYZ"], 1, [], 1),
            (["1E400", "GBP"], 1, [], 1),
            (["GBP", "250"], 2, [], 2),  # the usage's line and where the help is
            (["250"], 2, [], 2),
            (["--rule", "same-day", "250", "GBP"], 2, [], 2),
            (["--date", "13/03/2020", "250", "GBP"], 2, [], 2),
        ]
        for args, status, lines, errors in cases:
            with self.subTest(args=args):
                code, out, err = self.run_convert(*args)
                self.assertEqual(code, status, err)
                for line in lines:
                    self.assertTrue(any(spaced(l.strip()).startswith(line) for l in out.splitlines()),
                                    f"{line!r} in\n{out}")
                self.assertEqual(len(err.splitlines()), errors, err)

    def test_every_used_row_once_in_the_locales_forms(self):
        code, out, _ = self.run_convert("250", "GBP", lang="en_GB.UTF-8")
        self.assertEqual(code, 0)
        rows = out.splitlines()
        self.assertEqual(len(rows), 13)  # the Euro, the sample's 11 other rows and ISK
        self.assertIn("103,316.65 HUF 1 EUR = 353.5 HUF", spaced(out))
        code, out, _ = self.run_convert("--date", "2020-03-13", "100", "USD", "CHF", lang="de_DE.UTF-8")
        self.assertEqual(out.split()[:2], ["95,53", "CHF"])
        self.assertIn("13.03.2020", out)

    def test_csv_against_the_shipped_history(self):
        code, out, _ = self.run_convert("--format=csv", "--date", "2020-03-13", "100", "USD", "GBP", "CHF", "ITL",
                                        lang="de_DE.UTF-8")
        self.assertEqual(code, 0)
        with open(HISTORY, newline="") as f:
            published = next(row for row in csv.DictReader(f) if row["Date"] == "2020-03-13")
        rows = list(csv.DictReader(out.splitlines()))
        self.assertEqual(out.splitlines()[0], "amount,currency,currency_rate,currency_origin,currency_date,"
                                              "converted,target,target_rate,target_origin,target_date")
        self.assertEqual([r["target"] for r in rows], ["GBP", "CHF", "ITL"])
        for row in rows:
            self.assertEqual(row["currency_rate"], published["USD"])
            self.assertEqual((row["currency_origin"], row["currency_date"]), ("ecb", "2020-03-13"))
        self.assertEqual([r["target_rate"] for r in rows[:2]], [published["GBP"], published["CHF"]])
        self.assertEqual((rows[2]["target_rate"], rows[2]["target_origin"], rows[2]["target_date"]),
                         ("1936.27", "fixed", "1999-01-01"))
        self.assertEqual(rows[0]["converted"], "80.21")

    def test_every_row_is_the_exact_conversion_rounded_once(self):
        code, out, _ = self.run_convert("--format=csv", "250", "GBP")
        self.assertEqual(code, 0)
        for row in csv.DictReader(out.splitlines()):
            with self.subTest(target=row["target"]):
                converted = row["converted"]
                places = len(converted.split(".")[1]) if "." in converted else 0
                exact = (fractions.Fraction(row["amount"]) * fractions.Fraction(row["target_rate"])
                         / fractions.Fraction(row["currency_rate"]))
                units = (exact * 10 ** places + fractions.Fraction(1, 2)).__floor__()
                self.assertEqual(fractions.Fraction(converted), fractions.Fraction(units, 10 ** places))

    def test_the_users_folder_by_the_launchers_rule(self):
        config = os.path.join(self.home, "config")
        os.makedirs(os.path.join(config, "varnotel"))
        with open(os.path.join(config, "varnotel", "varnotel.cnf"), "wb") as f:
            f.write(b" 37 \r\nABC\r\n 2 \r\n 4 \r\n")
        for env, shown in [({"XDG_CONFIG_HOME": config}, True), ({"XDG_CONFIG_HOME": "config"}, False), ({}, False)]:
            with self.subTest(env=env):
                code, out, _ = self.run_convert("8", "EUR", settings=False, env=env)
                self.assertEqual(code, 0)
                self.assertEqual("32 ABC" in out, shown, out)
        os.makedirs(os.path.join(self.home, ".config", "varnotel"))
        shutil.copy(os.path.join(config, "varnotel", "varnotel.cnf"), os.path.join(self.home, ".config", "varnotel"))
        self.assertIn("32 ABC", self.run_convert("8", "EUR", settings=False, env={"XDG_CONFIG_HOME": "rel"})[1])

    def test_a_damaged_table_answers_from_the_rows_before_the_damage(self):
        with open(self.folder + "varnotel.cnf", "wb") as f:
            f.write(b" 37 \r\nAAA\r\n 2 \r\n 2 \r\n 99999999 \r\nBBB\r\n\x00\xff junk\r\n")
        code, out, _ = self.run_convert("10", "EUR")
        self.assertEqual(code, 0)
        self.assertIn("20 AAA", out)
        self.assertNotIn("BBB", out)

    def test_files_of_dated_amounts_with_each_rule_on_a_closing_day(self):
        amounts = os.path.join(self.home, "amounts.csv")
        with open(amounts, "w") as f:
            f.write("date,amount,currency\n2020-03-14,100,USD\n")
        expected = {"on-or-before": (0, "2020-03-13"), "preceding": (0, "2020-03-13"), "same-day": (1, None),
                    "month-average": (0, "2020-03"), "year-average": (0, "2020")}
        for rule, (status, day) in expected.items():
            with self.subTest(rule=rule):
                code, out, err = self.run_convert("--file", amounts, "--rule", rule)
                self.assertEqual(code, status, err)
                rows = list(csv.DictReader(out.splitlines()))
                if day is None:
                    self.assertEqual(rows, [])
                    self.assertTrue(err.startswith("varnotel-convert: ligne 2 :"), err)
                else:
                    self.assertEqual((rows[0]["rate_date"], rows[0]["rule"]), (day, rule))
        with open(amounts, "w") as f:
            f.write("Date;Montant;Devise\n13/03/2020;100,5;USD\n13/03/2020;x;USD\n")
        code, out, err = self.run_convert("--file", amounts)
        self.assertEqual(code, 1)
        self.assertIn("13/03/2020;100,5;USD;EUR;90,51;1,1104;ecb;1;euro;13/03/2020;on-or-before", out)
        self.assertEqual(err.splitlines(), ["varnotel-convert: ligne 3 : « x » n’est pas un montant"])
        self.assertEqual(self.run_convert("--file", os.path.join(self.home, "missing.csv"))[0], 1)

    def test_bad_input_gets_a_short_clear_line(self):
        # Linux takes at most 128 KiB in one argument and 6 MiB in all: as much as it takes.
        long = 128 * 1024 - 1
        cases = [(["9" * long, "GBP"] + ["USD"] * 80, 1), (["1", "GBP"] + ["X" * long] * 44, 1),
                 (["1", "GBP", "\x1b[31mZZZ"], 1)]
        for args, status in cases:
            with self.subTest(length=sum(map(len, args))):
                code, out, err = self.run_convert(*args)
                self.assertEqual(code, status)
                self.assertEqual(out, "")
                self.assertEqual(len(err.splitlines()), 1)
                self.assertLess(len(err), 300)
                self.assertNotIn("\x1b", err)
        amounts = os.path.join(self.home, "amounts.csv")
        with open(amounts, "wb") as f:
            f.write(b"2020-03-13,1,USD\n2020-03-13," + b"1" * (10 << 20) + b",USD\n2020-03-13,1\x00,USD\n"
                    b"0001-01-01,1,USD\n9999-12-31,1,USD\n2020-03-13,1E400,USD\n2020-03-13,2,USD\n")
        code, out, err = self.run_convert("--file", amounts)
        self.assertEqual(code, 1)
        self.assertEqual(len(out.splitlines()), 3)  # the header and the two good lines
        self.assertEqual([line.split(" :")[0] for line in err.splitlines()],
                         [f"varnotel-convert: ligne {n}" for n in range(2, 7)])
        self.assertNotIn("\x00", err)

    def test_help_and_version(self):
        code, out, _ = self.run_convert("--help", settings=False)
        self.assertEqual(code, 0)
        self.assertTrue(out.startswith("Utilisation : varnotel-convert"))
        code, out, _ = self.run_convert("--version", lang="C", settings=False)
        self.assertEqual((code, out.split()[0]), (0, "varnotel-convert"))


if __name__ == "__main__":
    PROGRAM, SAMPLE, HISTORY = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
