#!/usr/bin/env python3
"""A peer test of the practice server: Debian's xboard, a client we did not write, logs in
to ficsim through its ICS mode under Xvfb and uses it as players do.

As a guest it observes a bot game (xboard asks for its move list), then plays Randy: the
moves are typed into xboard's ICS console (its standard input), Draw, Abort, Rematch and
Resign are the accelerators of its Action menu (F6, F8, F12, F9). Then it logs in as
alice. Every line xboard sent must be answered without "Command not found" or
"Ambiguous command", and each step must show in what the server received.

Usage: xboard_peer.py FICSIM [XBOARD]. Without xboard, Xvfb or xdotool the test is
skipped (exit code 77): scripts/install-deps installs them.
"""

import os
import queue
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
WAIT = 20  # seconds for one step on a loaded machine


class Failure(Exception):
    pass


class LineLog:
    """Lines of a process's output, gathered by a thread."""

    def __init__(self, stream):
        self.lines = []
        self._lock = threading.Lock()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for raw in iter(stream.readline, b""):
            with self._lock:
                self.lines.append(raw.decode("latin-1").rstrip("\n"))

    def snapshot(self):
        with self._lock:
            return list(self.lines)

    def wait_for(self, pattern, since=0, what=None):
        regex = re.compile(pattern)
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            lines = self.snapshot()
            for index in range(since, len(lines)):
                if regex.search(lines[index]):
                    return index + 1
            time.sleep(0.05)
        raise Failure("no line matching %r (%s); last lines:\n%s"
                      % (pattern, what or "", "\n".join(self.snapshot()[-15:])))


class FileLog:
    """What xboard writes to its standard output: the ICS text it shows."""

    def __init__(self, path):
        self.path = path

    def text(self):
        with open(self.path, "rb") as handle:
            return handle.read().decode("latin-1")

    def wait_for(self, pattern, since=0, what=None):
        regex = re.compile(pattern)
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            found = regex.search(self.text(), since)
            if found:
                return found.end()
            time.sleep(0.05)
        raise Failure("xboard never showed %r (%s); its output ends:\n%s"
                      % (pattern, what or "", self.text()[-1500:]))


class RawClient:
    """A plain socket client: the player whose game against Randy xboard observes."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=WAIT)
        self.received = b""

    def send(self, line):
        self.sock.sendall(line.encode() + b"\n")

    def wait_for(self, data):
        while data not in self.received:
            try:
                chunk = self.sock.recv(65536)
            except socket.timeout:
                raise Failure("the helper waited in vain for %r" % data)
            if not chunk:
                raise Failure("the server closed the helper's connection")
            self.received += chunk
        self.received = self.received[self.received.index(data) + len(data):]


class Xboard:
    def __init__(self, program, port, logon, display, folder, name):
        self.output = os.path.join(folder, name + ".out")
        logon_file = os.path.join(folder, name + ".logon")
        with open(logon_file, "w") as handle:
            handle.write(logon)
        env = dict(os.environ, DISPLAY=display)
        self.process = subprocess.Popen(
            [program, "-ics", "-icshost", "127.0.0.1", "-icsport", str(port),
             "-icshelper", "", "-icslogon", logon_file, "-soundProgram", "",
             "-popupExitMessage", "false", "-saveSettingsOnExit", "false",
             "-settingsFile", os.path.join(folder, name + ".xboardrc")],
            stdin=subprocess.PIPE, stdout=open(self.output, "wb"),
            stderr=open(os.path.join(folder, name + ".err"), "wb"), env=env, cwd=folder)
        self.log = FileLog(self.output)
        self.env = env

    def type(self, line):
        """A line typed into xboard's ICS console."""
        self.process.stdin.write(line.encode() + b"\n")
        self.process.stdin.flush()

    def key(self, name):
        """A key pressed over xboard's window (focus follows the pointer without a window
        manager)."""
        subprocess.run(["xdotool", "mousemove", "60", "300", "key", name], env=self.env,
                       check=True)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()


def start_display(folder):
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], stdout=subprocess.PIPE,
                            stderr=open(os.path.join(folder, "xvfb.err"), "wb"))
    number = xvfb.stdout.readline().decode().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return xvfb, ":" + number


def received_since(server_log, start, pattern, what):
    return server_log.wait_for(r"^< " + pattern + r"$", start, what)


def guest_session(program, port, display, folder, server_log):
    helper = RawClient(port)
    helper.wait_for(b"login: ")
    helper.send("TolHelper")
    helper.wait_for(b'":')
    helper.send("")
    helper.wait_for(b"fics% ")
    helper.send("set style 12")
    helper.wait_for(b"Style 12 set.")
    helper.send("match Randy 5 0 u black")
    helper.wait_for(b"Creating unrated blitz match.}")
    helper.wait_for(b"<12> ")
    helper.wait_for(b"<12> ")  # Randy, white, has moved: a game with a history

    xboard = Xboard(program, port, "guest\n\n", display, folder, "guest")
    try:
        log = xboard.log
        at = log.wait_for(r"Style 12 set\.\s+fics% ", what="xboard's set-up")
        start = len(server_log.snapshot())
        xboard.type("observe Randy")
        at = log.wait_for(r"You are now observing game \d+\.", at)
        mark = received_since(server_log, start, r"\$moves \d+", "the observed game's moves")
        xboard.type("unobserve Randy")
        at = log.wait_for(r"Removing game \d+ from observation list\.", at)
        helper.send("resign")
        helper.wait_for(b"TolHelper resigns}")

        xboard.type("match Randy 5 0 u white")
        at = log.wait_for(r"Creating unrated blitz match\.\}", at)
        mark = len(server_log.snapshot())
        xboard.type("e2e4")
        mark = received_since(server_log, mark, r"e2e4", "the typed move")
        received_since(server_log, mark, r"[a-h][1-8][a-h][1-8][qrbn]?", "Randy's answer")
        xboard.key("F6")  # Action > Draw
        at = log.wait_for(r"Draw request sent\.", at)
        xboard.key("F8")  # Action > Abort: Randy agrees
        at = log.wait_for(r"Game aborted by mutual agreement\} \*", at)

        xboard.key("F12")  # Action > Rematch
        at = log.wait_for(r"Creating unrated blitz match\.\}", at)
        mark = len(server_log.snapshot())
        xboard.type("d2d4")
        mark = received_since(server_log, mark, r"d2d4", "the typed move")
        received_since(server_log, mark, r"[a-h][1-8][a-h][1-8][qrbn]?", "Randy's answer")
        xboard.key("F9")  # Action > Resign
        at = log.wait_for(r"Guest[A-Z]{4} resigns\} 0-1", at)
        if shutil.which("import"):  # a picture of the ended game, for a person to look at
            subprocess.run(["import", "-window", "root", os.path.join(folder, "guest.png")],
                           env=xboard.env)
        for command in (r"\$draw", r"\$abort", r"\$rematch", r"\$resign"):
            received_since(server_log, start, command, "an Action menu command")
        return log.text()
    finally:
        xboard.close()


def alice_session(program, port, display, folder):
    xboard = Xboard(program, port, "alice\nalicepw\n", display, folder, "alice")
    try:
        at = xboard.log.wait_for(r"Starting FICS session as alice \*\*\*\*", what="login")
        at = xboard.log.wait_for(r"Style 12 set\.\s+fics% ", at, "xboard's set-up")
        xboard.type("seek 5 0 rated")
        xboard.log.wait_for(r"Your seek has been posted with index \d+\.", at)
        return xboard.log.text()
    finally:
        xboard.close()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    ficsim = sys.argv[1]
    program = sys.argv[2] if len(sys.argv) > 2 else (
        shutil.which("xboard") or "/usr/games/xboard")
    missing = [tool for tool in (program, "Xvfb", "xdotool") if not shutil.which(tool)]
    if missing:
        print("SKIP: not installed: " + ", ".join(missing))
        return SKIP

    folder = tempfile.mkdtemp(prefix="xboard-peer-")
    server = subprocess.Popen([ficsim, "--port", "0"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    xvfb = None
    try:
        server_log = LineLog(server.stdout)
        server_log.wait_for(r"^ficsim listening on ", what="ficsim start")
        port = int(server_log.snapshot()[0].rsplit(":", 1)[1])
        server_log.wait_for(r"^logged in: Randy$", what="Randy")
        xvfb, display = start_display(folder)
        shown = guest_session(program, port, display, folder, server_log)
        shown += alice_session(program, port, display, folder)
        for refusal in ("Command not found", "Ambiguous command"):
            if refusal in shown:
                line = next(l for l in shown.splitlines() if refusal in l)
                raise Failure("the server refused a command of xboard: " + line.strip())
        sent = [line[2:] for line in server_log.snapshot() if line.startswith("< ")]
        for setup in ("alias $ @", "$style 12"):
            if setup not in sent:
                raise Failure("xboard's set-up line %r never reached the server" % setup)
        print("xboard logged in as a guest and as alice, observed, played and used its Action "
              "menu; every command answered (files in %s)" % folder)
        return 0
    except Failure as failure:
        print("FAIL: %s\n(files in %s)" % (failure, folder))
        return 1
    finally:
        if xvfb:
            xvfb.terminate()
        server.stdin.close()
        server.terminate()
        server.wait(5)


if __name__ == "__main__":
    sys.exit(main())
