"""The front end's endpoints for load curves, the PDF report and the unit
conversion of a deck (kavro/serve/extras.py)."""
from __future__ import annotations

import pytest

fastapi = pytest.importorskip("fastapi", reason="python3-fastapi is not installed")
from fastapi.testclient import TestClient  # noqa: E402

import kavro  # noqa: E402
from kavro import deck as kd  # noqa: E402
from kavro.report_pdf import count_pages, page_names  # noqa: E402
from kavro.serve import ServerConfig, create_app  # noqa: E402
from serve_support import readme_deck  # noqa: E402

DECK = readme_deck()


@pytest.fixture(scope="module")
def server(kavro_bin, tmp_path_factory):
    cfg = ServerConfig(kavro=kavro_bin, workdir=str(tmp_path_factory.mktemp("work")), timeout=60)
    with TestClient(create_app(cfg)) as c:
        yield c


def test_load_curve_answers_rising_points_per_case_with_the_plain_run_at_factor_one(server, kavro_bin, tmp_path):
    r = server.post("/api/load-curve", json={"deck": DECK, "points": 12})
    assert r.status_code == 200, r.text
    js = r.json()
    assert js["units"]["head_deflection"] == "in" and js["units"]["max_moment"] == "in-lb"
    (case,) = js["cases"]
    assert case["case"] == 1 and len(case["points"]) == 12
    pts = case["points"]
    for k in ("factor", "head_shear", "head_deflection", "max_moment"):
        v = [abs(p[k]) for p in pts]
        assert all(b > a for a, b in zip(v, v[1:])), k
    plain = kavro.run(DECK, out=tmp_path, kavro=kavro_bin).summary.iloc[0]
    one = next(p for p in pts if p["factor"] == 1.0)
    for k in ("head_shear", "head_deflection", "max_moment"):
        assert one[k] == pytest.approx(plain[k], rel=1e-12), k
    assert case["largest_factor"] == pts[-1]["factor"] and case["failed_at"] > case["largest_factor"]


def test_report_pdf_is_a_pdf_named_after_the_title_or_the_given_name(server, tmp_path):
    r = server.post("/api/report.pdf", json={"deck": DECK})
    assert r.status_code == 200, r.text
    assert r.headers["content-type"] == "application/pdf" and r.content.startswith(b"%PDF")
    assert r.headers["content-disposition"] == 'attachment; filename="Steel_pipe_pile_in_soft_clay.pdf"'
    pdf = tmp_path / "r.pdf"
    pdf.write_bytes(r.content)
    assert count_pages(pdf) == len(page_names(pdf)) >= 10
    r = server.post("/api/report.pdf", json={"deck": DECK, "name": "/tmp/work/a very long pile name.inp"})
    assert r.headers["content-disposition"] == 'attachment; filename="a_very_long_pile_name.pdf"'


def test_convert_turns_the_readme_pipe_into_millimetres_and_back(server):
    r = server.post("/api/convert", json={"deck": DECK, "to": "SI"})
    assert r.status_code == 200, r.text
    js = r.json()
    assert js["from"] == "US" and js["to"] == "SI" and "Converted" in js["message"]
    si = kd.parse(js["deck"])
    assert si.options.units == "SI" and si.sections[0].shape.diameter_top == 609.6
    assert si.sections[0].length == pytest.approx(12.192)
    back = server.post("/api/convert", json={"deck": js["deck"], "to": "US"}).json()["deck"]
    assert kd.parse(back) == kd.parse(DECK)


@pytest.mark.parametrize("path, body, status, says", [
    ("/api/convert", {"deck": DECK, "to": "metric"}, 400, "\"to\" must be"),
    ("/api/convert", {"deck": DECK.replace("Units USCS", "Units GENERAL"), "to": "SI"}, 422, "generic"),
    ("/api/convert", {"deck": "KAVROP7\nOPTIONS\nUnits FOO\n", "to": "SI"}, 422, "cannot be read"),
    ("/api/convert", {"to": "SI"}, 400, "needs \"deck\""),
    ("/api/load-curve", {"deck": DECK, "points": 1}, 400, "\"points\""),
    ("/api/load-curve", {"deck": DECK, "factors": [1, -2]}, 400, "\"factors\""),
    ("/api/load-curve", {"deck": DECK, "factors": "1,2"}, 400, "\"factors\""),
    ("/api/load-curve", {"deck": DECK, "units": "kN"}, 422, "unit of SI runs"),
    ("/api/load-curve", {"deck": DECK.replace("LOADING\n1 ", "LOADING\n0 ").replace(
        "1 1 10000.0 0.0 0.0 1  / shear 10000 lb and moment 0 at the head, no axial load\n", "")}, 422, "no load case"),
    ("/api/report.pdf", {"deck": DECK, "colour": "red"}, 400, "unknown key"),
    ("/api/report.pdf", {"deck": "   "}, 400, "empty"),
])
def test_bad_requests_are_refused_with_a_message(server, path, body, status, says):
    r = server.post(path, json=body)
    assert r.status_code == status, r.text
    assert says in r.json()["detail"]


def test_a_form_post_is_refused(server):
    r = server.post("/api/convert", data={"deck": DECK, "to": "SI"})
    assert r.status_code == 415


def test_the_servers_work_limit_holds_for_load_curves_and_reports(kavro_bin, tmp_path):
    cfg = ServerConfig(kavro=kavro_bin, workdir=str(tmp_path / "w"), timeout=60, max_work=50)
    with TestClient(create_app(cfg)) as c:
        for path in ("/api/load-curve", "/api/report.pdf"):
            r = c.post(path, json={"deck": DECK})
            assert r.status_code == 422 and "limit of 50" in r.json()["detail"]
