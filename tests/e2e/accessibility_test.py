# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real program's window as a screen reader does, over AT-SPI.

Starts the program with a private D-Bus session (whose accessibility bus
at-spi-bus-launcher brings up), on the private display that scripts/xvfb.sh
gives it, finds the seven page
tabs of the tab strip by name, selects "Дії з дробами" through its action and
sees that section's panel shown, then divides with empty boxes in the
calculator and reads the error box as an alert with its message, shown once.
Then it solves -x² + x + 2 = 0: the result lines read as the roots, and the
bus carries the showing of a notification named by the answer, which screen
readers speak. Then, with real key presses, Ctrl+H opens the working window,
a window to screen readers, and F6 takes the keyboard into it; there Alt+С
reaches «Спосіб:», a combo box labelled by its caption, and Down chooses the
next method: screen readers are told its name, and the working shown is the
one `chyslovyr --solve --method` writes for it. Last, Ctrl+P
opens «Перевір себе», and a line of the pupil's working typed there with real
keys is told with its mark, its remark and the verdict.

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
ANSWER = ["1 розвязок x1=2", "2 розвязок x2=-1"]
WORKING = "Хід розв'язання"
CHECK = "Перевір себе"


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
    messages = [node.get_name() for node in every(box, Atspi.Role.PARAGRAPH)]
    if messages != [ERROR] or every(box, Atspi.Role.LABEL):
        fail(f"the alert shows its message as {messages} and labels "
             f"{[n.get_name() for n in every(box, Atspi.Role.LABEL)]}, not one paragraph")
    print(f"the error box reads as an alert: {ERROR}")
    oks = [b for b in every(box, Atspi.Role.PUSH_BUTTON) if b.get_name() == "OK"]
    if not oks:
        fail("the alert has no button OK")
    oks[0].do_action(0)
    wait_for("the alert did not close on OK", lambda: alert() is None)

    # What screen readers hear of: the showings the bridge sends.
    heard = []

    def notices():
        return [name for role, name in heard if role == Atspi.Role.NOTIFICATION]

    def on_showing(event):
        if event.detail1 and event.source is not None:
            try:
                heard.append((event.source.get_role(), event.source.get_name()))
            except GLib.Error:
                pass

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    def pumped(probe):
        def check():
            context = GLib.MainContext.default()
            while context.pending():
                context.iteration(False)
            return probe()
        return check

    select("Квадратні рівняння")
    panel = [p for p in every(tabs_node, Atspi.Role.PANEL)
             if p.get_name() == "Квадратні рівняння" and showing(p)][0]
    if panel.get_description() != "Введіть коефіцієнти за зразком: ax2+bx+c=0":
        fail(f"the quadratic panel is described as '{panel.get_description()}'")
    boxes = {node.get_name(): node for node in every(panel, Atspi.Role.TEXT) if showing(node)}
    for name, text in (("Коефіцієнт a", "-1"), ("Коефіцієнт b", "1"), ("Коефіцієнт c", "2")):
        if name not in boxes:
            fail(f"no box {name} in the quadratic section (boxes: {sorted(boxes)})")
        Atspi.EditableText.set_text_contents(boxes[name], text)
    compute = [b for b in every(panel, Atspi.Role.PUSH_BUTTON)
               if b.get_name() == "Обчислити" and showing(b)]
    compute[0].do_action(0)

    def lines():
        found = {}
        for node in every(panel, Atspi.Role.LABEL):
            if node.get_parent() == panel and node.get_description().endswith("рядок відповіді"):
                found[node.get_description()] = node.get_name()
        return found

    wanted = {"Перший рядок відповіді": ANSWER[0], "Другий рядок відповіді": ANSWER[1]}
    wait_for(f"the result lines read {lines()}, not {wanted}", lambda: lines() == wanted)
    told = ", ".join(ANSWER)
    wait_for(f"no notification '{told}' showed (notifications: {notices()})",
             pumped(lambda: told in notices()))
    shown = every(program_node, Atspi.Role.NOTIFICATION)
    if len(shown) != 1 or shown[0].get_parent().get_role() != Atspi.Role.STATUS_BAR:
        fail("the notification is not the one in a status line")
    print(f"the result lines read as the roots; a notification told: {told}")

    # Real keys from here: the main window takes them.
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Числовир$"],
                           capture_output=True, text=True, timeout=30).stdout.split()
    if not found:
        fail("the main window was not found on the display")
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True, timeout=30)

    def key(name):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=30)

    def working_window():
        for i in range(program_node.get_child_count()):
            child = program_node.get_child_at_index(i)
            if child is not None and node_name(child) == WORKING:
                return child
        return None

    heard.clear()
    key("ctrl+h")
    window = wait_for("Ctrl+H opened no window Хід розв'язання", working_window)
    if window.get_role() != Atspi.Role.FRAME:
        fail(f"the working window is a {window.get_role_name()}, not a window")
    wait_for(f"Ctrl+H told no notification of the working window (notifications: {notices()})",
             pumped(lambda: any(name.startswith(WORKING + ". ") for name in notices())))
    views = every(window, Atspi.Role.TEXT)
    if len(views) != 1:
        fail(f"the working window holds {len(views)} text views, not one")
    if views[0].get_state_set().contains(Atspi.StateType.FOCUSED):
        fail("Ctrl+H took the keyboard into the working window")
    key("F6")
    wait_for("F6 did not take the keyboard into the working window",
             lambda: views[0].get_state_set().contains(Atspi.StateType.FOCUSED))
    key("F6")
    main = [child for child in (program_node.get_child_at_index(i)
                                for i in range(program_node.get_child_count()))
            if child is not None and node_name(child) == "Числовир"][0]
    wait_for("F6 in the working window did not give the keyboard back",
             lambda: main.get_state_set().contains(Atspi.StateType.ACTIVE)
             and not views[0].get_state_set().contains(Atspi.StateType.FOCUSED))
    print("Ctrl+H opens the working window, a window to screen readers; F6 goes in and out")

    # «Спосіб:» with real keys: Alt+С (a Ukrainian С), then Down.
    key("F6")
    wait_for("F6 did not take the keyboard into the working window again",
             lambda: views[0].get_state_set().contains(Atspi.StateType.FOCUSED))
    heard.clear()
    key("alt+Cyrillic_ES")
    combos = every(window, Atspi.Role.COMBO_BOX)
    if len(combos) != 1:
        fail(f"the working window holds {len(combos)} combo boxes, not «Спосіб:»")
    choice = combos[0]
    wait_for("Alt+С did not reach «Спосіб:»",
             lambda: choice.get_state_set().contains(Atspi.StateType.FOCUSED))
    labels = [target.get_name()
              for relation in choice.get_relation_set()
              if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
              for target in (relation.get_target(i) for i in range(relation.get_n_targets()))]
    if labels != ["Спосіб:"]:
        fail(f"«Спосіб:» is labelled by {labels}")
    # The task's methods as the help lists them: name and Ukrainian name.
    methods = []
    listing = subprocess.run([program, "--help"], capture_output=True, text=True,
                             timeout=30).stdout.split("\n")
    listing = listing[next(i for i, row in enumerate(listing) if row.startswith("methods")):]
    for row in listing:
        words = row.split()
        if row.startswith("  quadratic ") and len(words) >= 3:
            methods = [(words[1], " ".join(words[2:]))]
        elif methods and row.startswith("    ") and len(words) >= 2:
            methods.append((words[0], " ".join(words[1:])))
        elif methods and not row.startswith("    "):
            break
    if len(methods) < 2 or choice.get_name() != methods[0][1]:
        fail(f"«Спосіб:» shows '{choice.get_name()}' of the methods {methods}")
    key("Down")
    name, caption = methods[1]
    wait_for(f"Down told no notification '{caption}' (notifications: {notices()})",
             pumped(lambda: caption in notices()))
    solved = subprocess.run([program, "--solve", "--method", name, "quadratic", "-1", "1", "2"],
                            capture_output=True, text=True, timeout=30).stdout
    working = solved.split("\n\n", 1)[1].rstrip("\n")

    def view_text():
        return Atspi.Text.get_text(views[0], 0, Atspi.Text.get_character_count(views[0]))

    wait_for(f"the working window shows {view_text()!r}, not the working by {name}",
             lambda: view_text() == working)
    key("F6")
    print(f"Alt+С reaches «Спосіб:»; Down chooses {caption}, told, and its working shows")

    # «Перевір себе»: Ctrl+P opens it with the keyboard in its line; a line
    # typed with real keys and Enter is marked, and screen readers are told
    # the mark, the remark and the verdict.
    def check_window():
        for i in range(program_node.get_child_count()):
            child = program_node.get_child_at_index(i)
            if child is not None and node_name(child) == CHECK:
                return child
        return None

    heard.clear()
    key("ctrl+p")
    wait_for("Ctrl+P opened no window Перевір себе", check_window)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            f"^{CHECK}$"], capture_output=True, text=True, timeout=30).stdout.split()
    if not found:
        fail("the window Перевір себе was not found on the display")
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True, timeout=30)
    subprocess.run(["xdotool", "type", "--delay", "20", "x1 = 5"], check=True, timeout=30)
    key("Return")
    said = "неправильно: x1 ≠ 5. Відповідь: неправильна"
    wait_for(f"the check told no notification '{said}' (notifications: {notices()})",
             pumped(lambda: said in notices()))
    listener.deregister("object:state-changed:showing")
    print(f"Ctrl+P opens Перевір себе; a wrong line is told: {said}")
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
