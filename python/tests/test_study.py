"""Studies: run_many on the local pool, on a Dask cluster and through a
command that takes several decks give the results of sequential runs; a
failing deck is recorded without stopping the others; Ctrl-C ends them."""
from __future__ import annotations

import os
import signal
import subprocess
import sys
import textwrap
import time
from pathlib import Path

import numpy as np
import pandas as pd
import pytest

import kavro
from conftest import ROOT, pile_deck
from serve_support import read_line, without_run_lines

BAD = "KAVROP7\nTITLE\nbroken deck\n\n\n\n\nNO SUCH SECTION\nEND\n"


class TextDeck:
    """Stands for a deck object: anything with a text() method."""

    def __init__(self, text):
        self._text = text

    def text(self):
        return self._text


@pytest.fixture(scope="module")
def study():
    """(decks, expected summary from sequential kavro.run calls)."""
    decks = []
    for k, (length, diameter) in enumerate([(40, 18), (50, 24), (60, 30), (45, 20), (55, 36), (50, 16)]):
        d = pile_deck(length, diameter, 8000.0 + 1000 * k)
        decks.append(({"length": length, "diameter": diameter}, TextDeck(d) if k % 2 else d))
    decks.insert(3, ({"length": -1, "diameter": -1}, BAD))
    seq = []
    for p, d in decks:
        r = kavro.run(d if isinstance(d, str) else d.text(), name="seq")
        r.params = p
        seq.append(r)
    return decks, seq


def _same(results, seq, kept=True):
    a = kavro.summarize(results).drop(columns=["name"])
    b = kavro.summarize(seq).drop(columns=["name"])
    if not kept:  # the report's facts (axial thrust, ...) need the kept report
        assert a["axial_thrust"].isna().all()
        a, b = a.drop(columns=["axial_thrust"]), b.drop(columns=["axial_thrust"])
    pd.testing.assert_frame_equal(a, b)
    for r, s in zip(results, seq):
        assert (r.status, r.status_text) == (s.status, s.status_text)
        for c, d in zip(r.cases, s.cases):
            np.testing.assert_array_equal(c.values, d.values)


def test_local_pool_gives_the_sequential_results(study, tmp_path):
    decks, seq = study
    results = kavro.run_many(decks, workers=2, chunksize=2)
    _same(results, seq, kept=False)
    bad = results[3]
    assert (bad.status, bad.ok, bad.params) == (199, False, {"length": -1, "diameter": -1})
    assert bad.errors[0].code == "INP00099" and "NO SUCH SECTION" in bad.errors[0].text
    assert all(r.paths["plot"] is None for r in results)  # private folders removed
    # a deck that cannot be read fails alone
    mixed = kavro.run_many([decks[0][1], tmp_path / "missing.inp", decks[2][1]], workers=1)
    assert [r.ok for r in mixed] == [True, False, True] and "missing.inp" in mixed[1].status_text
    # kept files: one folder per run; params given as a list
    texts = [d if isinstance(d, str) else d.text() for _, d in decks]
    kept = kavro.run_many(texts, workers=2, out=tmp_path, params=[p for p, _ in decks])
    _same(kept, seq)
    assert sorted(os.listdir(tmp_path)) == [f"run{k:05d}" for k in range(1, len(decks) + 1)]
    assert os.path.exists(kept[0].paths["plot"]) and kept[0].paths["plot"].startswith(str(tmp_path / "run00001"))


def test_summary_of_a_study(study):
    decks, seq = study
    s = kavro.summarize(seq)
    # the columns of Result.summary, under the same names
    assert list(s.columns) == ["run", "name", "length", "diameter", "status", "ok", *kavro.SUMMARY_COLUMNS]
    assert list(seq[0].summary.columns) == kavro.SUMMARY_COLUMNS
    good = s[s.ok]
    assert len(good) == 2 * (len(decks) - 1) and good["case"].tolist() == [1, 2] * (len(decks) - 1)
    failed = s[~s.ok]
    assert len(failed) == 1 and failed["status"].iloc[0] == 199 and np.isnan(failed["head_deflection"].iloc[0])
    # a stiffer pile deflects less under the same kind of load
    free = good[good.case == 1].set_index("diameter")
    assert free.loc[36, "head_deflection"] < free.loc[18, "head_deflection"]


def test_deck_params_reach_the_study_table():
    """A Deck's own params are study parameters (under those of a pair)."""
    from kavro import deck as kd

    decks = []
    for dia in (18.0, 30.0):
        d = kd.parse(pile_deck(50, dia))
        d.params["diameter"] = dia
        decks.append(d)
    results = kavro.run_many([*decks, ({"diameter": 99.0, "tag": "pair"}, decks[0])], workers=1)
    assert [r.params for r in results] == [{"diameter": 18.0}, {"diameter": 30.0}, {"diameter": 99.0, "tag": "pair"}]
    s = kavro.summarize(results)
    assert list(s.columns[:6]) == ["run", "name", "diameter", "tag", "status", "ok"]
    assert s["diameter"].tolist() == [18.0, 18.0, 30.0, 30.0, 99.0, 99.0] and s["tag"].tolist()[-1] == "pair"
    # depths in the units the report prints: ft along a 50 ft pile; in on request
    assert s["depth_max_moment"].between(0, 50).all() and s["depth_max_moment"].max() > 0
    c = kavro.summarize(results, units="computation")
    np.testing.assert_allclose(c["depth_max_moment"], s["depth_max_moment"] * 12.0)
    pd.testing.assert_frame_equal(c.drop(columns=["depth_max_moment", "depth_max_shear"]),
                                  s.drop(columns=["depth_max_moment", "depth_max_shear"]))


def test_dask_cluster_gives_the_sequential_results(study, monkeypatch):
    distributed = pytest.importorskip("distributed")
    decks, seq = study
    # the cluster's worker processes import kavro from this checkout
    monkeypatch.setenv("PYTHONPATH", str(ROOT / "python") + os.pathsep + os.environ.get("PYTHONPATH", ""))
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None,
                                  silence_logs=40) as cluster, distributed.Client(cluster) as client:
        results = kavro.run_many(decks, executor=client.get_executor())
    _same(results, seq, kept=False)


def test_a_command_that_runs_several_decks(study, tmp_path, kavro_bin):
    """The chunked call: a stand-in command that takes several decks (as the
    kavro command does) and prints a status line per deck."""
    fake = tmp_path / "kavro"
    fake.write_text(textwrap.dedent(f"""\
        #!/bin/sh
        if [ "$1" = "--help" ]; then echo "Usage: kavro run DECK... [--out DIR] [--jobs N]"; exit 0; fi
        shift
        for deck in "$@"; do
          case "$deck" in --jobs) break;; esac
          echo "$deck" >> {tmp_path}/calls
          {kavro_bin} run "$deck"
        done
        """))
    fake.chmod(0o755)
    decks, seq = study
    results = kavro.run_many(decks, workers=2, chunksize=4, kavro=str(fake))
    _same(results, seq)
    assert len((tmp_path / "calls").read_text().splitlines()) == len(decks)


def test_progress_and_failures_without_output(study, capsys):
    decks, _ = study
    # a command that prints nothing: every run is recorded as failed, none raises
    results = kavro.run_many([d for _, d in decks[:3]], workers=1, progress=True, kavro="/bin/false")
    assert [r.status for r in results] == [None] * 3 and not any(r.ok for r in results)
    assert all(r.status_text.startswith("failed:") for r in results)
    assert "3/3 analyses done, 3 not completed" in capsys.readouterr().err


def _marked(marker: str, wait: float = 10.0) -> list[int]:
    """Processes whose environment holds ``marker``, after waiting up to
    WAIT seconds for them to end."""
    def left():
        found = []
        for pid in os.listdir("/proc"):
            if pid.isdigit() and int(pid) != os.getpid():
                try:
                    with open(f"/proc/{pid}/environ", "rb") as f:
                        if marker.encode() in f.read():
                            found.append(int(pid))
                except OSError:
                    pass
        return found

    deadline = time.monotonic() + wait
    while left() and time.monotonic() < deadline:
        time.sleep(0.2)
    return left()


def _wait_until(found, seconds: float, what: str):
    """Polls FOUND() until it gives something true, at most SECONDS; fails
    the test naming WHAT otherwise."""
    deadline = time.monotonic() + seconds
    while True:
        got = found()
        if got:
            return got
        if time.monotonic() > deadline:
            pytest.fail(f"gave up after {seconds:g} s waiting for {what}")
        time.sleep(0.001)


def _hold(folder, stem: str) -> None:
    """Makes the engine that runs deck STEM (KAVRO_TEST_HOLD=FOLDER in its
    environment) wait, once its run has opened its files, until _release."""
    os.mkfifo(Path(folder) / f"{stem}.hold")


def _arrived(folder, stem: str = "*") -> list[int]:
    """Pids of the engines that reached the point where a run has opened its
    files, for deck STEM (any deck by default), as their .arrived files
    under FOLDER say (each written whole, then renamed into place)."""
    pids = []
    for f in Path(folder).glob(f"{stem}.arrived"):
        try:
            pids.append(int(f.read_text()))
        except (OSError, ValueError):  # (removed meanwhile)
            pass
    return pids


def _release(folder, stem: str) -> bool:
    """Lets the engine held at deck STEM go on; whether one was waiting
    (opening the named pipe for writing without blocking succeeds only
    while its reader waits in its open)."""
    import errno
    try:
        fd = os.open(Path(folder) / f"{stem}.hold", os.O_WRONLY | os.O_NONBLOCK)
    except OSError as e:
        if e.errno in (errno.ENXIO, errno.ENOENT):
            return False
        raise
    os.close(fd)
    return True


@pytest.mark.parametrize("how", ["pool", "executor"])
def test_ctrl_c_ends_the_workers(tmp_path, how):
    """SIGINT to Python alone (a notebook's interrupt) once an engine has
    started an analysis (its files opened): a clean KeyboardInterrupt, no
    engine or worker left running, no folder left."""
    marker = f"KAVRO_STUDY_TEST_{os.getpid()}_{how}"
    scratch = tmp_path / "scratch"
    scratch.mkdir()
    held = tmp_path / "hold"
    held.mkdir()
    run = ("kavro.run_many(decks, workers=2)" if how == "pool" else
           "kavro.run_many(decks, executor=cf.ThreadPoolExecutor(2), chunksize=1)")
    script = textwrap.dedent(f"""
        import sys
        import concurrent.futures as cf
        sys.path[:0] = [{str(ROOT / 'python')!r}, {str(ROOT / 'python' / 'tests')!r}]
        import kavro
        from conftest import pile_deck
        decks = [pile_deck(50 + k % 20) for k in range(30000)]  # (far more than run before the Ctrl-C)
        print("started", flush=True)
        {run}
    """)
    env = {**os.environ, marker: "1", "TMPDIR": str(scratch), "KAVRO_TEST_HOLD": str(held)}
    p = subprocess.Popen([sys.executable, "-c", script], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True)
    try:
        assert read_line(p.stdout, time.monotonic() + 60).strip() == "started"
        _wait_until(lambda: _arrived(held), 60, "a worker analysing a deck")  # (the handshake)
    except BaseException:
        p.kill()
        p.communicate()
        raise
    p.send_signal(signal.SIGINT)
    try:
        _, err = p.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        p.kill()
        pytest.fail("the study did not stop on Ctrl-C")
    assert p.returncode != 0 and "KeyboardInterrupt" in err
    assert err.count("Traceback") == 1 and "InvalidStateError" not in err, err
    assert _marked(marker) == []
    assert list(scratch.iterdir()) == []


def test_timeout_stops_the_engine_and_leaves_nothing(tmp_path, monkeypatch):
    """A time limit no analysis can meet: the engine is killed, the Result
    says so, and no process, working folder or partial file remains."""
    marker = f"KAVRO_STUDY_TIMEOUT_{os.getpid()}"
    monkeypatch.setenv(marker, "1")
    monkeypatch.setenv("TMPDIR", str(tmp_path))
    deck = pile_deck(50)
    r = kavro.run(deck, timeout=1e-6)
    assert r.status is None and not r.ok and "time limit" in r.status_text, r.status_text
    assert r.paths["report"] is None
    kept = kavro.run(deck, out=tmp_path / "kept", timeout=1e-6)
    assert kept.status is None and sorted(os.listdir(tmp_path / "kept")) == ["deck.inp"]  # no partial files
    many = kavro.run_many([deck, deck, deck], workers=2, timeout=1e-6)
    assert [m.status for m in many] == [None] * 3 and all("time limit" in m.status_text for m in many)
    again = kavro.run_many([deck, deck], workers=1, timeout=60)  # the limit that can be met
    assert [m.status for m in again] == [0, 0]
    assert _marked(marker) == []
    assert sorted(os.listdir(tmp_path)) == ["kept"]


STUCK_WORKER = """#!/usr/bin/env python3
# Speaks the kavro worker protocol; a deck whose text holds STUCK gets its
# input and partial outputs written, then the worker holds it for ever,
# deaf to every signal it may ignore (an engine that cannot be stopped);
# any other deck is answered "F done TITLE".  Its folder goes at its end.
import os, shutil, signal, sys, tempfile, time
if sys.argv[1:] == ["--help"]:
    print("Usage: kavro run DECK...; kavro worker"); sys.exit(0)
folder = tempfile.mkdtemp(prefix="kavro-")
def bye(*_):
    shutil.rmtree(folder, ignore_errors=True); os._exit(0)
signal.signal(signal.SIGTERM, bye)
inp, out = sys.stdin.buffer, sys.stdout.buffer
out.write(b"kavro worker 2 " + folder.encode() + b"\\n"); out.flush()
while True:
    line = inp.readline()
    if not line:
        bye()
    f = line.rstrip(b"\\n").split(b"\\t")
    deck = inp.read(int(f[7]))
    with open(f[3], "wb") as d:
        d.write(deck)
    if b"STUCK" in deck:
        signal.pthread_sigmask(signal.SIG_BLOCK, set(signal.Signals) - {signal.SIGKILL, signal.SIGSTOP})
        for name in f[4:7]:
            with open(name, "wb") as part:
                part.write(b"partial")
        while True:
            time.sleep(3600)
    out.write(b"F done " + deck.split(b"\\n")[0] + b"\\n"); out.flush()
"""


@pytest.mark.parametrize("how", ["pool", "executor"])
def test_a_worker_that_cannot_stop_its_analysis_is_killed_after_the_limit(tmp_path, monkeypatch, how):
    """A worker that cannot stop an analysis at its time limit itself is
    killed a little after it: the deck is recorded as over time with no
    partial file, the decks behind it go to a new worker, and neither
    process nor folder remains."""
    import concurrent.futures as cf

    marker = f"KAVRO_STUDY_STUCK_{os.getpid()}_{how}"
    monkeypatch.setenv(marker, "1")
    monkeypatch.setenv("TMPDIR", str(tmp_path / "scratch"))
    (tmp_path / "scratch").mkdir()
    fake = tmp_path / "kavro"
    fake.write_text(STUCK_WORKER)
    fake.chmod(0o755)
    decks = [f"KAVROP7 deck{k}{' STUCK' if k == 1 else ''}\nTITLE\n" for k in range(4)]

    def study():
        if how == "pool":
            return kavro.run_many(decks, workers=1, timeout=0.5, out=tmp_path / "out", kavro=str(fake))
        with cf.ThreadPoolExecutor(1) as ex:
            return kavro.run_many(decks, executor=ex, chunksize=4, timeout=0.5, out=tmp_path / "out",
                                  kavro=str(fake))

    with cf.ThreadPoolExecutor(1) as waiter:
        fut = waiter.submit(study)
        try:
            results = fut.result(timeout=30)  # (0.5 s and the grace of a few seconds)
        except cf.TimeoutError:
            for pid in _marked(marker, wait=0):
                os.kill(pid, signal.SIGKILL)  # (so that the study's thread ends)
            pytest.fail("the stuck worker was not killed")
    texts = [r.status_text for r in results]
    assert texts[1] == "failed: " + kavro.runner._OVERDUE, texts
    assert [texts[k] for k in (0, 2, 3)] == [f"failed: done KAVROP7 deck{k}" for k in (0, 2, 3)], texts
    name = results[1].name
    assert sorted(os.listdir(tmp_path / "out" / name)) == [name + ".inp"]  # no partial files
    if how == "pool":
        assert _marked(marker) == []
        assert list((tmp_path / "scratch").iterdir()) == []
    else:  # (the executor's thread kept its new worker for its next tasks: ended here)
        for w in [w for w in kavro.runner._ALL_WORKERS if w.kavro == str(fake)]:
            w.close()
        assert _marked(marker) == []
        assert list((tmp_path / "scratch").iterdir()) == []


def test_a_worker_whose_caller_ends_stops_its_analysis(tmp_path, kavro_bin):
    """The caller gone (its end of the request pipe closed) while the worker
    analyses a deck, with decks waiting behind it: the worker stops at once
    rather than at the end of its decks, and removes its folder and the
    deck's partial files.  The analysis is held inside the engine (its files
    opened) until the worker has ended, and never released."""
    heavy = (ROOT / "bench" / "decks" / "pipe_soft_clay_10_cases_print_all.inp").read_bytes()
    work, held = tmp_path / "work", tmp_path / "hold"
    work.mkdir()
    held.mkdir()
    _hold(held, "d0")
    answers = work / "answers"
    with open(answers, "wb") as out:
        p = subprocess.Popen([kavro_bin, "worker"], stdin=subprocess.PIPE, stdout=out,
                             env={**os.environ, "TMPDIR": str(work), "KAVRO_TEST_HOLD": str(held)})
    n = 40
    try:
        for k in range(n):
            stem = work / f"d{k}"
            p.stdin.write(f"RUN\t0\tr\t{stem}.inp\t{stem}.report\t{stem}.plot\t{stem}.messages\t{len(heavy)}\n"
                          .encode() + heavy)
        p.stdin.flush()
        _wait_until(lambda: _arrived(held, "d0"), 30, "the engine to open the first deck's files")
        p.stdin.close()
        assert p.wait(timeout=30) == 0
    finally:
        if p.poll() is None:
            p.kill()
            p.wait()
            _release(held, "d0")
    text = answers.read_bytes()
    folder = text.split(b"\n", 1)[0].split(b" ", 3)[3].decode()
    assert text.count(b"\nS ") == 0 and not os.path.exists(folder), text[:300]
    assert sorted(x.name for x in work.iterdir()) == ["answers", "d0.inp"]
    assert _arrived(held) == _arrived(held, "d0")  # (no deck after it started)


@pytest.mark.parametrize("how", ["pool", "executor"])
def test_a_timed_out_deck_whose_files_are_kept_leaves_only_its_input(tmp_path, monkeypatch, how):
    """run_many(..., out=DIR, timeout=...): a deck over its time limit keeps
    its input and none of its three outputs; the deck after it runs
    normally and keeps all four.  The first deck is held in the engine once
    its run has opened its output files (all three at once, unnamed until
    they are whole), so that it cannot end within the limit; on the local
    pool and on an executor."""
    import concurrent.futures as cf
    heavy = (ROOT / "bench" / "decks" / "pipe_soft_clay_10_cases_print_all.inp").read_text()
    out, held = tmp_path / "out", tmp_path / "hold"
    held.mkdir()
    monkeypatch.setenv("KAVRO_TEST_HOLD", str(held))  # (before the worker starts: it inherits it)
    _hold(held, "run00001")

    def study():
        if how == "pool":
            return kavro.run_many([heavy, heavy], workers=1, out=out, timeout=0.5)
        with cf.ThreadPoolExecutor(1) as ex:
            return kavro.run_many([heavy, heavy], executor=ex, chunksize=2, out=out, timeout=0.5)

    try:
        with cf.ThreadPoolExecutor(1) as waiter:
            results = waiter.submit(study).result(timeout=60)
    finally:
        released = _release(held, "run00001")
    assert not released  # (the held engine was stopped at the limit)
    assert _arrived(held, "run00001") and _arrived(held, "run00002")
    assert [r.ok for r in results] == [False, True]
    assert "time limit" in results[0].status_text
    assert sorted(os.listdir(out / "run00001")) == ["run00001.inp"]
    assert sorted(os.listdir(out / "run00002")) == [f"run00002{x}" for x in (".inp", ".messages", ".plot", ".report")]


def test_an_engine_that_crashes_costs_only_its_deck(monkeypatch, tmp_path):
    """A worker killed by SIGSEGV in the middle of a study (while its engine
    is held in the second deck's analysis, its files opened): that deck is
    recorded as failed,
    a new worker goes on with the next ones, and the crashed worker's folder
    is gone."""
    import threading

    import psutil

    marker = f"KAVRO_STUDY_CRASH_{os.getpid()}"
    monkeypatch.setenv(marker, "1")
    scratch, held = tmp_path / "scratch", tmp_path / "hold"
    scratch.mkdir()
    held.mkdir()
    monkeypatch.setenv("TMPDIR", str(scratch))
    monkeypatch.setenv("KAVRO_TEST_HOLD", str(held))  # (before the worker starts: it inherits it)
    _hold(held, "d2")  # the worker's second deck is held in its engine
    heavy = (ROOT / "bench" / "decks" / "pipe_soft_clay_10_cases_print_all.inp").read_text()
    decks = [heavy] * 6
    killed, why = [], []
    # (workers other tests left alive, a server's for one, are not this study's)
    others = {p.pid for p in psutil.Process().children()}

    def killer():
        try:
            _wait_until(lambda: _arrived(held, "d2"), 60, "an analysis in progress")
            # (the next worker numbers its decks from d1 again: not held)
            os.unlink(held / "d2.hold")
            worker = _wait_until(lambda: [w for w in psutil.Process().children()
                                          if w.pid not in others and "worker" in w.cmdline()], 10, "the worker")
            worker[0].send_signal(signal.SIGSEGV)
            killed.append(worker[0].pid)
        except BaseException as e:  # (reported by the test's thread)
            why.append(e)

    th = threading.Thread(target=killer)
    th.start()
    results = kavro.run_many(decks, workers=1)
    th.join(70)
    assert killed, why
    failed = [r for r in results if not r.ok]
    assert len(failed) == 1 and sum(r.ok for r in results) == len(decks) - 1
    # (SIGSEGV, or the abort or exit of a sanitizer build that catches it)
    assert failed[0].status_text.startswith("failed: the engine stopped abnormally ("), failed[0].status_text
    assert results[1] is failed[0]  # the deck that was held
    assert _marked(marker) == []
    assert list(scratch.iterdir()) == []


def test_worker_outputs_equal_those_of_a_fresh_run(tmp_path, kavro_bin):
    """Every example through one worker (one engine, deck after deck), files
    kept; then each deck alone through the command in the same folder: the
    files are equal but for the time of the run."""
    decks = sorted((ROOT / "examples").glob("*.inp"))
    results = kavro.run_many(decks, workers=1, out=tmp_path)
    assert all(r.ok for r in results)

    def timeless(path):
        return without_run_lines(path.read_text(encoding="latin-1"))

    for d in decks:
        folder = tmp_path / d.stem
        kept = {ext: timeless(folder / (d.stem + ext)) for ext in (".report", ".plot", ".messages")}
        subprocess.run([kavro_bin, "run", str(folder / (d.stem + ".inp"))], check=False, capture_output=True)
        for ext, lines in kept.items():
            assert timeless(folder / (d.stem + ext)) == lines, f"{d.stem}{ext}"


def test_a_long_deck_name(tmp_path):
    """A deck whose name is 204 characters long runs in a study as it runs
    with kavro.run (the study's own files take short names)."""
    import tempfile
    short = tempfile.mkdtemp(prefix="k", dir="/tmp")
    try:
        path = os.path.join(short, "p" * 204 + ".inp")
        with open(path, "w") as f:
            f.write(pile_deck(50))
        alone = kavro.run(path)
        many = kavro.run_many([path, path], workers=2)
        assert alone.status == 0 and [m.status for m in many] == [0, 0], [m.status_text for m in many]
        assert many[0].name == "p" * 204
        np.testing.assert_array_equal(many[0].cases[0].values, alone.cases[0].values)
    finally:
        import shutil
        shutil.rmtree(short, ignore_errors=True)


@pytest.mark.parametrize("tmpdir_env, free, want", [
    (None, 8 << 30, "/dev/shm"),   # memory-backed scratch when nothing says otherwise
    ("/somewhere", 8 << 30, None),  # TMPDIR chosen by the user wins
    (None, 64 << 20, None),         # a small /dev/shm (a container's) is left alone
])
def test_scratch_folder_of_runs_not_kept(monkeypatch, tmpdir_env, free, want):
    from kavro import runner
    if not (os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK)):
        pytest.skip("no writable /dev/shm")
    if tmpdir_env is None:
        monkeypatch.delenv("TMPDIR", raising=False)
    else:
        monkeypatch.setenv("TMPDIR", tmpdir_env)
    monkeypatch.setattr(runner.os, "statvfs", lambda p: type("S", (), {"f_bavail": free // 4096, "f_frsize": 4096})())
    assert runner._scratch_root() == want


def test_study_results_keep_the_numbers_until_a_table_is_read(study, monkeypatch):
    """A study's Result holds the worker's compact numbers (small to pickle,
    as Dask hands them back) and builds its tables when first read: the
    same tables in either unit basis, before or after a pickle round trip;
    numbers that cannot be read (files already removed) make it a failed
    run when first read, never an exception."""
    import pickle

    from kavro import plotfile

    decks, seq = study
    fresh = kavro.run_many([decks[0], decks[1]], workers=1)
    whole = pickle.loads(pickle.dumps(fresh[1]))
    assert isinstance(whole.__dict__.get("_plot_src"), plotfile.PlotNumbers)  # the numbers travel, not tables
    for got, want in [(fresh[0], seq[0]), (whole, seq[1]), (kavro.run_many([decks[1]], workers=1)[0].in_units(
            "computation"), seq[1].in_units("computation"))]:
        assert got.units == want.units and len(got.cases) == len(want.cases)
        for c, d in zip(got.cases, want.cases):
            np.testing.assert_array_equal(c.values, d.values)
        pd.testing.assert_frame_equal(got.summary.drop(columns=["axial_thrust"]),
                                      want.summary.drop(columns=["axial_thrust"]))
    # a blob that does not read as the engine writes it, its plot file gone
    damaged = kavro.run_many([decks[0]], workers=1)[0]
    src = damaged._plot_src
    damaged._plot_src = plotfile.PlotNumbers(src.blob[:16] + b"\xff" * (len(src.blob) - 16), src.path)
    assert damaged.ok  # not read yet
    assert damaged.cases == [] and not damaged.ok
    assert damaged.status is None and damaged.status_text.startswith("failed: ") and damaged.errors


FAKE_WORKER = """#!/usr/bin/env python3
# Speaks the kavro worker protocol: answers every deck with "F done TITLE";
# ends without an answer on a deck whose text holds DIE, and with the answer
# "X halted" (the analysis stopped, the worker ends) on one that holds HALT.
import os, sys, tempfile
if sys.argv[1:] == ["--help"]:
    print("Usage: kavro run DECK...; kavro worker"); sys.exit(0)
inp, out = sys.stdin.buffer, sys.stdout.buffer
out.write(b"kavro worker 2 " + tempfile.mkdtemp().encode() + b"\\n"); out.flush()
while True:
    line = inp.readline()
    if not line:
        break
    deck = inp.read(int(line.rstrip(b"\\n").split(b"\\t")[7]))
    if b"DIE" in deck:
        os._exit(1)
    if b"HALT" in deck:
        out.write(b"X halted\\n"); out.flush(); os._exit(0)
    out.write(b"F done " + deck.split(b"\\n")[0] + b"\\n"); out.flush()
"""


def test_a_worker_that_ends_costs_the_deck_it_held_on_an_executor(tmp_path):
    """Executor tasks send the next deck while the worker analyses one: a
    worker that ends costs only the deck it held; the deck already sent
    behind it goes to a new worker, and every deck is answered once, in
    its place."""
    import concurrent.futures as cf

    fake = tmp_path / "kavro"
    fake.write_text(FAKE_WORKER)
    fake.chmod(0o755)
    how = {2: " DIE", 5: " DIE", 6: " DIE", 8: " HALT", 9: " HALT"}
    decks = [f"KAVROP7 deck{k}{how.get(k, '')}\nTITLE\n" for k in range(11)]
    with cf.ThreadPoolExecutor(1) as ex:
        results = kavro.run_many(decks, executor=ex, chunksize=11, kavro=str(fake))
    for k, r in enumerate(results):
        assert r.index == k and not r.ok
        if "DIE" in decks[k]:
            assert r.status_text == "failed: the kavro worker ended (exit status 1)", (k, r.status_text)
        elif "HALT" in decks[k]:
            assert r.status_text == "failed: halted", (k, r.status_text)
        else:
            assert r.status_text == f"failed: done KAVROP7 deck{k}", (k, r.status_text)


def test_a_worker_set_kept_between_studies_and_closed_from_another_thread(tmp_path, monkeypatch):
    """run_many(..., pool=W) hands its workers back for the next call (one
    process for several studies); W.close() from another thread while an
    analysis is held in the engine stops the call at once (WorkersClosed),
    and no process and no folder remain."""
    import concurrent.futures as cf

    from kavro.runner import Workers, WorkersClosed

    marker = f"KAVRO_STUDY_POOL_{os.getpid()}"
    monkeypatch.setenv(marker, "1")
    monkeypatch.setenv("TMPDIR", str(tmp_path / "scratch"))
    (tmp_path / "scratch").mkdir()
    held = tmp_path / "hold"
    held.mkdir()
    monkeypatch.setenv("KAVRO_TEST_HOLD", str(held))  # (before the worker starts: it inherits it)
    heavy = (ROOT / "bench" / "decks" / "pipe_soft_clay_10_cases_print_all.inp").read_text()
    pool = Workers(1)
    first = kavro.run_many([pile_deck(40), pile_deck(50)], pool=pool)
    pids = pool.pids()
    second = kavro.run_many([pile_deck(60)], pool=pool)
    assert all(r.ok for r in first + second) and pool.pids() == pids and len(pids) == 1
    out = tmp_path / "out"
    for f in held.glob("run00002.arrived"):  # (none from the calls above, whose decks are d1, d2, ...)
        f.unlink()
    _hold(held, "run00002")  # the second deck is held in the engine
    with cf.ThreadPoolExecutor(1) as ex:
        fut = ex.submit(kavro.run_many, [heavy, heavy, heavy], pool=pool, out=out)
        try:
            _wait_until(lambda: _arrived(held, "run00002"), 30, "the engine to open the second deck's files")
            pool.close()
            with pytest.raises(WorkersClosed):
                fut.result(timeout=30)
        finally:
            released = _release(held, "run00002")
    assert not released  # (the held engine was stopped by the close)
    assert not _arrived(held, "run00003")
    assert pool.pids() == [] and _marked(marker) == []
    assert list((tmp_path / "scratch").iterdir()) == []
    assert sorted(os.listdir(out / "run00002")) == ["run00002.inp"]  # (its partial files removed)
    with pytest.raises(WorkersClosed):
        kavro.run_many([pile_deck(40)], pool=pool)
