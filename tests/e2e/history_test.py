#!/usr/bin/env python3
"""The rate history in the built program: an update from the ECB's 90-day document (made here from
the shipped history) keeps every day of it in varnotel.history.csv and gives the table its newest
day.

Usage: history_test.py <path of the built varnotel>
"""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_support  # noqa: E402
from e2e_support import Program, RateServer, program_environment, settings_bytes, unittest_main, xdotool  # noqa: E402

TABLE = settings_bytes(" 25 ", "GBP", " 2 ", " 0.8 ")
DAYS = 64


def ninety_day_document(csv_path, days):
    """The ECB's 90-day XML of the newest `days` lines of its history CSV."""
    with open(csv_path) as f:
        header, *lines = f.read().splitlines()
    codes = header.split(",")[1:-1]
    cubes = []
    for line in lines[:days]:
        date, *rates = line.split(",")[:-1]
        rates = "".join(f"<Cube currency='{code}' rate='{rate}'/>" for code, rate in zip(codes, rates) if rate != "N/A")
        cubes.append(f"<Cube time='{date}'>{rates}</Cube>")
    return ("<?xml version='1.0' encoding='UTF-8'?><gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01' "
            "xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'><Cube>" + "".join(cubes) +
            "</Cube></gesmes:Envelope>"), [line.split(",")[0] for line in lines[:days]]


class HistoryTest(unittest.TestCase):
    def test_an_update_from_the_90_day_document_fills_the_history(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        shipped = os.path.join(os.path.dirname(e2e_support.BINARY), "eurofxref-hist.csv")
        document, dates = ninety_day_document(shipped, DAYS)
        with open(os.path.join(folder.name, "eurofxref-hist-90d.xml"), "w") as f:
            f.write(document)
        server = RateServer(folder.name)
        self.addCleanup(server.close)
        program = Program(TABLE, environment=program_environment(
            VARNOTEL_RATES_URL=server.url("eurofxref-hist-90d.xml")))
        self.addCleanup(program.close)
        xdotool("windowfocus", "--sync", program.window)
        xdotool("key", "F5")
        title = "Mettre à jour les taux"
        program.wait_for_window(lambda found: True, f"the message «{title}»", name=title)
        kept = os.path.join(program.folder.name, "varnotel.history.csv")
        with open(kept) as f:
            header, *lines = f.read().splitlines()
        self.assertTrue(header.startswith("Date,USD,JPY,"))
        self.assertEqual([line.split(",")[0] for line in lines], dates)
        with open(os.path.join(program.folder.name, "varnotel.date"), "rb") as f:
            self.assertEqual(f.read(), dates[0].encode() + b"\r\n")
        self.assertEqual(program.saved(), settings_bytes(" 25 ", "GBP", " 2 ", " 0.87058 "))


if __name__ == "__main__":
    unittest_main()
