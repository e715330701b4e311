"""Helpers of the front-end tests: the README's deck and a live
``python3 -m kavro serve`` process on a port it binds itself (port 0) and
names on its first line."""
from __future__ import annotations

import json
import os
import re
import selectors
import subprocess
import sys
import threading
import time
import urllib.request
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def readme_deck() -> str:
    text = (ROOT / "README.md").read_text(encoding="utf-8")
    m = re.search(r"```deck\n(.*?)```", text, re.S)
    assert m, "the README has no ```deck block"
    return m.group(1)


def post(url: str, body, timeout=120):
    data = body if isinstance(body, bytes) else json.dumps(body).encode()
    req = urllib.request.Request(url, data=data, headers={"Content-Type": "application/json"}, method="POST")
    try:
        with urllib.request.urlopen(req, timeout=timeout) as r:
            return r.status, json.loads(r.read())
    except urllib.error.HTTPError as e:
        return e.code, json.loads(e.read() or b"{}")


def read_line(stream, deadline: float) -> str:
    """The next line of a process's pipe, waiting at most until DEADLINE
    (monotonic); '' at its end or past the deadline."""
    line = b""
    fd = stream.fileno()
    with selectors.DefaultSelector() as sel:
        sel.register(fd, selectors.EVENT_READ)
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not sel.select(left):
                break
            c = os.read(fd, 1)
            if not c:
                break
            line += c
    return line.decode("utf-8", "replace")


class LiveServer:
    """``python3 -m kavro serve`` on a loopback port the system chooses (the
    server binds port 0 and names the port in its first line), default host.
    ``env``: more environment; ``preexec``: run in the child before it starts
    (a descriptor limit, for one)."""

    def __init__(self, kavro_bin: str, *extra: str, env: dict | None = None, preexec=None, start_timeout=30.0):
        env = dict(os.environ, KAVRO_BIN=kavro_bin, PYTHONPATH=str(ROOT / "python"), **(env or {}))
        self.proc = subprocess.Popen([sys.executable, "-m", "kavro", "serve", "--port", "0", *extra],
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     preexec_fn=preexec)
        first = read_line(self.proc.stderr, time.monotonic() + start_timeout)
        m = re.search(r"open (http://\S+?:(\d+))/ ", first)
        if not m:
            self.stop()
            raise RuntimeError(f"the server did not start: {first!r} {self.proc.stderr.read().decode()[-2000:]}")
        self.url, self.port = m.group(1), int(m.group(2))
        self.log = bytearray()  # what the server writes after its first line (never left to fill the pipe)
        self._drain = threading.Thread(target=self._read_log, daemon=True)
        self._drain.start()
        # the socket listens before the line is printed: the first request waits its turn, never fails
        with urllib.request.urlopen(self.url + "/api/health", timeout=start_timeout) as r:
            assert r.status == 200

    def _read_log(self):
        fd = self.proc.stderr.fileno()
        while True:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                return
            if not chunk:
                return
            self.log += chunk

    def stop(self, timeout: float = 20.0) -> int:
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if hasattr(self, "_drain"):
            self._drain.join(timeout)
        return self.proc.returncode


def headless_chromium(width: int = 1500, height: int = 1200):
    """A generator for a module fixture: Debian's chromium driven by
    chromedriver, headless, with a fresh profile that is removed after
    (KAVRO_CHROMIUM and KAVRO_CHROMEDRIVER name other binaries)."""
    import shutil
    import tempfile

    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    profile = tempfile.mkdtemp(prefix="kavro-chromium-")
    o = webdriver.ChromeOptions()
    o.binary_location = os.environ.get("KAVRO_CHROMIUM", "/usr/bin/chromium")
    for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
              f"--user-data-dir={profile}", f"--window-size={width},{height}"):
        o.add_argument(a)
    d = webdriver.Chrome(service=Service(os.environ.get("KAVRO_CHROMEDRIVER", "/usr/bin/chromedriver")), options=o)
    d.set_page_load_timeout(60)
    try:
        yield d
    finally:
        d.quit()
        shutil.rmtree(profile, ignore_errors=True)


def without_run_lines(text: str) -> str:
    """Output text without the lines that name when and where a run was made
    (the date and time line, the folder of the files): what two runs of one
    deck may differ in."""
    return "\n".join(l for l in text.split("\n")
                     if not ("Date:  " in l and "Time:  " in l) and not l.startswith("Path to file locations:"))
