"""What the end-to-end tests share: the built program on a settings folder of its own, driven from
outside on the X server named by DISPLAY (xdotool for input, ImageMagick for screenshots, xclip for
the clipboard).

Screenshots go to $VARNOTEL_ARTIFACTS (or the temporary folder when it is not set).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

ARTIFACTS = os.environ.get("VARNOTEL_ARTIFACTS") or tempfile.gettempdir()
MAIN_WINDOW = (372, 498)  # the main window's client area, in pixels
BINARY = ""  # the built program, set by unittest_main() from the command line


def twips(value):
    """Pixels for a length in twips (15 twips a pixel)."""
    return value // 15


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def geometry(window):
    """(x, y, width, height) of a window, its client area on the screen."""
    values = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def poll(produce, ready=bool, timeout=10.0):
    """Calls `produce` until `ready` holds for what it gives or `timeout` seconds have passed (at least
    once); returns the last value, ready or not."""
    deadline = time.monotonic() + timeout
    while True:
        value = produce()
        if ready(value) or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def wait_for(condition, what, timeout=10.0):
    """The first true value of `condition`, or an AssertionError naming `what` after `timeout` seconds."""
    value = poll(condition, timeout=timeout)
    if not value:
        raise AssertionError(f"timed out waiting for {what}")
    return value


class Screenshot:
    """A window's client area as RGB pixels, saved under ARTIFACTS as `name` and read back."""

    def __init__(self, window, name):
        self.path = os.path.join(ARTIFACTS, name)
        os.makedirs(ARTIFACTS, exist_ok=True)
        subprocess.run(["import", "-window", str(window), self.path], check=True)
        self.width, self.height = map(int, subprocess.run(
            ["identify", "-format", "%w %h", self.path], check=True, capture_output=True, text=True
        ).stdout.split())
        self.rgb = subprocess.run(["convert", self.path, "-depth", "8", "rgb:-"], check=True,
                                  capture_output=True).stdout

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])


def window_pid(window):
    """The process id a window names as its owner, or None when it names none (or is gone)."""
    result = subprocess.run(["xdotool", "getwindowpid", str(window)], capture_output=True, text=True)
    return int(result.stdout) if result.returncode == 0 and result.stdout.strip().isdigit() else None


def clipboard():
    """The X clipboard's text, or None when nothing holds it."""
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def settings_bytes(*lines):
    """A settings file of these lines, each ended by CR LF, in its code page."""
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def copied(copy):
    """The clipboard's text once `copy()` has changed it (a marker text is put there first)."""
    set_clipboard("start")
    copy()
    return poll(clipboard, lambda text: text != "start", timeout=5)


def set_clipboard(text):
    # xclip leaves a child serving the text; it takes the selection a moment later.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=True)
    wait_for(lambda: clipboard() == text, f"the clipboard to hold {text!r}")


def calculator_folder():
    """A folder holding only the tests' own desktop calculator: a link named xcalc to the X11 sample
    calculator found on this process's PATH. Made once per test process; the program's PATH is this
    folder alone, so that it starts this calculator whatever else the machine has installed."""
    global _calculator_folder
    if _calculator_folder is None:
        _calculator_folder = tempfile.TemporaryDirectory(prefix="varnotel-calculator-")
        real = shutil.which("xcalc")
        if real:
            os.symlink(real, os.path.join(_calculator_folder.name, "xcalc"))
    return _calculator_folder.name


_calculator_folder = None


def program_environment(**variables):
    """The environment a test starts the program in: this one with the C locale, which keeps the French
    texts, without LANGUAGE, and with calculator_folder() as its whole PATH; `variables` are set on top,
    and a variable given as None is unset."""
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", PATH=calculator_folder())
    env.pop("LANGUAGE", None)
    for name, value in variables.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def run(*arguments, environment=None, stdout=subprocess.PIPE):
    """Runs the program to its end with `arguments` and returns the finished process, its output
    as text; `environment` as for Program."""
    return subprocess.run([BINARY, *arguments], env=environment or program_environment(), stdout=stdout,
                          stderr=subprocess.PIPE, text=True, timeout=30)


# The context menu's entries: their access keys.
MENU_DAY_RATES = "d"
MENU_CHART = "h"

# The rate documents the tests' server serves and the tests import.
RATE_FIXTURES = os.path.join(os.environ.get("VARNOTEL_TEST_DATA")
                             or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"), "rates")


class RateServer:
    """tests/support/rate_server.py serving `folder` (RATE_FIXTURES unless given) on 127.0.0.1, its
    requests collected as they come."""

    def __init__(self, folder=RATE_FIXTURES):
        server = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support", "rate_server.py")
        self.process = subprocess.Popen([sys.executable, server, folder], stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline())
        self.lines = []
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            self.lines.append(line.strip())

    def requests(self):
        """The paths asked for so far, in order."""
        return [line[4:] for line in self.lines if line.startswith("GET ")]

    def url(self, path):
        return f"http://127.0.0.1:{self.port}/{path}"

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.reader.join(timeout=10)
        self.process.stdout.close()


class Folder:
    """A settings folder holding `files` (name: bytes) before the program starts on it,
    for Program(None, sharing=Folder(...))."""

    def __init__(self, files):
        self.folder = tempfile.TemporaryDirectory()
        for name, content in files.items():
            with open(self.path(name), "wb") as f:
                f.write(content)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()


class Program:
    """The built program started on a temporary settings folder whose varnotel.cnf holds `settings`,
    once its main window is up; `environment` is the one it runs in (program_environment() when None).
    With `sharing`, another Program, it runs on that program's settings folder as it stands
    (`settings` is then not written). The command line is the folder with its final separator,
    unless `arguments` replace it: the program then runs in the folder, and `settings` are written
    to `settings_name` there. `stderr` is where its error output goes (this process's when None)."""

    def __init__(self, settings, binary=None, environment=None, sharing=None, arguments=None,
                 settings_name="varnotel.cnf", stderr=None):
        self.folder = sharing.folder if sharing else tempfile.TemporaryDirectory()
        self.owns_folder = sharing is None
        self.settings = os.path.join(self.folder.name, settings_name)
        if not sharing:
            os.makedirs(os.path.dirname(self.settings), exist_ok=True)
            with open(self.settings, "wb") as f:
                f.write(settings)
        env = environment or program_environment()
        if arguments is None:
            arguments = [self.folder.name + os.sep]
        self.process = subprocess.Popen([binary or BINARY, *arguments], env=env, cwd=self.folder.name,
                                        stderr=stderr)
        try:
            self.window = self.wait_for_window(lambda found: True, "the main window", name="^Varnotel$")
        except BaseException:
            self.close()
            raise

    def windows(self, name=""):
        """The program's visible windows whose title matches `name` (a regular expression)."""
        # Given both --pid and --name, xdotool lists the windows that match either of them, so the
        # search goes by name and the process's own windows are kept by their _NET_WM_PID.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                               capture_output=True, text=True).stdout.split()
        return [int(w) for w in found if window_pid(w) == self.process.pid]

    def wait_for_window(self, matches, what, gone=False, name=""):
        """The first window whose geometry `matches`, or None once there is none when `gone`."""
        def found():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended while waiting for {what}")
            windows = []
            for w in self.windows(name):
                try:
                    shape = geometry(w)
                except subprocess.CalledProcessError:
                    continue  # gone between the listing and the look at it
                if matches(shape):
                    windows.append(w)
            if gone:
                return not windows
            return windows[0] if windows else None
        window = wait_for(found, what, timeout=20)
        return None if gone else window

    def click(self, x, y, window=None, repeat=1, button=1):
        xdotool("mousemove", "--window", window or self.window, x, y,
                "click", "--repeat", repeat, "--delay", 80, button)

    def choose_from_menu_key(self, access_key):
        """Opens the context menu with the menu key and chooses the entry of `access_key`."""
        def shown():
            return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "varnotel"],
                                      capture_output=True, text=True).stdout.split())
        before = shown()
        xdotool("key", "Menu")
        wait_for(lambda: shown() > before, "the context menu")
        xdotool("key", access_key)

    def saved(self):
        """The bytes of the settings file now."""
        with open(self.settings, "rb") as f:
            return f.read()

    def close(self):
        """Ends the program if it still runs and removes its settings folder (unless it shares
        another program's)."""
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.owns_folder:
            self.folder.cleanup()


class ProgramTest(unittest.TestCase):
    """Each test starts the program on a settings file holding `SETTINGS`, its main window focused,
    in program_environment(**ENVIRONMENT)."""
    SETTINGS = b""
    ENVIRONMENT = {}

    def assert_ends_at_once(self):
        """The program has quit without writing its settings."""
        self.assertEqual(self.program.process.wait(timeout=5), 0)
        self.assertEqual(self.program.saved(), self.SETTINGS, "quitting must not write the settings")

    def setUp(self):
        self.program = Program(self.SETTINGS, environment=program_environment(**self.ENVIRONMENT))
        self.addCleanup(self.program.close)
        self.window = self.program.window
        xdotool("windowfocus", "--sync", self.window)


def unittest_main():
    """Runs the calling script's tests on the program named by the first command-line argument."""
    global BINARY
    BINARY = sys.argv.pop(1)
    unittest.main(module="__main__")
