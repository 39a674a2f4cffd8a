# SPDX-License-Identifier: GPL-3.0-or-later
"""Hears the real program as a blind user does: Orca on the private display.

Starts, each private to the run: a D-Bus session bus and on it the
accessibility bus, the window manager openbox (without one no new window
gets the focus, and Orca follows the focus), speech-dispatcher with its own
socket and configuration speaking through espeak-ng into a null sound
device, Orca with fresh preferences and its debug log, and the program, all
in Ukrainian. Keys are real key presses (xdotool); what Orca says is read
from its debug log, the lines "SPEECH OUTPUT: '…'".

As a program it runs the walk a blind pupil makes and prints, key by key,
what Orca said:

    scripts/xvfb.sh 1024x768 /usr/bin/python3 tests/e2e/orca_session.py build/src/app/chyslovyr

With --check it walks through «Перевір себе», with --method through the
working window's choice of method.

Needs the packages orca, speech-dispatcher, speech-dispatcher-espeak-ng,
espeak-ng, openbox and xdotool, and the locale uk_UA.UTF-8
(`localedef -i uk_UA -f UTF-8 uk_UA.UTF-8`). Exits with 77 when one is
missing.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LOCALE = "uk_UA.UTF-8"
# A line of Orca's log, after its time: SPEECH OUTPUT: 'text' {voice}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?$")

# Orca itself, with its debug log written line by line, so that what it said
# can be read as soon as it said it. It runs without the launcher's check for
# other Orcas of the same user, since everything it talks to is private.
ORCA_RUNNER = """
import sys
sys.argv[0] = 'orca'
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], 'w', buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

ASOUNDRC = """pcm.!default {
    type file
    slave.pcm "null"
    file "/dev/null"
}
"""

NEEDED = ("orca", "speech-dispatcher", "espeak-ng", "openbox", "xdotool", "dbus-daemon")


class Missing(Exception):
    """A package the session needs is not installed."""


def missing():
    """What the session lacks on this machine, or None."""
    for tool in NEEDED:
        if not shutil.which(tool):
            return f"{tool} is not installed"
    if not os.path.isdir("/usr/lib/speech-dispatcher-modules") or not os.path.exists(
            "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
        return "speech-dispatcher-espeak-ng is not installed"
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if not any(name.lower().replace("-", "") == "uk_ua.utf8" for name in locales):
        return "the locale uk_UA.UTF-8 is missing"
    return None


class Session:
    """Orca and the program on the display in DISPLAY, private to one run."""

    def __init__(self, program, args=()):
        reason = missing()
        if reason:
            raise Missing(reason)
        if not os.environ.get("DISPLAY"):
            raise RuntimeError("no DISPLAY: run under scripts/xvfb.sh")
        self.program = os.path.abspath(program)
        self.work = tempfile.mkdtemp(prefix="orca-session-")
        os.chmod(self.work, 0o700)
        self.processes = []
        self.log = os.path.join(self.work, "orca.log")
        self._read = 0
        try:
            self._start(list(args))
        except BaseException:
            self.close()
            raise

    # ---- Starting and ending ------------------------------------------------

    def _path(self, *parts):
        return os.path.join(self.work, *parts)

    def _popen(self, command, name, env, **kwargs):
        out = open(self._path(f"{name}.out"), "w")
        process = subprocess.Popen(command, env=env, stdout=out, stderr=subprocess.STDOUT,
                                   **kwargs)
        self.processes.append(process)
        return process

    def _start(self, args):
        home = self._path("home")
        runtime = self._path("run")
        for folder in (home, runtime, self._path("prefs"), self._path("speechd-log")):
            os.makedirs(folder, mode=0o700)
        with open(os.path.join(home, ".asoundrc"), "w") as rc:
            rc.write(ASOUNDRC)
        env = {key: value for key, value in os.environ.items()
               if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "NO_AT_BRIDGE",
                              "SPEECHD_ADDRESS", "DBUS_SESSION_BUS_ADDRESS",
                              "AT_SPI_BUS_ADDRESS", "LANGUAGE")}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG=LOCALE, LC_ALL=LOCALE,
                   GSETTINGS_BACKEND="memory")

        # The session bus; it starts the accessibility bus when first asked.
        read, write = os.pipe()
        self._popen(["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
                          "dbus-daemon", env, pass_fds=(write,))
        os.close(write)
        with os.fdopen(read, "rb") as ready:
            address = ready.readline().strip().decode()
        if not address:
            raise RuntimeError(f"dbus-daemon did not start: {self._said('dbus-daemon')}")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True, timeout=20)
        if reply.returncode != 0:
            raise RuntimeError(f"the accessibility bus did not come up: {reply.stderr.strip()}")
        self.env = env

        self._popen(["openbox", "--sm-disable"], "openbox", env)

        # speech-dispatcher on the default socket of this XDG_RUNTIME_DIR,
        # with a copy of the system's configuration sending sound to ALSA.
        conf = self._path("speechd-conf")
        shutil.copytree("/etc/speech-dispatcher", conf)
        with open(os.path.join(conf, "speechd.conf"), "a") as extra:
            extra.write('\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n'
                        'DefaultLanguage "uk"\n')
        socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket), mode=0o700)
        self._popen(["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S", socket,
                     "-C", conf, "-L", self._path("speechd-log")], "speech-dispatcher", env)
        env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self._wait("speech-dispatcher did not open its socket", lambda: os.path.exists(socket))

        self._popen(["/usr/bin/python3", "-c", ORCA_RUNNER, self.log, self._path("prefs")],
                    "orca", env)
        self._wait("Orca did not start listening",
                   lambda: "ORCA: Starting ATSPI registry" in self._log_text(), seconds=30)

        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.app = self._popen([self.program] + args, "program", program_env)
        self._wait("the program's window did not get the focus",
                   lambda: self._active_window_is_program(), seconds=30)
        self.settle()

    def _active_window_is_program(self):
        if self.app.poll() is not None:
            raise RuntimeError(f"the program ended: {self._said('program')}")
        result = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"],
                                capture_output=True, text=True, env=self.env)
        return result.returncode == 0 and result.stdout.strip() == str(self.app.pid)

    def _said(self, name):
        try:
            with open(self._path(f"{name}.out"), errors="replace") as out:
                return out.read().strip()
        except OSError:
            return ""

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
        if os.environ.get("ORCA_SESSION_KEEP"):
            print(f"kept {self.work}", file=sys.stderr)
        else:
            shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- Keys and speech ----------------------------------------------------

    @staticmethod
    def _wait(what, probe, seconds=20):
        deadline = time.monotonic() + seconds
        while not probe():
            if time.monotonic() > deadline:
                raise RuntimeError(what)
            time.sleep(0.1)

    def _log_text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def settle(self, quiet=1.5, most=15):
        """Waits until Orca's log has been still for `quiet` seconds."""
        deadline = time.monotonic() + most
        size = -1
        still_since = time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if now != size:
                size = now
                still_since = time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
            time.sleep(0.1)

    def heard(self):
        """What Orca said since the last call, one utterance a line."""
        with open(self.log, "rb") as log:
            log.seek(self._read)
            data = log.read()
        # Only whole lines: a line still being written is read next time.
        end = data.rfind(b"\n") + 1
        self._read += end
        said = []
        for line in data[:end].decode("utf-8", errors="replace").splitlines():
            match = SPOKEN.search(line.strip())
            if match and match.group(1).strip():
                said.append(match.group(1).strip())
        return said

    def key(self, *keys):
        """Presses each key (xdotool names: ctrl+Tab, space, F6) and returns
        what Orca said after the last."""
        self.settle(quiet=0.5)
        self.heard()
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)
            time.sleep(0.2)
        self.settle()
        return self.heard()

    def type(self, text):
        """Types text into the focused box; returns what Orca said."""
        self.settle(quiet=0.5)
        self.heard()
        subprocess.run(["xdotool", "type", "--delay", "60", "--", text], env=self.env, check=True)
        self.settle()
        return self.heard()

    def running(self):
        return self.app.poll() is None


def step(name, said):
    """Prints what Orca said after a key, under the key's name."""
    print(f"{name}: {said}", flush=True)
    return said


def type_quadratic(session):
    """From the start, the quadratic section's a, b and c typed: −x² + x + 2."""
    session.key("ctrl+Tab", "Tab", "Tab")
    for box, text in (("a", "-1"), ("b", "1"), ("c", "2")):
        session.type(text)
        if box != "c":
            session.key("Tab")


def walk(program):
    """The walk a blind pupil makes, printing what Orca said at each step."""
    with Session(program) as session:
        print("start-up:", session.heard())

        step("Ctrl+Tab", session.key("ctrl+Tab"))
        step("Tab, Tab to a", session.key("Tab", "Tab"))
        session.type("-1")
        step("Tab to b", session.key("Tab"))
        session.type("1")
        step("Tab to c", session.key("Tab"))
        session.type("2")
        step("Tab to Обчислити", session.key("Tab"))
        step("Space on Обчислити", session.key("space"))
        step("Ctrl+H", session.key("ctrl+h"))
        step("F6", session.key("F6"))
        step("F6 back", session.key("F6"))
        step("Shift+Tab, Shift+Tab, Shift+Tab to a",
             session.key("shift+Tab", "shift+Tab", "shift+Tab"))
        session.type("0")
        step("Enter with a = 0", session.key("Return"))
        step("Enter on OK", session.key("Return"))
        step("F6", session.key("F6"))
        step("Esc in the working window", session.key("Escape"))
        step("Ctrl+Tab to the linear equation", session.key("ctrl+Tab"))
        print("program running:", session.running())


def check_walk(program):
    """A pupil's own working of −x² + x + 2 = 0 checked in «Перевір себе»,
    printing what Orca said of each line's mark and of the verdict; then a
    practice task of the section, and a hint to it."""
    with Session(program) as session:
        print("start-up:", session.heard())

        type_quadratic(session)
        step("Ctrl+P", session.key("ctrl+p"))
        for line in ("D = 1 + 8 = 9", "x1 = 2", "x2 = 1"):
            session.type(line)
            step(f"Enter after {line}", session.key("Return"))
        step("Esc", session.key("Escape"))
        # A practice task with a hint: «Тренажер» asks, Enter starts at the
        # first level, F1 gives the first step.
        step("Ctrl+T", session.key("ctrl+t"))
        step("Enter in Тренажер", session.key("Return"))
        step("F1", session.key("F1"))
        step("Esc after the hint", session.key("Escape"))
        print("program running:", session.running())


def method_walk(program):
    """The quadratic −x² + x + 2 = 0 solved, then in the working window the
    choice «Спосіб:» reached with Alt+С and changed with the arrows,
    printing what Orca said of the choice and of each method."""
    with Session(program) as session:
        print("start-up:", session.heard())

        type_quadratic(session)
        step("Enter", session.key("Return"))
        step("F6", session.key("F6"))
        step("Alt+С", session.key("alt+Cyrillic_ES"))
        step("Down", session.key("Down"))
        step("Down", session.key("Down"))
        step("Up", session.key("Up"))
        step("Shift+Tab", session.key("shift+Tab"))
        step("Tab", session.key("Tab"))
        print("program running:", session.running())


WALKS = {(): walk, ("--check",): check_walk, ("--method",): method_walk}

if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or tuple(sys.argv[2:]) not in WALKS:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    try:
        WALKS[tuple(sys.argv[2:])](sys.argv[1])
    except Missing as reason:
        print(f"skipped: {reason}")
        sys.exit(77)
