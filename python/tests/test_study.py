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

import numpy as np
import pandas as pd
import pytest

import kavro
from conftest import ROOT, pile_deck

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


def _same(results, seq):
    a = kavro.summarize(results).drop(columns=["name"])
    b = kavro.summarize(seq).drop(columns=["name"])
    pd.testing.assert_frame_equal(a, b)
    for r, s in zip(results, seq):
        assert (r.status, r.status_text) == (s.status, s.status_text)
        for c, d in zip(r.cases, s.cases):
            np.testing.assert_array_equal(c.values, d.values)


def test_local_pool_gives_the_sequential_results(study, tmp_path):
    decks, seq = study
    results = kavro.run_many(decks, workers=2, chunksize=2)
    _same(results, seq)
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
    _same(results, seq)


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


def test_ctrl_c_ends_the_workers(tmp_path):
    marker = f"KAVRO_STUDY_TEST_{os.getpid()}"
    script = textwrap.dedent(f"""
        import sys
        sys.path[:0] = [{str(ROOT / 'python')!r}, {str(ROOT / 'python' / 'tests')!r}]
        import kavro
        from conftest import pile_deck
        print("started", flush=True)
        kavro.run_many([pile_deck(50 + k % 20) for k in range(3000)], workers=2, chunksize=1)
    """)
    env = {**os.environ, marker: "1"}
    p = subprocess.Popen([sys.executable, "-c", script], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         text=True)
    assert p.stdout.readline().strip() == "started"
    time.sleep(2.0)
    p.send_signal(signal.SIGINT)
    try:
        _, err = p.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        p.kill()
        pytest.fail("the study did not stop on Ctrl-C")
    assert p.returncode != 0 and "KeyboardInterrupt" in err

    def left():
        found = []
        for pid in os.listdir("/proc"):
            if pid.isdigit():
                try:
                    with open(f"/proc/{pid}/environ", "rb") as f:
                        if marker.encode() in f.read():
                            found.append(pid)
                except OSError:
                    pass
        return found

    deadline = time.monotonic() + 10
    while left() and time.monotonic() < deadline:
        time.sleep(0.2)
    assert left() == []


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
