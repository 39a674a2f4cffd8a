"""Reads the real program's window as a screen reader does, over AT-SPI.

Starts the program with a private D-Bus session (whose accessibility bus
at-spi-bus-launcher brings up), on the private display that scripts/xvfb.sh
gives it, finds the seven page
tabs of the tab strip by name, selects "Дії з дробами" through its action and
sees that section's panel shown, then divides with empty boxes in the
calculator and reads the error box as an alert with its message.

Usage: scripts/xvfb.sh <size> accessibility_test.py <chyslovyr>
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SECTIONS = ["Калькулятор", "Квадратні рівняння", "Лінійні рівняння", "Системи рівнянь",
            "НСД і НСК чисел", "Скорочення дробів", "Дії з дробами"]
ERROR = "'' is not a valid floating point value."


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def started(command, work, name, env=None):
    """Starts a helper that writes one line to a file descriptor once it is
    ready (dbus-daemon its address); returns the process and that line, or
    fails with what the helper said."""
    read, write = os.pipe()
    log = open(os.path.join(work, f"{name}.log"), "w")
    process = subprocess.Popen([part.replace("FD", str(write)) for part in command],
                               pass_fds=(write,), stdout=log, stderr=log, env=env)
    os.close(write)
    line = b""
    with os.fdopen(read, "rb") as ready:
        line = ready.readline().strip()
    if not line:
        process.kill()
        with open(os.path.join(work, f"{name}.log")) as said:
            fail(f"{name} did not start: {said.read().strip()}")
    return process, line.decode()


def wait_for(what, probe, seconds=20):
    """Calls probe until it gives something true, or fails saying what."""
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.1)


def main():
    program = os.path.abspath(sys.argv[1])
    if not os.environ.get("DISPLAY"):
        fail("no DISPLAY: run under scripts/xvfb.sh")
    for tool in ("dbus-daemon", "/usr/libexec/at-spi-bus-launcher"):
        if not shutil.which(tool):
            fail(f"{tool} is missing: install dbus-daemon and at-spi2-core (scripts/deps.sh)")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError) as error:
        fail(f"no AT-SPI for Python ({error}): install python3-gi and gir1.2-atspi-2.0")

    work = tempfile.mkdtemp()
    os.chmod(work, 0o700)
    helpers = []
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=work, LC_ALL="C.UTF-8")
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "NO_AT_BRIDGE"):
            env.pop(name, None)
        bus, address = started(["dbus-daemon", "--session", "--nofork", "--print-address=FD"],
                               work, "dbus-daemon", env)
        helpers.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update(env)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "NO_AT_BRIDGE"):
            os.environ.pop(name, None)
        return run(program, work, env, helpers)
    finally:
        for process in reversed(helpers):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(work, ignore_errors=True)


def run(program, work, env, helpers):
    from gi.repository import Atspi, Gio, GLib

    # The session bus starts at-spi-bus-launcher on the first call for the
    # accessibility bus; without it no screen reader can read anything.
    try:
        session = Gio.DBusConnection.new_for_address_sync(
            env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 15000,
                                  None)
        if not reply.unpack()[0]:
            raise GLib.Error("it gave no address")
    except GLib.Error as error:
        fail(f"the accessibility bus did not come up: {error.message}")

    # Qt joins the accessibility bus when told that a screen reader is on.
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    log = open(os.path.join(work, "program.log"), "w")
    app = subprocess.Popen([program], env=env, stdout=log, stderr=log)
    helpers.append(app)

    def node_name(node):
        try:
            return node.get_name()
        except GLib.Error:
            return None

    def application():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and node_name(child) == os.path.basename(program):
                return child
        if app.poll() is not None:
            with open(os.path.join(work, "program.log")) as said:
                fail(f"the program ended with status {app.returncode}: {said.read().strip()}")
        return None

    program_node = wait_for("the program did not show on the accessibility bus", application)
    program_node.set_cache_mask(Atspi.Cache.NONE)

    def every(node, role):
        """Every node of `role` in the tree under node, depth first."""
        found = []
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None:
                continue
            if child.get_role() == role:
                found.append(child)
            found.extend(every(child, role))
        return found

    def showing(node):
        return node.get_state_set().contains(Atspi.StateType.SHOWING)

    def tab_list():
        lists = every(program_node, Atspi.Role.PAGE_TAB_LIST)
        return lists[0] if lists else None

    tabs_node = wait_for("no page tab list in the window", tab_list)
    tabs = [tabs_node.get_child_at_index(i) for i in range(tabs_node.get_child_count())]
    tabs = [tab for tab in tabs if tab is not None and tab.get_role() == Atspi.Role.PAGE_TAB]
    names = [tab.get_name() for tab in tabs]
    if names != SECTIONS:
        fail(f"the page tabs are {names}, not the seven sections")

    def select(caption):
        tab = tabs[SECTIONS.index(caption)]
        if tab.get_n_actions() < 1:
            fail(f"the page tab {caption} has no action")
        tab.do_action(0)
        wait_for(f"the page tab {caption} was not selected by its action",
                 lambda: tab.get_state_set().contains(Atspi.StateType.SELECTED))

    def shown_sections():
        return [panel.get_name() for panel in every(tabs_node, Atspi.Role.PANEL)
                if panel.get_parent() == tabs_node and showing(panel)]

    select("Дії з дробами")
    wait_for(f"the panel Дії з дробами did not show (shown: {shown_sections()})",
             lambda: shown_sections() == ["Дії з дробами"])
    print("the seven page tabs read; Дії з дробами selected by its action shows its panel")

    # Divide with both boxes empty: the error box opens.
    select("Калькулятор")
    buttons = [b for b in every(tabs_node, Atspi.Role.PUSH_BUTTON)
               if b.get_name() == "Поділити" and showing(b)]
    if not buttons:
        fail("no button Поділити in the calculator")
    buttons[0].do_action(0)

    def alert():
        for node in every(program_node, Atspi.Role.ALERT):
            if showing(node):
                return node
        return None

    box = wait_for("no alert showed after dividing with empty boxes", alert)
    if box.get_description() != ERROR:
        fail(f"the alert says '{box.get_description()}', not '{ERROR}'")
    icons = [node.get_name() for node in every(box, Atspi.Role.IMAGE)]
    if icons != ["Помилка"]:
        fail(f"the alert's icon is named {icons}, not Помилка")
    print(f"the error box reads as an alert: {ERROR}")
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
