"""The HTTP server under the application: uvicorn, with what a local tool
needs against clients that open connections and send nothing (or slowly):
a time limit on a request's headers and on its body, and a cap on open
connections that sheds the idle ones first; and an orderly end on SIGINT or
SIGTERM (the application's work stopped first, then the server)."""
from __future__ import annotations

import asyncio
import resource
import socket

import uvicorn
from uvicorn.protocols.http.h11_impl import H11Protocol

# Phases of a connection: waiting for a request's headers (just opened, or
# idle after an answer), reading its body, or handling it (no limit here:
# the analysis has its own).
_HEADERS, _BODY, _HANDLING = "headers", "body", "handling"


def connection_cap(configured: int | None) -> int:
    """Open connections allowed: CONFIGURED, else 256 or a quarter of the
    descriptor limit when that is lower (the rest stay free for the
    analyses' processes, pipes and files)."""
    if configured:
        return max(1, configured)
    soft, _ = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft == resource.RLIM_INFINITY:
        return 256
    return max(8, min(256, soft // 4))


def accept_batch() -> int:
    """Connections accepted in one go (asyncio accepts up to its listen
    backlog at a time before any of them is seen): small enough that a
    burst of connections cannot run the process out of descriptors before
    the cap closes the idle ones."""
    soft, _ = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft == resource.RLIM_INFINITY:
        return 128
    return max(16, min(128, soft // 8))


def protocol_class(header_timeout: float, body_timeout: float, cap: int):
    """An H11Protocol that closes a connection whose headers or body do not
    arrive in time, and at most CAP connections open."""

    class Protocol(H11Protocol):
        def connection_made(self, transport):
            super().connection_made(transport)
            self._phase = None
            self._timer = None
            self._since = self.loop.time()
            self._watch()
            if len(self.connections) > cap:
                self._shed()

        def _current(self) -> str:
            c = self.cycle
            if c is None or c.response_complete:
                return _HEADERS
            return _BODY if c.more_body else _HANDLING

        def _watch(self) -> None:
            phase = self._current()
            if phase == self._phase:
                return
            self._phase = phase
            self._since = self.loop.time()
            if self._timer is not None:
                self._timer.cancel()
                self._timer = None
            limit = {_HEADERS: header_timeout, _BODY: body_timeout}.get(phase)
            if limit is not None:
                self._timer = self.loop.call_later(limit, self._expired, phase)

        def _expired(self, phase: str) -> None:
            self._timer = None
            if self._current() == phase and not self.transport.is_closing():
                self.transport.close()

        def _shed(self) -> None:
            """Closes the connection that has waited longest for a request's
            headers (this one if no other waits): a client that opens many
            connections and sends nothing cannot keep others out."""
            idle = [c for c in self.connections if isinstance(c, Protocol) and c._current() == _HEADERS
                    and not c.transport.is_closing()]
            victim = min(idle, key=lambda c: c._since) if idle else self
            victim.transport.abort()

        def data_received(self, data):
            super().data_received(data)
            self._watch()

        def on_response_complete(self):
            super().on_response_complete()
            self._watch()

        def connection_lost(self, exc):
            if self._timer is not None:
                self._timer.cancel()
                self._timer = None
            super().connection_lost(exc)

        def shutdown(self):
            if self._current() == _BODY:  # a body still on its way will not be answered
                self.transport.close()
            else:
                super().shutdown()

    return Protocol


class Server(uvicorn.Server):
    """uvicorn's server that, on the first SIGINT or SIGTERM, calls
    ``on_stop`` (the application ends its work: waiting and running requests
    answered 503) before it stops accepting and waits for the answers, at
    most ``grace`` seconds."""

    def __init__(self, config, on_stop, grace: float = 5.0):
        super().__init__(config)
        self.on_stop = on_stop
        self.grace = grace

    def handle_exit(self, sig, frame):
        first = not self.should_exit
        super().handle_exit(sig, frame)
        if first:
            try:
                self.on_stop()
            finally:
                try:
                    asyncio.get_running_loop().call_later(self.grace, self._force)
                except RuntimeError:
                    pass

    def _force(self):
        self.force_exit = True


def listening_socket(host: str, port: int) -> socket.socket:
    """A socket bound to HOST:PORT and listening (port 0: one the system
    chooses; read it with getsockname)."""
    family = socket.AF_INET6 if ":" in host else socket.AF_INET
    s = socket.socket(family, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    try:
        s.bind((host, port))
        s.listen(1024)
    except OSError:
        s.close()
        raise
    s.set_inheritable(False)
    return s
