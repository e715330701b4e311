"""POST /api/group: a group description whose piles' decks are sent as text
or named as bundled examples, run by the server's engine, and the answers of
the kavro group command; malformed requests refused with the field named."""
from __future__ import annotations

import pytest

pytest.importorskip("fastapi", reason="python3-fastapi is not installed")
pytest.importorskip("httpx", reason="python3-httpx is not installed")
from fastapi.testclient import TestClient  # noqa: E402

import kavro  # noqa: E402
import kavro.deck  # noqa: E402
from kavro.serve import ServerConfig, create_app  # noqa: E402
from kavro.serve import group_api  # noqa: E402
from serve_support import ROOT  # noqa: E402

PIPE = (ROOT / "examples" / "group_bent" / "pipe_pile.inp").read_text(encoding="latin-1")


def two_piles(deck_a=PIPE, deck_b=PIPE, **load):
    return {"units": "US", "title": "two piles",
            "piles": [{"deck": deck_a, "x": -3, "head": "fixed", "axial": {"stiffness": 400000}},
                      {"deck": deck_b, "x": 3, "head": "fixed", "axial": {"stiffness": 400000}}],
            "loads": [{"name": "push", "horizontal": 30000, "vertical": 200000, **load}]}


@pytest.fixture()
def server(kavro_bin, tmp_path):
    work = tmp_path / "work"
    with TestClient(create_app(ServerConfig(kavro=kavro_bin, workdir=str(work), timeout=60))) as c:
        c.workdir = work
        yield c


def test_group_answers_as_the_command_and_balances_the_cap(server, kavro_bin, tmp_path):
    desc = two_piles(moment=900000)
    r = server.post("/api/group", json={"description": desc})
    assert r.status_code == 200, r.text
    js = r.json()
    deck = kavro.deck.parse(PIPE, "pipe_pile")  # the same piles through kavro.group
    direct = kavro.group({**desc, "piles": [{**p, "deck": deck} for p in desc["piles"]]},
                         out=tmp_path / "direct", kavro=kavro_bin)
    assert js["exit_status"] == direct.status == 0
    (load,), (ref,) = js["loads"], direct.data["loads"]
    assert load["name"] == "push" and load["status"] == ref["status"]
    for k in ("horizontal", "vertical", "rotation"):
        assert load["cap"][k] == pytest.approx(ref["cap"][k], rel=1e-9)
    for p, q in zip(load["piles"], ref["piles"]):
        for k in ("axial_force", "head_shear", "head_moment", "head_deflection", "max_moment"):
            assert p[k] == pytest.approx(q[k], rel=1e-9), k
    # vertical piles: their shears carry the horizontal load, their axial
    # forces the vertical load and (with the head moments) the moment
    a, b = load["piles"]
    assert a["head_shear"] + b["head_shear"] == pytest.approx(30000, rel=1e-4)
    assert a["axial_force"] + b["axial_force"] == pytest.approx(200000, rel=1e-4)
    arm = 3 * 12  # ft -> in
    assert arm * (b["axial_force"] - a["axial_force"]) + a["head_moment"] + b["head_moment"] == \
        pytest.approx(900000, rel=1e-3)
    assert "Path to file locations" not in js["report"] or str(server.workdir) not in js["report"]
    assert js["report"].strip() and js["elapsed"] >= 0
    assert not any(server.workdir.iterdir()), "the request's folder is left behind"


def test_example_name_and_text_give_the_same_group(server):
    """A pile's deck named as a bundled example is that example's text."""
    name = "elastic_pipe_soft_clay"
    text = (ROOT / "examples" / f"{name}.inp").read_text(encoding="latin-1")
    answers = []
    for deck in (name, text):
        r = server.post("/api/group", json={"description": two_piles(deck, deck)})
        assert r.status_code == 200, r.text
        answers.append(r.json()["loads"][0])
    assert answers[0]["cap"] == answers[1]["cap"]
    assert sum(p["head_shear"] for p in answers[0]["piles"]) == pytest.approx(30000, rel=1e-4)


BAD_DECK = PIPE.replace("Increments 100", "Increments -5")


@pytest.mark.parametrize("body, status, words", [
    ({"description": "x"}, 400, "description"),
    ({"description": two_piles(), "deck": "x"}, 400, "unknown key(s) deck"),
    ({"description": {**two_piles(), "piles": []}}, 400, "piles: must be a list"),
    ({"description": {**two_piles(), "loads": "push"}}, 400, "loads: must be a list"),
    ({"description": {**two_piles(), "piles": [{"x": 0, "head": "fixed", "axial": {"stiffness": 1}}]}},
     400, "piles[0].deck: missing"),
    ({"description": two_piles(PIPE, 12)}, 400, "piles[1].deck: must be the deck's text"),
    ({"description": two_piles(PIPE, "no_such_example")}, 400, "piles[1].deck: no bundled example named"),
    ({"description": two_piles(PIPE, "  ")}, 400, "piles[1].deck: the deck's text is empty"),
    ({"description": {**two_piles(), "piles": [two_piles()["piles"][0]] * (group_api.MAX_PILES + 1)}},
     400, f"limit of {group_api.MAX_PILES}"),
    ({"description": {**two_piles(), "loads": [{"name": "a"}] * (group_api.MAX_LOADS + 1)}},
     400, f"limit of {group_api.MAX_LOADS}"),
    # refused by the engine, which names the field
    ({"description": {**two_piles(), "piles": [{**two_piles()["piles"][0], "head": "fixd"},
                                               two_piles()["piles"][1]]}}, 422, "piles[0].head"),
    ({"description": {**two_piles(), "loads": [{"name": "a", "sideways": 1}]}}, 422, "loads[0].sideways"),
    ({"description": two_piles(PIPE, BAD_DECK)}, 422, "piles[1]"),
])
def test_malformed_groups_are_refused_naming_the_field(server, body, status, words):
    r = server.post("/api/group", json=body)
    assert r.status_code == status, r.text
    detail = r.json()["detail"]
    assert words in detail
    assert str(server.workdir) not in detail


def test_group_body_must_be_json(server):
    r = server.post("/api/group", content=b"piles=1", headers={"Content-Type": "text/plain"})
    assert r.status_code == 415
    r = server.post("/api/group", content=b"{not json", headers={"Content-Type": "application/json"})
    assert r.status_code == 400 and "not JSON" in r.json()["detail"]


def test_group_waits_for_an_engine_slot_and_stops_with_the_server(kavro_bin, tmp_path):
    """The group takes its turn in the server's one queue of analyses: with
    the only slot busy and no room to wait it is turned away, and once the
    server stops it is refused; neither leaves a folder behind."""
    work = tmp_path / "work"
    with TestClient(create_app(ServerConfig(kavro=kavro_bin, workdir=str(work), jobs=1, max_waiting=0))) as c:
        engine = c.app.state.engine
        engine.running = 1  # an analysis holds the one slot
        r = c.post("/api/group", json={"description": two_piles()})
        assert r.status_code == 503 and "busy" in r.json()["detail"]
        engine.running = 0
        assert c.post("/api/group", json={"description": two_piles()}).status_code == 200
        engine.stop()
        r = c.post("/api/group", json={"description": two_piles()})
        assert r.status_code == 503 and "stopping" in r.json()["detail"]
        assert list(work.iterdir()) == []
