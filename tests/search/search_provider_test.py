"""The search provider and the runner on a private session bus (dbus-run-session), called with gdbus
as GNOME Shell and KRunner call them: the result sets, the results' metas, the runner's matches, the
window started by the bus and shown on the activated amount, the process gone after its idle time.

Usage (on an X server, see tests/support/with-xvfb.sh):
    search_provider_test.py <varnotel-search-provider> <varnotel> <sample folder>
"""
import ast
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import e2e_support  # noqa: E402  (the window's readouts and the clipboard)

PROVIDER_NAME = "io.github.varnotel.Varnotel.SearchProvider"
GNOME_PATH = "/io/github/varnotel/Varnotel/SearchProvider"
GNOME = "org.gnome.Shell.SearchProvider2"
RUNNER_PATH = "/io/github/varnotel/Varnotel/Runner"
RUNNER = "org.kde.krunner1"
WINDOW_NAME = "io.github.varnotel.Varnotel"
IDLE_SECONDS = 2
FOLDER = ""
PROVIDER = ""


def gdbus(destination, path, method, *args):
    """The method's answer, read from gdbus's text form."""
    done = subprocess.run(["gdbus", "call", "--session", "-d", destination, "-o", path, "-m", method, *args],
                          capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        raise AssertionError(done.stderr)
    return parse(done.stdout)


def parse(text):
    """gdbus's print of a GVariant tuple as Python values: @type prefixes and <variant> marks dropped."""
    text = text.strip()
    for marker in ("@as ", "@aa{sv} ", "@a(sss) ", "@a(sssida{sv}) "):
        text = text.replace(marker, "")
    text = text.replace("<", "").replace(">", "")
    text = re.sub(r"\btrue\b", "True", re.sub(r"\bfalse\b", "False", text))
    return ast.literal_eval(text)


def strings(values):
    """A list of strings in GVariant's text form, which writes a control character as \\uXXXX."""
    def one(value):
        escaped = "".join(f"\\u{ord(c):04x}" if ord(c) < 0x20 else c for c in value.replace("\\", "\\\\"))
        return "'" + escaped.replace("'", "\\'") + "'"
    return "[" + ", ".join(map(one, values)) + "]"


def has_owner(name):
    return gdbus("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", name)[0]


def search(*terms):
    return gdbus(PROVIDER_NAME, GNOME_PATH, GNOME + ".GetInitialResultSet", strings(terms))[0]


def metas(ids):
    return gdbus(PROVIDER_NAME, GNOME_PATH, GNOME + ".GetResultMetas", strings(ids))[0]


class SearchProviderTest(unittest.TestCase):
    def test_result_sets_and_metas(self):
        ids = search("250", "gbp")
        self.assertEqual(len(ids), 12)  # the Euro and the sample's other 11 rows
        narrowed = gdbus(PROVIDER_NAME, GNOME_PATH, GNOME + ".GetSubsearchResultSet", strings(ids),
                         strings(["250", "gbp", "usd"]))[0]
        self.assertEqual(len(narrowed), 1)
        (usd,) = metas(narrowed)
        self.assertEqual(usd["name"], "250 GBP = 333,62 USD")
        self.assertEqual(usd["description"], "1 EUR = 1,1415 USD · Taux BCE du 06/07/2026")
        self.assertEqual(usd["clipboardText"], "333,62")
        (euro,) = metas(ids[:1])
        self.assertEqual(euro["name"], "250 GBP = 292,27 €")
        self.assertEqual(euro["description"], "1 EUR = 0,85538 GBP · Taux BCE du 06/07/2026")
        (dated,) = metas(search("100", "usd", "13/03/2020")[:1])
        self.assertEqual((dated["name"], dated["description"]),
                         ("100 USD = 90,06 €", "1 EUR = 1,1104 USD · Taux BCE du 13/03/2020"))

    def test_what_is_no_amount_and_currency_gets_no_result(self):
        for terms in (["firefox"], ["250"], ["gbp", "250"], ["250", "xyz"], ["250", "gbp", "14/03/2020"],
                      ["1E400", "gbp"], ["x" * 100000]):
            with self.subTest(terms=terms[0][:20]):
                self.assertEqual(search(*terms), [])
        self.assertEqual(metas(["no such id"]), [])

    def test_a_wrong_command_line_is_told_in_the_desktops_language(self):
        env = dict(os.environ, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
        done = subprocess.run([PROVIDER, "--idle-seconds"], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(done.returncode, 1)
        self.assertTrue(done.stderr.startswith("varnotel-search-provider: Aufruf: "), done.stderr)

    def test_the_runner_answers_the_same(self):
        matches = gdbus(PROVIDER_NAME, RUNNER_PATH, RUNNER + ".Match", "250 gbp usd")[0]
        self.assertEqual(len(matches), 1)
        match_id, text, icon, kind, relevance, properties = matches[0]
        self.assertEqual((text, icon, kind), ("250 GBP = 333,62 USD", "io.github.varnotel.Varnotel", 100))
        self.assertEqual(properties["subtext"], "1 EUR = 1,1415 USD · Taux BCE du 06/07/2026")
        self.assertEqual(gdbus(PROVIDER_NAME, RUNNER_PATH, RUNNER + ".Match", "bonjour")[0], [])
        self.assertEqual(gdbus(PROVIDER_NAME, RUNNER_PATH, RUNNER + ".Actions")[0], [])

    def test_activation_opens_the_window_on_the_amount_and_the_process_ends_when_idle(self):
        ids = search("250", "GBP", "usd")
        self.assertFalse(has_owner(WINDOW_NAME))
        gdbus(PROVIDER_NAME, GNOME_PATH, GNOME + ".ActivateResult", ids[0], "['250', 'GBP', 'usd']", "0")
        window = e2e_support.wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Varnotel$"], capture_output=True, text=True
        ).stdout.split(), "the window the bus started", timeout=20)[0]
        pid = e2e_support.window_pid(window)
        self.addCleanup(lambda: subprocess.run(["kill", str(pid)]))
        e2e_support.wait_for(lambda: has_owner(WINDOW_NAME), "the window's name on the bus")

        def row_amount(row):
            top = 120 if row == 0 else 600 + 360 * (row - 1)
            return e2e_support.copied(lambda: (
                e2e_support.xdotool("mousemove", "--window", window, e2e_support.twips(1200) + 40,
                                    e2e_support.twips(top) + 8, "click", 1),
                e2e_support.xdotool("key", "--window", window, "ctrl+c")))
        self.assertEqual(row_amount(2), "250")  # the sample's GBP row took the amount
        self.assertEqual(row_amount(0), "292,27")  # and the Euro row shows it converted

        # The provider ends once idle, its name given back.
        e2e_support.wait_for(lambda: not has_owner(PROVIDER_NAME), "the provider to end when idle",
                             timeout=IDLE_SECONDS + 15)


def bus_files(folder, provider, window):
    """A session bus configuration whose only services are the provider and the window."""
    services = os.path.join(folder, "services")
    os.makedirs(services)
    with open(os.path.join(services, PROVIDER_NAME + ".service"), "w") as f:
        f.write(f"[D-BUS Service]\nName={PROVIDER_NAME}\n"
                f"Exec={provider} --settings {FOLDER} --idle-seconds {IDLE_SECONDS}\n")
    with open(os.path.join(services, WINDOW_NAME + ".service"), "w") as f:
        f.write(f"[D-BUS Service]\nName={WINDOW_NAME}\nExec={window} {FOLDER}\n")
    config = os.path.join(folder, "session.conf")
    with open(config, "w") as f:
        f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
                ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                f"<busconfig><type>session</type><listen>unix:tmpdir={folder}</listen>"
                f"<auth>EXTERNAL</auth><servicedir>{services}</servicedir>"
                '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
                '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n')
    return config


if __name__ == "__main__":
    if sys.argv[1] == "--on-the-bus":
        FOLDER, PROVIDER = sys.argv[2:4]
        unittest.main(argv=sys.argv[:1])
    provider, window, sample = map(os.path.abspath, sys.argv[1:4])
    scratch = tempfile.mkdtemp()
    try:
        FOLDER = os.path.join(scratch, "table") + "/"
        os.makedirs(FOLDER)
        for name in ("varnotel.cnf", "varnotel.date"):
            shutil.copy(os.path.join(sample, name), FOLDER)
        config = bus_files(scratch, provider, window)
        # The provider and the window in French, with the decimal comma.
        env = dict(os.environ, LANG="fr_FR.UTF-8", LC_ALL="fr_FR.UTF-8")
        env.pop("LANGUAGE", None)
        done = subprocess.run(["dbus-run-session", f"--config-file={config}", "--", sys.executable,
                               os.path.abspath(__file__), "--on-the-bus", FOLDER, provider], env=env, timeout=170)
        sys.exit(done.returncode)
    finally:
        shutil.rmtree(scratch)
