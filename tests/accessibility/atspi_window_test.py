#!/usr/bin/python3
"""The window as a screen reader meets it: through the AT-SPI accessibility tree.

The test runs itself again on a private session bus (dbus-run-session, which ends the bus with
the test), then starts an X server (Xvfb), the accessibility bus with its registry
(at-spi-bus-launcher, at-spi2-registryd) and the window on the built-in demonstration site, every
one a child of its own that ends with the test. Then, through AT-SPI alone, it shows every tab and
view and asks each control's name, and starts a Popular Pins harvest and reads the first row of
its table. Without at-spi2-core or python3-pyatspi it says so and exits with SKIPPED.

Usage: atspi_window_test.py PROGRAM [unittest arguments]
"""

import ctypes
import importlib.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

START_SECONDS = 30
HARVEST_SECONDS = 90
STOP_SECONDS = 5
POLL_SECONDS = 0.05

# What ctest reports as skipped (SKIP_RETURN_CODE).
SKIPPED = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# A session bus that starts nothing on demand, as the delivery tests' DesktopSession has it: the
# accessibility bus comes up because the test starts it, never because a call woke it.
BUS_CONFIGURATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session-bus.conf")
ON_PRIVATE_BUS = "--on-private-bus"

# What a user acts on, and so what a screen reader must be able to name.
NAMED_ROLES = {
    "push button", "push button menu", "toggle button", "check box", "radio button",
    "combo box", "spin button", "page tab", "table", "list",
}
# Whose names are their captions, which carry a mnemonic's "&" in the code.
CAPTIONED_ROLES = {"push button", "push button menu", "toggle button", "check box", "radio button", "page tab"}
# A table's cells, a list's items and a combo box's popup are data, not controls.
LEAF_ROLES = {"table", "list", "combo box"}

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36


def own_group_ending_with_the_test():
    """Each child leads a process group of its own, so that what it starts ends with it, and
    dies with the test even when the test is killed."""
    os.setpgid(0, 0)
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def first_line(stream, deadline):
    """What a child says up to its first line break, before the deadline."""
    said = b""
    while b"\n" not in said and time.monotonic() < deadline:
        ready, _, _ = select.select([stream], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            break
        chunk = os.read(stream.fileno(), 4096)
        if not chunk:
            break
        said += chunk
    return said.decode().split("\n")[0].strip()


def wait_for(condition, seconds, what):
    """Polls until the condition holds; fails the test, saying what it waited for, at the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        pump_events()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"no {what} within {seconds} s")
        time.sleep(POLL_SECONDS)


def pump_events():
    """The accessibility library learns of changes from the bus's signals, handled in its loop."""
    if "gi.repository.GLib" in sys.modules:
        context = sys.modules["gi.repository.GLib"].MainContext.default()
        while context.pending():
            context.iteration(False)


class Session:
    """An X server, a session bus and the accessibility bus of the test's own, and the window."""

    def __init__(self, program):
        # The registry is started by the accessibility bus and left by its starter: as every orphan
        # of the session it becomes the test's child, which the test reaps when it ends.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
        self.folder = tempfile.mkdtemp(prefix="atspi-window-")
        self.processes = []
        self.environment = {
            key: value for key, value in os.environ.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS")
        }
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.environment.update(
            HOME=self.folder,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
            XDG_DATA_HOME=os.path.join(self.folder, "data"),
            XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
            GSETTINGS_BACKEND="memory",
            LC_ALL="C.UTF-8",
        )
        # The program keeps its files beside itself: a copy of its own in the test's folder.
        self.program = os.path.join(self.folder, "vantorel")
        try:
            os.link(program, self.program)
        except OSError:
            shutil.copy2(program, self.program)

    def start(self):
        deadline = time.monotonic() + START_SECONDS
        self.start_display(deadline)
        self.start_accessibility_bus(deadline)
        self.start_window()

    def spawn(self, arguments, **options):
        process = subprocess.Popen(arguments, env=self.environment, preexec_fn=own_group_ending_with_the_test,
                                   **options)
        self.processes.append(process)
        return process

    def log(self, name):
        return open(os.path.join(self.folder, name), "wb")

    def start_display(self, deadline):
        """An Xvfb on a display that it picks and reports itself."""
        read_end, write_end = os.pipe()
        with self.log("xvfb.txt") as log:
            self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                       pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as reported:
            number = first_line(reported, deadline)
        if not number.isdigit():
            raise RuntimeError("Xvfb reported no display: " + self.read_log("xvfb.txt"))
        self.environment["DISPLAY"] = ":" + number

    def start_accessibility_bus(self, deadline):
        """The launcher starts the accessibility bus, whose registry starts on the first call."""
        with self.log("accessibility-bus.txt") as log:
            self.spawn([BUS_LAUNCHER, "--launch-immediately", "--a11y=1"],
                       stdout=log, stderr=subprocess.STDOUT)
        while not self.bus_has("org.a11y.Bus"):
            if time.monotonic() > deadline:
                raise RuntimeError("at-spi-bus-launcher did not take org.a11y.Bus: "
                                   + self.read_log("accessibility-bus.txt"))
            time.sleep(POLL_SECONDS)

    def bus_has(self, name):
        asked = subprocess.run(
            ["dbus-send", "--bus=" + self.environment["DBUS_SESSION_BUS_ADDRESS"], "--print-reply",
             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:" + name],
            env=self.environment, capture_output=True, text=True, timeout=STOP_SECONDS)
        return "boolean true" in asked.stdout

    def start_window(self):
        environment_before = self.environment
        self.environment = dict(environment_before, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                                QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu")
        # A history of the test's own: the demonstration's would fill itself on the History tab.
        with self.log("window.txt") as log:
            self.window = self.spawn(
                [self.program, "--demo", "--no-version-check", "--history-db",
                 os.path.join(self.folder, "history.sqlite")],
                stdout=log, stderr=subprocess.STDOUT)
        self.environment = environment_before

    def read_log(self, name):
        with open(os.path.join(self.folder, name), "rb") as file:
            return file.read().decode(errors="replace")[-4000:]

    def stop(self):
        for process in reversed(self.processes):
            stop_group(process)
            if process.stdout:
                process.stdout.close()
        reap_orphans()
        shutil.rmtree(self.folder, ignore_errors=True)


def stop_group(process):
    """Signals go to the group only while its leader lives: after that its number may be reused."""
    if process.poll() is not None:
        return
    for sent in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sent)
        except ProcessLookupError:
            pass
        try:
            process.wait(STOP_SECONDS)
            return
        except subprocess.TimeoutExpired:
            continue


def reap_orphans():
    """Waits for the session's orphans, which went with their process groups."""
    deadline = time.monotonic() + STOP_SECONDS
    while time.monotonic() < deadline:
        try:
            ended, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if not ended:
            time.sleep(POLL_SECONDS)


def descendants(accessible, showing_only=True):
    """The accessible and those under it, depth first; a table's cells and a list's items left out."""
    yield accessible
    if accessible.getRoleName() in LEAF_ROLES:
        return
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        if showing_only and not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield from descendants(child, showing_only)


def described(accessible):
    parent = accessible.parent
    return f"{accessible.getRoleName()} {accessible.name!r} in {parent.getRoleName()} {parent.name!r}"


def naming_fault(accessible):
    """Why a screen reader could not name the control; None when it can."""
    role = accessible.getRoleName()
    name = accessible.name or ""
    if role == "list" and accessible.parent.getRoleName() == "combo box":
        return None
    if not name.strip():
        return "no name"
    if role in CAPTIONED_ROLES and "&" in name:
        return "its name carries the mnemonic's &"
    # A combo box's name is the item it holds: what it is for, its label says.
    if role == "combo box" and not any(relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                                       for relation in accessible.getRelationSet()):
        return "no label names it"
    return None


def press(accessible, action_name):
    """Does the accessible's action of that name, as a screen reader does."""
    action = accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    matching = [index for index, name in enumerate(names) if name.lower() == action_name]
    if not matching:
        raise AssertionError(f"{described(accessible)} offers no {action_name} action, only {names}")
    action.doAction(matching[0])


class WindowThroughAtSpiTest(unittest.TestCase):
    session = None
    frame = None

    @classmethod
    def setUpClass(cls):
        cls.session = Session(PROGRAM)
        try:
            cls.session.start()
            # The accessibility library finds its bus from the display and the session bus as it is
            # loaded.
            os.environ["DISPLAY"] = cls.session.environment["DISPLAY"]
            global pyatspi
            import pyatspi
            cls.frame = wait_for(cls.window_frame, START_SECONDS, "window in the registry's desktop")
        except BaseException:
            print(cls.session.read_log("window.txt"), file=sys.stderr)
            cls.session.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    @classmethod
    def window_frame(cls):
        if cls.session.window.poll() is not None:
            raise AssertionError("the window ended: " + cls.session.read_log("window.txt"))
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is None or application.name != "Vantorel":
                continue
            for child in range(application.childCount):
                frame = application.getChildAtIndex(child)
                if frame is not None and frame.name.startswith("Vantorel ( Version"):
                    return frame
        return None

    def shown(self, role, name=None):
        self.frame.clearCache()
        return [accessible for accessible in descendants(self.frame)
                if accessible.getRoleName() == role and (name is None or accessible.name.strip() == name)]

    def only_shown(self, role, name):
        found = self.shown(role, name)
        self.assertEqual(len(found), 1, f"{role} {name!r}: {[described(each) for each in found]}")
        return found[0]

    def select_tab(self, tab):
        """Presses the tab, until its list, which takes the name of the tab in front, takes its name."""
        tab_list = tab.parent
        press(tab, "press")

        def in_front():
            tab_list.clearCache()
            return tab_list.name == tab.name

        wait_for(in_front, START_SECONDS, f"tab {tab.name!r} in front")

    def naming_faults(self):
        self.frame.clearCache()
        return [f"{described(accessible)}: {fault}" for accessible in descendants(self.frame)
                if accessible.getRoleName() in NAMED_ROLES and (fault := naming_fault(accessible))]

    def visit_tabs(self, tab_list, seen_lists, faults):
        """Each tab of the list in front, and the tabs of the lists that it shows."""
        seen_lists.append(tab_list)
        tabs = [tab_list.getChildAtIndex(index) for index in range(tab_list.childCount)]
        # Beside its tabs, a tab bar too narrow for them holds its scroll buttons.
        for tab in (each for each in tabs if each.getRoleName() == "page tab"):
            self.select_tab(tab)
            faults.extend(f"{tab.name.strip()}: {fault}" for fault in self.naming_faults())
            for nested in self.shown("page tab list"):
                if nested not in seen_lists:
                    self.visit_tabs(nested, seen_lists, faults)

    def test_every_control_on_every_tab_has_a_name(self):
        tab_lists = self.shown("page tab list")
        self.assertEqual(len(tab_lists), 1, [described(each) for each in tab_lists])
        faults = []
        seen_lists = []
        self.visit_tabs(tab_lists[0], seen_lists, faults)
        self.assertEqual(len(seen_lists), 2, "the window's tabs and the History tab's views")
        self.assertEqual(faults, [])

    def test_a_popular_pins_harvest_started_through_atspi_fills_the_table(self):
        self.select_tab(self.only_shown("page tab", "Popular Pins"))
        go = self.only_shown("push button", "Go")
        table = self.only_shown("table", "Popular Pins")
        self.assertEqual(table.queryTable().nRows, 0)
        press(go, "press")

        # Done when the rows are there and Go, disabled while the harvest ran, is back.
        def harvested():
            go.clearCache()
            return table.queryTable().nRows == 16 and go.getState().contains(pyatspi.STATE_SENSITIVE)

        wait_for(harvested, HARVEST_SECONDS, "16 rows (Max Results) with Go enabled again")

        cells = table.queryTable()
        first_row = {cells.getColumnHeader(column).name: cells.getAccessibleAt(0, column).name
                     for column in range(cells.nColumns)}
        self.assertEqual(list(first_row)[:6], ["Category", "User", "Description", "Comments", "Likes", "Repins"])
        self.assertTrue(first_row["User"], first_row)
        self.assertRegex(first_row["Repins"], r"^\d[\d,.]*$", first_row)
        self.assertRegex(first_row["Pinterest"], r"^https?://\S+/pin/", first_row)


def missing_packages():
    """Looked up without loading pyatspi, which would go looking for a bus."""
    missing = []
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append("at-spi2-core")
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


def run_again_on_a_private_bus():
    os.execvp("dbus-run-session", ["dbus-run-session", "--config-file=" + BUS_CONFIGURATION, "--",
                                   sys.executable, os.path.abspath(__file__), ON_PRIVATE_BUS, *sys.argv[1:]])


if __name__ == "__main__":
    if missing := missing_packages():
        print(f"SKIPPED: the AT-SPI test needs {' and '.join(missing)} (scripts/install-deps.sh installs what it needs)")
        sys.exit(SKIPPED)
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if sys.argv[1] != ON_PRIVATE_BUS:
        run_again_on_a_private_bus()
    del sys.argv[1]
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    # Quiet about the deprecations inside pyatspi and its bindings, which are not the test's.
    unittest.main(verbosity=2, warnings="ignore")
