"""Helpers of the front-end tests: the README's deck, a free loopback port
and a live ``python3 -m kavro serve`` process."""
from __future__ import annotations

import json
import os
import re
import socket
import subprocess
import sys
import time
import urllib.request
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def readme_deck() -> str:
    text = (ROOT / "README.md").read_text(encoding="utf-8")
    m = re.search(r"```deck\n(.*?)```", text, re.S)
    assert m, "the README has no ```deck block"
    return m.group(1)


def free_port() -> int:
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def post(url: str, body, timeout=120):
    data = body if isinstance(body, bytes) else json.dumps(body).encode()
    req = urllib.request.Request(url, data=data, headers={"Content-Type": "application/json"}, method="POST")
    try:
        with urllib.request.urlopen(req, timeout=timeout) as r:
            return r.status, json.loads(r.read())
    except urllib.error.HTTPError as e:
        return e.code, json.loads(e.read() or b"{}")


class LiveServer:
    """``python3 -m kavro serve`` on a free loopback port, default host."""

    def __init__(self, kavro_bin: str, *extra: str):
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        env = dict(os.environ, KAVRO_BIN=kavro_bin, PYTHONPATH=str(ROOT / "python"))
        self.proc = subprocess.Popen([sys.executable, "-m", "kavro", "serve", "--port", str(self.port), *extra],
                                     env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            try:
                with urllib.request.urlopen(self.url + "/api/health", timeout=2) as r:
                    if r.status == 200:
                        return
            except OSError:
                if self.proc.poll() is not None:
                    raise RuntimeError(f"the server stopped: {self.proc.stderr.read()}")
                time.sleep(0.2)
        self.stop()
        raise RuntimeError("the server did not answer within 30 s")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
