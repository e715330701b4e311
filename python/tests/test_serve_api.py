"""The front end's HTTP API (python3 -m kavro serve): checks, runs, the deck
forms' round trip, studies, hostile requests and concurrent users."""
from __future__ import annotations

import concurrent.futures as cf
import http.client
import json
import os
import signal
import socket
import subprocess
import sys
import time
import urllib.request

import pytest

fastapi = pytest.importorskip("fastapi", reason="python3-fastapi is not installed")
from fastapi.testclient import TestClient  # noqa: E402

import kavro  # noqa: E402
from kavro.serve import ServerConfig, create_app  # noqa: E402
from serve_support import ROOT, LiveServer, post, readme_deck  # noqa: E402

DECK = readme_deck()


def with_line(text: str, number: int, new: str) -> str:
    lines = text.split("\n")
    lines[number - 1] = new
    return "\n".join(lines)


def line_no(text: str, startswith: str) -> int:
    return next(i for i, l in enumerate(text.split("\n"), 1) if l.startswith(startswith))


@pytest.fixture()
def server(kavro_bin, tmp_path):
    work = tmp_path / "work"
    cfg = ServerConfig(kavro=kavro_bin, workdir=str(work), timeout=60)
    with TestClient(create_app(cfg)) as c:
        c.workdir = work
        c.cfg = cfg
        yield c


@pytest.fixture(scope="module")
def expected(kavro_bin, tmp_path_factory):
    """The README deck run by the kavro command through kavro.run."""
    return kavro.run(DECK, out=tmp_path_factory.mktemp("direct"), kavro=kavro_bin)


def test_run_gives_the_numbers_of_the_command(server, expected):
    r = server.post("/api/run", json={"deck": DECK})
    assert r.status_code == 200
    js = r.json()
    assert js["status"] == 0 and js["status_text"] == "completed normally" and js["ok"]
    # the names and the units of kavro.Result (the report's: depths in ft, deflection in in, moment in-lb)
    assert js["unit_labels"] == expected.unit_labels and js["unit_labels"]["depth"] == "ft"
    assert js["column_units"]["head_shear"] == "lb" and js["column_units"]["depth_max_moment"] == "ft"
    row = js["summary"][0]
    assert list(row) == [*kavro.SUMMARY_COLUMNS, "name"] and row["name"] is None
    want = expected.summary.iloc[0]
    assert row["case"] == 1 and row["head_shear"] == 10000.0
    for k in kavro.SUMMARY_COLUMNS[1:]:
        assert row[k] == pytest.approx(want[k], rel=1e-12), k
    assert row["head_deflection"] == pytest.approx(0.194, abs=5e-4)  # the README's figures
    assert row["max_moment"] == pytest.approx(674219, abs=1)
    assert row["depth_max_moment"] == pytest.approx(10.4)  # ft
    case = js["cases"][0]
    assert case["label"] == "Load case 1" and case["name"] is None
    assert case["head"] == pytest.approx(expected.case(1).head._asdict(), rel=1e-12)
    prof = case["profile"]
    assert set(prof) == {"depth", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness"}
    for k in prof:
        assert prof[k] == pytest.approx(expected.case(1).profile[k].tolist(), rel=1e-12), k
    assert prof["depth"][0] == 0.0 and prof["depth"][-1] == pytest.approx(40.0)  # the pile's 40 ft
    assert case["moment_capacity"] == []  # an elastic pile
    assert js["ground_depth"] == pytest.approx(expected.ground_depth) and js["ground_depth"] is not None
    assert [(L["layer"], L["top"], L["bottom"]) for L in js["soil_layers"]] == [(1, 0.0, 45.0)]
    assert js["pile_sections"] == {"section": [1.0], "top": [0.0], "bottom": [40.0]}
    assert js["lrfd"] is None and js["pushover"] is None
    # the report differs only in the folder and the time of the run; it names
    # the deck after its title, never a file or folder of the server
    assert len(js["report"].splitlines()) == len(expected.report_text.splitlines())
    assert "Steel pipe pile in soft clay" in js["report"] and str(server.workdir) not in js["report"]
    files = [l for l in js["report"].splitlines() if l.startswith(("Path to file", "Name of "))]
    assert files[:3] == ["Path to file locations:        ",
                         "Name of input data file:       Steel_pipe_pile_in_soft_clay.inp",
                         "Name of output report file:    Steel_pipe_pile_in_soft_clay.report"]
    assert js["deck_name"] == "Steel_pipe_pile_in_soft_clay.inp" and "deck.inp" not in js["report"]
    assert js["geometry"]["layers"] == [{"top": 0.0, "bottom": 45.0, "model": "SoftClay"}]
    assert js["geometry"]["sections"][0]["bottom"] == 40.0 and js["geometry"]["depth_unit"] == "ft"
    assert list(server.workdir.iterdir()) == []  # the run's folder is removed


@pytest.mark.parametrize("start,new", [
    ("29000000.0", "29000x00.0             / modulus, psi"),   # a value that is not a number
    ("1 0.0 45.0", "1 0.0 -45.0"),                             # a layer upside down
    ("1 1 10000.0", "1 9 10000.0 0.0 0.0 1"),                  # an unknown head condition
    ("SOIL LAYERS", "SOIL LAYRES"),                            # a misspelt keyword, quoted by the message
])
def test_check_names_the_faulty_line(server, start, new):
    n = line_no(DECK, start)
    bad = with_line(DECK, n, new)
    js = server.post("/api/check", json={"deck": bad}).json()
    assert js["status"] > 100 and not js["ok"]
    assert js["errors"] and js["errors"][0]["text"]
    assert js["errors"][0]["line"] == n, js["errors"][0]["text"]
    # a run of the same deck stops on the same line and has no results
    run = server.post("/api/run", json={"deck": bad}).json()
    assert run["status"] == js["status"] and run["summary"] == []
    assert any(e["line"] == n for e in run["errors"]), run["errors"]


def test_check_of_a_good_deck(server):
    js = server.post("/api/check", json={"deck": DECK}).json()
    assert js == {**js, "status": 0, "ok": True, "errors": [], "status_text": "completed normally"}


def test_forms_round_trip_through_the_deck_classes(server, expected):
    parsed = server.post("/api/parse", json={"deck": DECK}).json()
    assert parsed["ok"]
    model = parsed["model"]
    assert model["sections"][0]["type"] == "ElasticSection" and model["sections"][0]["shape"]["type"] == "Pipe"
    assert model["soil_layers"][0]["at_top"] == {"type": "SoftClay", "gamma": 50.0, "c": 400.0, "eps50": 0.02}
    text = server.post("/api/compose", json={"model": model}).json()["deck"]
    run = server.post("/api/run", json={"deck": text}).json()
    assert run["summary"][0]["head_deflection"] == pytest.approx(expected.case(1).head.head_deflection, rel=1e-12)
    # a change in the forms reaches the text: twice the shear
    model["loading"]["cases"][0]["value1"] = 20000.0
    text2 = server.post("/api/compose", json={"model": model}).json()["deck"]
    assert "1 1 20000.0 0.0 0.0 1" in text2
    assert server.post("/api/run", json={"deck": text2}).json()["summary"][0]["head_shear"] == 20000.0
    # a fault the deck classes see is answered with its item, not a 500
    model["options"]["increments"] = 5
    js = server.post("/api/compose", json={"model": model}).json()
    assert not js["ok"] and "increments" in js["error"]
    bad = server.post("/api/parse", json={"deck": "KAVROP7\nTITLE\n"}).json()
    assert bad["ok"] is False and bad["error"]


def test_study_matches_single_runs(server, kavro_bin, tmp_path):
    js = server.post("/api/study", json={"deck": DECK, "vary": [
        {"field": "loading.cases.0.value1", "values": [5000, 15000]},
        {"field": "sections.0.modulus", "values": [2.9e7, 2.0e7]}]}).json()
    assert len(js["rows"]) == 4
    row = next(r for r in js["rows"] if r["params"] == {"loading.cases.0.value1": 15000.0, "sections.0.modulus": 2.0e7})
    deck = DECK.replace("1 1 10000.0", "1 1 15000.0").replace("29000000.0", "20000000.0")
    direct = kavro.run(deck, out=tmp_path / "one", kavro=kavro_bin)
    assert row["head_deflection"] == pytest.approx(direct.case(1).head.head_deflection, rel=1e-12)
    assert row["max_moment"] == pytest.approx(direct.case(1).head.max_moment, rel=1e-12)
    assert row["head_shear"] == 15000.0
    assert js["unit_labels"]["deflection"] == "in" and js["column_units"]["head_deflection"] == "in"
    for vary, code in [([{"field": "sections.0.nothing", "values": [1]}], 400),
                       ([{"field": "../../etc/passwd", "values": [1]}], 400),
                       ([{"field": "sections.0.TYPE", "values": [1]}], 400),        # not a field of the deck
                       ([{"field": "sections.7.length", "values": [1]}], 400),      # no such section
                       ([{"field": "sections.0.shape", "values": [1]}], 400),       # not a number
                       ([{"field": "sections.0.length", "values": ["x"]}], 400),
                       ([{"field": "sections.0.length", "values": list(range(1, 12))},
                         {"field": "sections.0.modulus", "values": list(range(1, 12))}], 422),
                       ([], 400)]:
        assert server.post("/api/study", json={"deck": DECK, "vary": vary}).status_code == code, vary


EXAMPLES = __import__("pathlib").Path(__file__).resolve().parents[2] / "examples"


@pytest.mark.parametrize("example", ["drilled_shaft_stiff_clay_lrfd", "steel_pipe_sand_pushover_si",
                                     "rectangular_concrete_pile_generic"])
def test_results_in_the_names_and_units_of_kavro_run(server, kavro_bin, tmp_path, example):
    """US (LRFD), SI (push-over) and generic decks: every table of the answer
    equals the Result of kavro.run, units and names included."""
    text = (EXAMPLES / f"{example}.inp").read_text()
    r = kavro.run(text, out=tmp_path, kavro=kavro_bin)
    js = server.post("/api/run", json={"deck": text}).json()
    assert js["ok"] and js["status"] == r.status and js["unit_labels"] == r.unit_labels
    assert js["geometry"]["depth_unit"] == {"US": "ft", "SI": "m", "generic": "L"}[r.units] == r.unit_labels["depth"]
    for row, (_, want) in zip(js["summary"], r.summary.iterrows(), strict=True):
        for k in kavro.SUMMARY_COLUMNS:
            assert row[k] == pytest.approx(want[k], rel=1e-12, nan_ok=True) if row[k] is not None \
                else want[k] != want[k], (example, k)
    for c, want in zip(js["cases"], r.cases, strict=True):
        assert (c["number"], c["name"], c["label"]) == (want.number, want.name, want.label)
        assert c["profile"]["depth"] == pytest.approx(want.profile["depth"].tolist(), rel=1e-12)
        assert c["profile"]["moment"] == pytest.approx(want.profile["moment"].tolist(), rel=1e-12)
        assert [(m["section"], m["top"], m["bottom"], m["capacity"]) for m in c["moment_capacity"]] == \
            pytest.approx(r.nominal_moment_capacity(want.number), rel=1e-12)
    assert js["ground_depth"] == pytest.approx(r.ground_depth)
    assert [(L["layer"], L["description"], L["top"], L["bottom"]) for L in js["soil_layers"]] == \
        [tuple(x) for x in r.soil_layers.itertuples(index=False)]
    if r.pushover is not None:  # record 17: the head shear, in the report's units
        assert list(js["pushover"]) == list(r.pushover.columns) and "head_shear" in js["pushover"]
        assert js["pushover"]["head_shear"] == pytest.approx(r.pushover["head_shear"].tolist(), rel=1e-12)
        assert js["pushover"]["head_deflection"] == pytest.approx(r.pushover["head_deflection"].tolist())
    else:
        assert js["pushover"] is None
    if r.lrfd is not None:  # the combinations named as in the deck and the report
        names = [c.name for c in __import__("kavro.deck").deck.parse(text).lrfd_combinations]
        assert [row["name"] for row in js["summary"]] == [c["name"] for c in js["cases"]] == names
        assert js["lrfd"]["name"] == r.lrfd["name"].tolist() and js["lrfd"]["verdict"] == r.lrfd["verdict"].tolist()
        assert js["lrfd"]["max_moment"] == pytest.approx(r.lrfd["max_moment"].tolist(), rel=1e-12)
        assert any(c["moment_capacity"] for c in js["cases"])
    else:
        assert js["lrfd"] is None


def test_examples_are_served_by_name_only(server):
    names = server.get("/api/examples").json()["examples"]
    assert names
    assert server.get(f"/api/examples/{names[0]}").json()["deck"].startswith("KAVROP7")
    for name in ("..%2F..%2Fetc%2Fpasswd", "nonexistent", "%2Fetc%2Fpasswd"):
        assert server.get(f"/api/examples/{name}").status_code == 404


def test_hostile_requests_get_4xx_and_write_nothing(server, tmp_path):
    target = tmp_path / "written-by-request"
    big = json.dumps({"deck": DECK + "/" * (5 * 1024 * 1024)})
    cases = [
        ("/api/run", big.encode(), 413),
        ("/api/run", b"{\"deck\": ", 400),
        ("/api/run", b"\xff\xfe not utf-8", 400),
        ("/api/run", b"[1, 2]", 400),
        ("/api/run", b"[" * 200000 + b"]" * 200000, 400),
        ("/api/run", json.dumps({"deck": 42}).encode(), 400),
        ("/api/run", json.dumps({"deck": ""}).encode(), 400),
        ("/api/run", json.dumps({"deck": DECK + "\x00"}).encode(), 400),
        ("/api/run", json.dumps({"deck": DECK, "out": str(target)}).encode(), 400),
        ("/api/run", json.dumps({"deck": DECK, "path": str(target / "x.inp")}).encode(), 400),
        ("/api/check", json.dumps({"deck": DECK, "name": "../../" + target.name}).encode(), 400),
        ("/api/run", json.dumps({"deck": DECK, "kavro": "/bin/sh"}).encode(), 400),
        ("/api/compose", json.dumps({"model": {"type": "os.system"}}).encode(), 400),
        ("/api/compose", json.dumps({"model": {"type": "Deck", "title": {"type": "Path"}}}).encode(), 400),
    ]
    for path, body, code in cases:
        r = server.post(path, content=body, headers={"Content-Type": "application/json"})
        assert r.status_code == code, (path, body[:80], r.text[:200])
        assert "detail" in r.json()
    for ctype in ("text/plain", "application/x-www-form-urlencoded", None):  # what another site's page can send
        r = server.post("/api/run", content=json.dumps({"deck": DECK}).encode(),
                        headers={"Content-Type": ctype} if ctype else {})
        assert r.status_code == 415, ctype
    assert not target.exists()
    assert list(server.workdir.iterdir()) == []


@pytest.mark.parametrize("cfg,why", [({"max_work": 50}, "units of work"), ({"timeout": 0.5}, "time limit")])
def test_decks_that_would_run_too_long_are_refused(kavro_bin, tmp_path, monkeypatch, cfg, why):
    """A deck over the work limit is refused before it runs; an analysis
    over the time limit (one that never ends: its engine holds it) is
    killed and refused."""
    work, hold = tmp_path / "work", tmp_path / "hold"
    hold.mkdir()
    fake = tmp_path / "kavro"
    fake.write_text(HOLDING_KAVRO.format(real=kavro_bin))
    fake.chmod(0o755)
    marker = f"KAVRO_SERVE_LIMIT_{os.getpid()}"
    monkeypatch.setenv(marker, "1")
    monkeypatch.setenv("HOLD_DIR", str(hold))
    with TestClient(create_app(ServerConfig(kavro=str(fake), workdir=str(work), **cfg))) as c:
        r = c.post("/api/run", json={"deck": DECK})
        assert r.status_code == 422 and why in r.json()["detail"]
        assert list(work.iterdir()) == []
    assert len(list(hold.iterdir())) == (1 if "timeout" in cfg else 0) and _marked(marker) == []


def test_heavy_deck_is_refused_by_the_default_limit(server):
    # the most increments, a thousand iterations and a length series for each of 100 cases
    heavy = DECK.replace("Increments 100 ", "Increments 500 ").replace("MaxIter 100 ", "MaxIter 1000 ")
    lines = heavy.split("\n")
    k = lines.index("LOADING")
    lines[k + 1] = "100"
    lines[k + 2:k + 3] = [f"{i} 1 {1000.0 * i} 0.0 0.0 0" for i in range(1, 101)]
    r = server.post("/api/run", json={"deck": "\n".join(lines)})
    assert r.status_code == 422 and "units of work" in r.json()["detail"], r.text[:300]
    lines[k + 2:k + 102] = [f"{i} 1 {1000.0 * i} 0.0 0.0 1" for i in range(1, 101)]  # no length series
    assert server.post("/api/run", json={"deck": "\n".join(lines)}).status_code == 200


def _listening_addresses(port: int) -> set[str]:
    """Local addresses of the listening sockets on PORT (from /proc/net)."""
    out = set()
    for name in ("tcp", "tcp6"):
        try:
            rows = open(f"/proc/net/{name}").read().splitlines()[1:]
        except OSError:
            continue
        for row in rows:
            local, state = row.split()[1], row.split()[3]
            addr, p = local.split(":")
            if int(p, 16) == port and state == "0A":
                out.add(addr)
    return out


@pytest.fixture(scope="module")
def live(kavro_bin):
    s = LiveServer(kavro_bin)
    yield s
    s.stop()


def test_server_listens_on_loopback_only_by_default(live):
    import http.client
    assert _listening_addresses(live.port) == {"0100007F"}  # 127.0.0.1
    # and answers its own names only (a foreign name resolving to 127.0.0.1 is refused)
    for host, code in (("evil.example", 400), (f"127.0.0.1:{live.port}", 200), (f"localhost:{live.port}", 200),
                       ("[::1]", 200), (f"[::1]:{live.port}", 200), ("[::2]:80", 400), ("evil.example:80", 400),
                       ("127.0.0.1.evil.example", 400), ("[::1", 400)):
        c = http.client.HTTPConnection("127.0.0.1", live.port, timeout=10)
        c.request("GET", "/api/health", headers={"Host": host})
        assert c.getresponse().status == code, host
        c.close()


def test_other_host_is_announced_with_a_warning(monkeypatch, capsys, kavro_bin, tmp_path):
    import tempfile
    import kavro.serve as ks
    from kavro.serve import server as ksrv
    monkeypatch.setenv("TMPDIR", str(tmp_path))  # main() points TMPDIR into its own folder
    monkeypatch.setattr(tempfile, "tempdir", None)
    seen = {}
    monkeypatch.setattr(ksrv.Server, "run", lambda self, sockets: seen.update(addr=sockets[0].getsockname()))
    monkeypatch.setenv("KAVRO_BIN", kavro_bin)
    ks.main(host="0.0.0.0", port=0)
    assert seen["addr"][0] == "0.0.0.0" and seen["addr"][1] > 0
    err = capsys.readouterr().err
    assert "WARNING" in err and f"open http://0.0.0.0:{seen['addr'][1]}/ " in err
    ks.main(host="127.0.0.1", port=0)
    assert "WARNING" not in capsys.readouterr().err
    assert os.environ["TMPDIR"] != str(tmp_path)  # the server's scratch folder, removed when it stopped
    assert not os.path.exists(os.environ["TMPDIR"])


def test_twenty_concurrent_runs_each_get_their_own_answer(live, kavro_bin, tmp_path):
    shears = [1000.0 * (i + 1) for i in range(20)]
    decks = [DECK.replace("1 1 10000.0 0.0", f"1 1 {v} 0.0") for v in shears]
    expected = kavro.run_many(decks, kavro=kavro_bin)

    def one(k):
        return post(live.url + "/api/run", {"deck": decks[k]})

    with cf.ThreadPoolExecutor(max_workers=20) as ex:
        answers = list(ex.map(one, range(20)))
    for k, (code, js) in enumerate(answers):
        assert code == 200, js
        row = js["summary"][0]
        assert row["head_shear"] == shears[k]
        assert row["head_deflection"] == pytest.approx(expected[k].case(1).head.head_deflection, rel=1e-12)
        assert row["max_moment"] == pytest.approx(expected[k].case(1).head.max_moment, rel=1e-12)
    assert len({js["summary"][0]["head_deflection"] for _, js in answers}) == 20
    code, js = post(live.url + "/api/run", b"not json")
    assert code == 400


def test_page_assets_are_served_locally_at_the_pinned_version(server):
    """The page loads its chart library from this server only, at the version
    web/package-lock.json pins."""
    from pathlib import Path
    root = Path(__file__).resolve().parents[2]
    lock = json.loads((root / "web" / "package-lock.json").read_text())
    version = lock["packages"]["node_modules/echarts"]["version"]
    page = server.get("/").text
    assert 'src="/static/vendor/echarts.common.min.js"' in page and "http://" not in page and "https://" not in page
    for testid in ("deck-text", "run", "status", "summary", "error", "chart-deflection", "chart-moment",
                   "chart-shear", "chart-soil-reaction"):
        assert f'data-testid="{testid}"' in page
    lib = server.get("/static/vendor/echarts.common.min.js")
    assert lib.status_code == 200 and f'version="{version}"' in lib.text
    assert server.get("/static/../app.py").status_code == 404


# ---------------------------------------------------------------- the server under hostile clients and signals


@pytest.mark.parametrize("index", ["1", "2", "²", "9" * 30, "-1", "01x"])
@pytest.mark.parametrize("field", ["sections.{}.length", "loading.cases.{}.value1", "soil_layers.{}.top",
                                   "title.{}", "sections.0.shape.{}"])
def test_study_fields_that_name_no_item_are_400(server, field, index):
    """A list position at or past the end of its list (the deck has one
    section, one load case, one layer, one title line), a digit that is not
    a plain ASCII number, or a position in something that is not a list."""
    r = server.post("/api/study", json={"deck": DECK, "vary": [{"field": field.format(index), "values": [1.0]}]})
    assert r.status_code == 400, r.text[:200]
    assert "no item" in r.json()["detail"]
    r = server.post("/api/study", json={"deck": DECK, "vary": [{"field": field.format("9" * 5000), "values": [1.0]}]})
    assert r.status_code == 400, r.text[:200]


def test_a_huge_study_grid_is_refused_at_once(server):
    """20,000 x 20,000 values: counted, not built (a grid of 4E8 points
    would take minutes and gigabytes); the other requests are not held up."""
    vary = [{"field": "loading.cases.0.value1", "values": list(range(1, 20001))},
            {"field": "sections.0.modulus", "values": list(range(1, 20001))}]
    t0 = time.monotonic()
    r = server.post("/api/study", json={"deck": DECK, "vary": vary})
    assert r.status_code == 422 and r.json()["detail"] == "400000000 runs; a study here runs at most 100"
    assert time.monotonic() - t0 < 2.0
    # numbers that are not finite floats: 400, never 500
    for values in ([10 ** 400], [1e308, "1"], [True], [None]):
        r = server.post("/api/study", json={"deck": DECK, "vary": [{"field": "sections.0.length", "values": values}]})
        assert r.status_code == 400, values


@pytest.mark.parametrize("path,body,code", [
    ("/api/run", b'{"deck": ' + b"9" * 4301 + b"}", 400),        # past Python's integer-digit limit
    ("/api/run", b'{"deck": "x", "files": ' + b"1" * 5000 + b"}", 400),
    ("/api/study", b'{"deck": "x", "vary": [{"field": "a", "values": [' + b"7" * 4400 + b"]}]}", 400),
    ("/api/run", b'{"deck": 1e999}', 400),
])
def test_malformed_bodies_are_4xx(server, path, body, code):
    r = server.post(path, content=body, headers={"Content-Type": "application/json"})
    assert r.status_code == code, r.text[:200]


@pytest.mark.parametrize("path", ["/static/%00", "/static/" + "a" * 10000, "/static/" + "a/" * 5000 + "x",
                                  "/static/app.js%00.png", "/static/%2e%2e/app.py", "/static/" + "é" * 200])
def test_static_paths_that_name_no_file_are_404(server, path):
    assert server.get(path).status_code == 404


@pytest.mark.parametrize("title,stem", [
    ("Steel pipe pile in soft clay", "Steel_pipe_pile_in_soft_clay"),
    ("  ../../etc/passwd v1.2 ", "etc_passwd_v1_2"),         # never a path, never a dot
    ("Pfahl -- Böschung #3", "Pfahl_--_B_schung_3"),
    ("x" * 80, "x" * 60),
    ("***\nsecond line", "second_line"), ("\nsecond line", "second_line"),  # the first line that gives a name
    ("***\n%%", "deck"), ("", "deck"),
])
def test_deck_file_names_from_titles(title, stem):
    from kavro.serve.app import deck_stem
    lines = (title.split("\n") + [""] * 5)[:5]  # (a title block holds five lines)
    assert deck_stem("KAVROP7\nTITLE\n" + "\n".join(lines) + "\nOPTIONS\n") == stem


@pytest.mark.parametrize("header,name", [
    ("127.0.0.1", "127.0.0.1"), ("127.0.0.1:8765", "127.0.0.1"), ("LOCALHOST:1", "localhost"),
    ("[::1]", "[::1]"), ("[::1]:8765", "[::1]"), ("[::1", None), ("localhost:x", None), ("[::1]x", None),
    ("evil.example:80", "evil.example"), ("", ""),
])
def test_host_header_names(header, name):
    from kavro.serve.app import host_name
    assert host_name(header) == name


def test_ten_studies_share_one_set_of_workers(kavro_bin, tmp_path):
    """Studies and load curves reuse the server's worker processes; none outlives the server."""
    import psutil
    before = {p.pid for p in psutil.Process().children()}
    with TestClient(create_app(ServerConfig(kavro=kavro_bin, workdir=str(tmp_path / "work"), jobs=1))) as c:
        for k in range(10):
            r = c.post("/api/study", json={"deck": DECK, "vary": [
                {"field": "loading.cases.0.value1", "values": [1000.0 * (k + 1), 2000.0 * (k + 1)]}]})
            assert r.status_code == 200 and [row["status"] for row in r.json()["rows"]] == [0, 0]
        for k in range(3):  # load curves run on the same workers
            r = c.post("/api/load-curve", json={"deck": DECK, "factors": [0.5, 1.0]})
            assert r.status_code == 200 and r.json()["cases"], r.text
        workers = [p for p in psutil.Process().children() if p.pid not in before and "worker" in p.cmdline()]
        assert len(workers) == 1 and c.get("/api/health").json()["study_workers"] == 1
        assert c.app.state.engine.studies.pids() == [workers[0].pid]
        fds = len(psutil.Process().open_files()) + psutil.Process().num_fds()
        for k in range(5):
            assert c.post("/api/study", json={"deck": DECK, "vary": [
                {"field": "sections.0.modulus", "values": [2.0e7 + k]}]}).status_code == 200
        assert len(psutil.Process().open_files()) + psutil.Process().num_fds() == fds  # no descriptor kept per study
    assert not workers[0].is_running() or workers[0].status() == psutil.STATUS_ZOMBIE
    assert not (tmp_path / "work").exists() or list((tmp_path / "work").iterdir()) == []


def _in_process_server(app, header_timeout, body_timeout, cap):
    """The application under kavro.serve.server's protocol and server, in a
    thread, on a port of its own: (server, thread, port)."""
    import asyncio
    import threading

    import uvicorn
    from kavro.serve.server import Server, listening_socket, protocol_class

    sock = listening_socket("127.0.0.1", 0)
    srv = Server(uvicorn.Config(app, http=protocol_class(header_timeout, body_timeout, cap), log_level="warning",
                                lifespan="on"), on_stop=app.state.engine.stop)
    srv.install_signal_handlers = lambda: None  # (not the main thread)
    th = threading.Thread(target=lambda: asyncio.run(srv.serve(sockets=[sock])), daemon=True)
    th.start()
    deadline = time.monotonic() + 30
    while not srv.started and time.monotonic() < deadline and th.is_alive():
        time.sleep(0.01)
    assert srv.started
    return srv, th, sock.getsockname()[1]


def _closed_by_server(s, within: float) -> bool:
    s.settimeout(within)
    try:
        while True:
            if not s.recv(4096):
                return True
    except socket.timeout:
        return False
    except ConnectionResetError:
        return True


def test_slow_clients_are_cut_off_and_idle_ones_make_room(kavro_bin, tmp_path):
    """Headers or a body that do not arrive within their time limit close
    the connection; past the connection cap the longest-idle connection is
    closed, so that connections that send nothing never keep a request out."""
    app = create_app(ServerConfig(kavro=kavro_bin, workdir=str(tmp_path / "work")))
    srv, th, port = _in_process_server(app, header_timeout=0.5, body_timeout=0.5, cap=8)
    try:
        addr = ("127.0.0.1", port)
        t0 = time.monotonic()  # (before the connections: their time limits start after it)
        half = socket.create_connection(addr)
        half.sendall(b"GET /api/health HTTP/1.1\r\nHost: 127.0.0.1\r\n")  # headers never finished
        part = socket.create_connection(addr)
        part.sendall(b"POST /api/check HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                     b"Content-Length: 100\r\n\r\n{\"deck\"")  # the body never finished
        assert _closed_by_server(half, 10) and _closed_by_server(part, 10)
        assert 0.4 < time.monotonic() - t0 < 5
        idle = [socket.create_connection(addr) for _ in range(20)]  # more than the cap, sending nothing
        c = http.client.HTTPConnection(*addr, timeout=10)
        c.request("GET", "/api/health")
        assert c.getresponse().status == 200
        c.close()
        assert sum(_closed_by_server(s, 0.05) for s in idle) >= 20 - 8 + 1
        for s in (half, part, *idle):
            s.close()
    finally:
        srv.should_exit = True
        th.join(30)
    assert not th.is_alive()


def _marked(marker: str, wait: float = 10.0) -> list[int]:
    """Processes whose environment holds MARKER, after waiting up to WAIT
    seconds for them to end."""
    def left():
        found = []
        for pid in os.listdir("/proc"):
            if pid.isdigit() and int(pid) != os.getpid():
                try:
                    with open(f"/proc/{pid}/environ", "rb") as f:
                        if marker.encode() in f.read().split(b"\0"):
                            with open(f"/proc/{pid}/stat") as st:
                                if st.read().rsplit(")", 1)[1].split()[0] != "Z":
                                    found.append(int(pid))
                except OSError:
                    pass
        return found

    deadline = time.monotonic() + wait
    while left() and time.monotonic() < deadline:
        time.sleep(0.1)
    return left()


def _wait_for(what, deadline_s: float, why: str):
    deadline = time.monotonic() + deadline_s
    while not what():
        assert time.monotonic() < deadline, f"gave up waiting: {why}"
        time.sleep(0.02)


HOLDING_KAVRO = """#!/bin/sh
# The kavro command, but an analysis (run, check) says it has arrived and then
# holds its engine until it is killed; a study's worker is the real one.
case "$1" in
  run|check) : > "$HOLD_DIR/arrived.$$"; exec sleep 600;;
  *) exec {real} "$@";;
esac
"""


@pytest.mark.parametrize("signals", [(signal.SIGTERM,), (signal.SIGINT,), (signal.SIGINT, signal.SIGINT)],
                         ids=["SIGTERM", "Ctrl-C", "Ctrl-C twice"])
def test_sigterm_answers_every_request_and_leaves_nothing(kavro_bin, tmp_path, signals):
    """SIGTERM or Ctrl-C (once or twice) with a study running, an analysis
    running and nineteen waiting: every request is answered (503 for those
    it cut short), the server ends within seconds, and no process and no
    folder remain."""
    import psutil
    hold, scratch = tmp_path / "hold", tmp_path / "scratch"
    hold.mkdir()
    scratch.mkdir()
    fake = tmp_path / "kavro"
    fake.write_text(HOLDING_KAVRO.format(real=kavro_bin))
    fake.chmod(0o755)
    marker = f"KAVRO_SERVE_SIGTERM_{os.getpid()}"
    s = LiveServer(str(fake), "--jobs", "2", env={marker: "1", "TMPDIR": str(scratch), "HOLD_DIR": str(hold)})
    heavy = (ROOT / "bench" / "decks" / "pipe_soft_clay_10_cases_print_all.inp").read_text()
    vary = [{"field": "loading.cases.0.value1", "values": [1000.0 + k for k in range(100)]}]
    with cf.ThreadPoolExecutor(max_workers=21) as ex:
        study = ex.submit(post, s.url + "/api/study", {"deck": heavy, "vary": vary}, 60)
        server = psutil.Process(s.proc.pid)
        _wait_for(lambda: any("worker" in p.cmdline() for p in server.children()) or study.done(), 30,
                  "the study's worker")
        runs = [ex.submit(post, s.url + "/api/run", {"deck": DECK}, 60) for _ in range(20)]
        _wait_for(lambda: len(list(hold.iterdir())) == 1 and post_health(s)["waiting"] == 19, 30,
                  "one analysis held and nineteen waiting")
        t0 = time.monotonic()
        for sig in signals:
            s.proc.send_signal(sig)
        assert s.proc.wait(20) == 0
        ended = time.monotonic() - t0
        answers = [f.result(timeout=30) for f in runs]
        code, js = study.result(timeout=30)
    assert ended < 6.0, ended
    assert [c for c, _ in answers] == [503] * 20, answers
    assert all(js["detail"] == "the server is stopping; the request was not carried out" for _, js in answers)
    assert code in (200, 503), js
    assert _marked(marker) == []
    assert list(scratch.iterdir()) == []
    s.stop()


def post_health(s) -> dict:
    with urllib.request.urlopen(s.url + "/api/health", timeout=10) as r:
        return json.loads(r.read())


def test_a_killed_servers_folder_is_removed_by_the_next(kavro_bin, tmp_path):
    """SIGKILL leaves the working folder (nothing can run then); the next
    server to start removes it, and leaves its own folder and none other."""
    scratch = tmp_path / "scratch"
    scratch.mkdir()
    other = scratch / "kavro-serve-not-a-server"  # a folder that is not a server's is left alone
    other.mkdir()
    first = LiveServer(kavro_bin, env={"TMPDIR": str(scratch)})
    assert post(first.url + "/api/run", {"deck": DECK})[0] == 200
    first.proc.kill()
    first.stop()
    assert len(list(scratch.glob("kavro-serve-*"))) == 2
    second = LiveServer(kavro_bin, env={"TMPDIR": str(scratch)})
    try:
        mine = [p for p in scratch.glob("kavro-serve-*") if p != other]
        assert len(mine) == 1 and (mine[0] / "tmp").is_dir()  # the second's own
    finally:
        assert second.stop() == 0
    assert list(scratch.iterdir()) == [other]


def test_half_open_connections_at_the_descriptor_limit(kavro_bin):
    """1,100 connections that send nothing at a limit of 1,024 descriptors:
    a normal request is still answered at once and the log stays quiet."""
    import resource
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if hard != resource.RLIM_INFINITY and hard < 1400:
        pytest.skip("this process may not open 1,100 connections")
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, 1400) if hard == resource.RLIM_INFINITY
                                                else min(hard, max(soft, 1400)), hard))
    s = LiveServer(kavro_bin, preexec=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (1024, 1024)))
    socks = []
    try:
        for _ in range(1100):
            socks.append(socket.create_connection(("127.0.0.1", s.port), timeout=10))
        t0 = time.monotonic()
        code, js = post(s.url + "/api/run", {"deck": DECK}, timeout=30)
        assert code == 200 and js["ok"]
        assert time.monotonic() - t0 < 10
        assert b"Too many open files" not in s.log and s.log.count(b"\n") < 5, s.log[-2000:]
    finally:
        for k in socks:
            k.close()
        assert s.stop() == 0
        resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))


def test_a_port_in_use_is_named_and_leaves_nothing(kavro_bin, tmp_path):
    scratch = tmp_path / "scratch"
    scratch.mkdir()
    with socket.socket() as taken:
        taken.bind(("127.0.0.1", 0))
        taken.listen()
        port = taken.getsockname()[1]
        env = dict(os.environ, KAVRO_BIN=kavro_bin, PYTHONPATH=str(ROOT / "python"), TMPDIR=str(scratch))
        r = subprocess.run([sys.executable, "-m", "kavro", "serve", "--port", str(port)], env=env,
                           capture_output=True, text=True, timeout=60)
    assert r.returncode == 2 and r.stderr == f"kavro serve: cannot listen on 127.0.0.1 port {port}: " \
                                             "Address already in use\n", r.stderr
    assert list(scratch.iterdir()) == []
