"""The built program read as a screen reader reads it, through AT-SPI: each row's amount, which row
is the active one, a dialog's fields. A test reads the window this way to wait for something done
elsewhere (another program's save, an update, a key held down) without a key or a click of its
own, which would change what it waits for.

It needs a session bus of the test's own, with the accessibility bus launched on it: ctest runs
every end-to-end test that imports this module under dbus-run-session with the system's Python,
which has pyatspi (Debian's python3-pyatspi). The programs read this way are started in
program_environment(**ENVIRONMENT), so that Qt exposes their widgets whatever the desktop says.
"""
import atexit
import os
import subprocess

from e2e_support import wait_for

ENVIRONMENT = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
ROWS = 20

_atspi = None


def atspi():
    """pyatspi, once the accessibility bus answers on this test's session bus (launched the first
    time, ended when the test process ends)."""
    global _atspi
    if _atspi is None:
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise RuntimeError("this test reads the window through AT-SPI: run it under dbus-run-session, "
                               "as ctest does")
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        atexit.register(lambda: (launcher.terminate(), launcher.wait()))
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0, "the accessibility bus")
        import pyatspi  # connects to the accessibility bus, which must be there first
        _atspi = pyatspi
    return _atspi


def descendants(node, depth=0):
    """Every object below `node` (a pyatspi accessible), depth first."""
    if depth > 12:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child, depth + 1)


def text(node):
    """The text of `node` as it stands, asked of the program (never a cached copy)."""
    return node.queryText().getText(0, -1)


class Row:
    """One row's readout as read: its amount, and whether it is the active row."""

    def __init__(self, amount, active):
        self.amount, self.active = amount, active

    def __repr__(self):
        return f"{self.amount!r}{' (active)' if self.active else ''}"


class AccessibleProgram:
    """A started e2e_support.Program as it is seen on the accessibility bus."""

    def __init__(self, program):
        self.atspi = atspi()
        self.program = program
        self.application = wait_for(self.find_application, "the program on the accessibility bus")
        self._readouts = None

    def find_application(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.program.process.pid and app.childCount:
                    return app
            except Exception:  # an application leaving the bus while it is asked
                continue
        return None

    def objects(self, role, showing=True):
        """{name: object} of the program's objects of `role` (shown ones unless `showing` is False)."""
        found = {}
        for node in descendants(self.application):
            if node.getRole() == role and (not showing or node.getState().contains(self.atspi.STATE_SHOWING)):
                found[node.name] = node
        return found

    def readouts(self):
        """The readouts of rows 0 to 19: the main window's selectable labels. They come in the order
        the rows were made, except the Euro row's, raised over the others: the one named for the
        euro, which each of the program's languages calls "Euro". (Their places on the screen
        would not tell: the window may be placed again while they are read.)"""
        if self._readouts is None:
            found = [node for node in descendants(self.application)
                     if node.getRole() == self.atspi.ROLE_LABEL
                     and node.getState().contains(self.atspi.STATE_SELECTABLE)]
            if len(found) != ROWS:
                raise AssertionError(f"{len(found)} readouts on the accessibility bus, not {ROWS}")
            euro = [node for node in found if node.name.startswith("Euro, ")]
            if len(euro) != 1:
                raise AssertionError(f"not one Euro row among the readouts: {[node.name for node in found]}")
            self._readouts = euro + [node for node in found if node is not euro[0]]
        return self._readouts

    def rows(self):
        """Every row's Row as the window shows it now."""
        return [Row(text(node), node.getState().contains(self.atspi.STATE_SELECTED)) for node in self.readouts()]

    def wait_for_rows(self, amounts, what, active=None, timeout=10.0):
        """The rows once each row of `amounts` ({row: amount}) shows its amount and, when `active` is
        given, that row is the active one; an AssertionError naming `what` and the rows otherwise."""
        last = []

        def shown():
            last[:] = self.rows()
            return (all(last[row].amount == amount for row, amount in amounts.items())
                    and (active is None or last[active].active))
        try:
            wait_for(shown, what, timeout=timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; the rows show {last}") from None
        return last

    def focused_text_field(self):
        """The editable text field that has the keyboard focus, once there is one."""
        def field():
            for node in descendants(self.application):
                state = node.getState()
                if (node.getRole() == self.atspi.ROLE_TEXT and state.contains(self.atspi.STATE_FOCUSED)
                        and state.contains(self.atspi.STATE_EDITABLE)):
                    return node
            return None
        return wait_for(field, "a text field with the focus")

    def fill_focused_field(self, content):
        """Replaces the focused field's text by `content` as a screen reader's user does, in one edit
        and without keys, so that no completion list opens over it; returns once it holds it."""
        field = self.focused_text_field()
        field.queryEditableText().setTextContents(content)
        wait_for(lambda: text(field) == content, f"the field to hold {content!r}")
        return field
