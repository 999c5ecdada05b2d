"""The commands after which quitting is tried, shared by the quit test and the quit benchmark: each
runs one command of the built program (started as e2e_support.Program on SETTINGS, its rates asked
of `server`, an e2e_support.RateServer) to its end, with its window or dialog closed again, and
gives the settings file's bytes the quit must leave."""
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import settings_bytes, twips, wait_for, xdotool  # noqa: E402

SETTINGS = settings_bytes(" 5 ", "DEM", " 2 ", " 1.95583 ")
SAVED = SETTINGS + settings_bytes(" 7 ", "CHF", " 2 ", "1,555")
CALCULATRICE = (twips(4260 + 495 // 2), twips(5820 + 340 // 2))
NOTICE = (twips(4180 + 300), twips(7140 + 120))
DIALOG = (269, 246)  # the configuration dialog, its 3-pixel frame included


def xcalc_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^xcalc$"],
                           capture_output=True, text=True).stdout.split()
    return [int(w) for w in found]


def close_window(program, title):
    """Waits for the program's window `title`, closes it with Escape and gives the main window the
    focus back, as a window manager would."""
    window = program.wait_for_window(lambda found: True, f"the window {title}", name=f"^{title}$")
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "Escape")
    program.wait_for_window(lambda found: True, f"the window {title} to close", gone=True, name=f"^{title}$")
    xdotool("windowfocus", "--sync", program.window)


def nothing(program, server):
    return SETTINGS


def copy(program, server):
    xdotool("type", "--delay", 30, "12")
    xdotool("key", "ctrl+c")
    return SETTINGS


def paste(program, server):
    xdotool("key", "ctrl+v")
    return SETTINGS


def print_dialog(program, server):
    xdotool("key", "ctrl+p")
    close_window(program, "Imprimer")
    return SETTINGS


def about_box(program, server):
    program.click(*NOTICE)
    close_window(program, "VELDAN")
    return SETTINGS


def help_window(program, server):
    xdotool("key", "F1")
    close_window(program, "Aide de Varnotel")
    return SETTINGS


def system_calculator(program, server):
    program.click(*CALCULATRICE)
    wait_for(xcalc_windows, "the system calculator")
    xdotool("windowfocus", "--sync", program.window)
    return SETTINGS


def update_in_flight(program, server):
    """F5 towards an address that never answers: the quit comes once the server has the request,
    while the update waits for its answer."""
    before = len(server.requests())
    xdotool("key", "F5")
    wait_for(lambda: len(server.requests()) > before, "the update's request")
    return SETTINGS


def currency_saved(program, server):
    """A currency added through the dialog: the quit must leave the file the dialog saved."""
    program.click(17, 73, repeat=2)  # row 2's empty flag box
    dialog = program.wait_for_window(lambda w: w[2:] == DIALOG, "the configuration dialog")
    program.click(3 + 8 + 16, 3 + 92 + 10, window=dialog)  # the palette's CH
    program.click(3 + 76 + 40, 3 + 12 + 9, window=dialog)  # taux
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", 30, "1,555")
    program.click(3 + 164 + 20, 3 + 12 + 9, window=dialog)  # nom
    xdotool("type", "--delay", 30, "CHF")
    program.click(3 + 8 + 46, 3 + 216 + 10, window=dialog)  # valider
    program.wait_for_window(lambda w: w[2:] == DIALOG, "the dialog to close", gone=True)
    xdotool("windowfocus", "--sync", program.window)
    return SAVED


# Paths of the rate server that flood the update with headers or "100 Continue" answers: the quit
# must not wait for the connection.
FLOODS = ("header-flood", "continue-flood")

COMMANDS = [nothing, copy, paste, print_dialog, about_box, help_window, system_calculator, update_in_flight,
            currency_saved]


def end_calculators():
    for window in xcalc_windows():
        subprocess.run(["xdotool", "windowkill", str(window)], capture_output=True)
