"""The Group tab in real Chromium (headless, Selenium): a two-pile group of
the text view's deck and a bundled example built in the tables, run, and the
cap results, pile forces, charts and plan drawing shown; a refused layout
shows the engine's message naming the pile."""
from __future__ import annotations

import os

import pytest

pytest.importorskip("fastapi", reason="python3-fastapi is not installed")
webdriver = pytest.importorskip("selenium.webdriver", reason="python3-selenium is not installed")
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

from serve_support import LiveServer, post, readme_deck, headless_chromium  # noqa: E402

CHROMIUM = os.environ.get("KAVRO_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("KAVRO_CHROMEDRIVER", "/usr/bin/chromedriver")
if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
    pytest.skip("chromium and chromedriver are not installed", allow_module_level=True)

DECK = readme_deck()
EXAMPLE = "elastic_pipe_soft_clay"


@pytest.fixture(scope="module")
def live(kavro_bin):
    s = LiveServer(kavro_bin)
    yield s
    s.stop()


@pytest.fixture(scope="module")
def browser():
    yield from headless_chromium(1500, 1200)


def tid(d, name):
    return d.find_element(By.CSS_SELECTOR, f"[data-testid={name}]")


def group_runs(d):
    return int(d.execute_script("return +(document.body.dataset.groupRuns || 0)"))


def run_group(d):
    before, status = group_runs(d), tid(d, "group-status").text
    tid(d, "group-run").click()
    WebDriverWait(d, 60).until(lambda d: group_runs(d) > before or (
        tid(d, "group-error").text and tid(d, "group-status").text != status))


def cells(d, testid):
    rows = d.find_elements(By.CSS_SELECTOR, f"[data-testid={testid}] tr")
    return [[c.text for c in r.find_elements(By.CSS_SELECTOR, "td")] for r in rows[1:]]


def set_number(d, label, value):
    inp = d.find_element(By.CSS_SELECTOR, f"input[aria-label='{label}']")
    inp.send_keys(Keys.CONTROL, "a")
    inp.send_keys(str(value), Keys.TAB)


def test_two_pile_group_built_run_and_shown(browser, live):
    d = browser
    d.get(live.url + "/")
    WebDriverWait(d, 30).until(lambda d: d.execute_script("return document.body.dataset.ready") == "1")
    d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=text]").click()
    d.execute_script("arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'));",
                     tid(d, "deck-text"), DECK)
    tid(d, "tab-group").click()
    WebDriverWait(d, 30).until(lambda d: d.find_elements(By.CSS_SELECTOR, f"[data-testid=group-deck-1] option[value={EXAMPLE}]"))
    assert tid(d, "group-plan").is_displayed() and tid(d, "group-layout").is_displayed()
    head = tid(d, "group-layout").find_element(By.CSS_SELECTOR, "tr").text
    assert "position along the cap (ft)" in head and "axial stiffness (lb/in)" in head
    # pile 1: the text view's deck at x = -3 ft, pile 2: a bundled example at x = 4 ft
    Select(tid(d, "group-deck-1")).select_by_value(EXAMPLE)
    set_number(d, "position of pile 2", 4)
    set_number(d, "horizontal force of load case 1", 25000)
    set_number(d, "moment of load case 1", 300000)
    run_group(d)
    assert tid(d, "group-error").text == ""
    assert tid(d, "group-status").text.startswith("Group analysed in")
    (cap,) = cells(d, "group-cap-table")
    assert cap[:2] == ["Load 1", "converged"]
    # the page shows what the endpoint answers for the same group
    desc = {"units": "US", "loads": [{"name": "Load 1", "horizontal": 25000, "vertical": 100000, "moment": 300000}],
            "piles": [{"deck": DECK, "x": -3, "head": "fixed", "axial": {"stiffness": 400000}},
                      {"deck": EXAMPLE, "x": 4, "head": "fixed", "axial": {"stiffness": 400000}}]}
    status, js = post(live.url + "/api/group", {"description": desc})
    assert status == 200, js
    ref = js["loads"][0]
    assert float(cap[2]) == pytest.approx(ref["cap"]["horizontal"], rel=1e-3)
    assert float(cap[4]) == pytest.approx(ref["cap"]["rotation"], rel=1e-3)
    piles = cells(d, "group-pile-table")
    assert [r[0] for r in piles] == ["1", "2"]
    for row, p in zip(piles, ref["piles"]):
        assert float(row[1]) == pytest.approx(p["axial_force"], rel=1e-3)
        assert float(row[2]) == pytest.approx(p["head_shear"], rel=1e-3)
        assert float(row[3]) == pytest.approx(p["head_moment"], rel=1e-3)
    assert sum(float(r[2]) for r in piles) == pytest.approx(25000, rel=1e-3)
    assert "head shear (lb)" in tid(d, "group-pile-table").text
    for c in ("group-chart-shear", "group-chart-moment", "group-chart-axial", "group-chart-deflection",
              "group-chart-bending"):
        assert d.find_elements(By.CSS_SELECTOR, f"[data-testid={c}] svg path"), c
        assert tid(d, c).size["height"] > 200
    words = " ".join(t.get_attribute("textContent") for t in
                     d.find_elements(By.CSS_SELECTOR, "[data-testid=group-chart-bending] svg text"))
    assert "pile 1" in words and "pile 2" in words and "depth (ft)" in words, words
    plan = tid(d, "group-plan").text
    assert "axial" in plan and "shear" in plan and "Load 1: cap moves" in plan
    # piles on top of each other: refused, the message naming the piles, the old results kept
    set_number(d, "position of pile 2", -3)
    run_group(d)
    err = tid(d, "group-error").text
    assert "piles[" in err and "overlap" in err, err
    assert tid(d, "group-status").text == "The group was not analysed"
    assert cells(d, "group-cap-table")[0][:2] == ["Load 1", "converged"]
