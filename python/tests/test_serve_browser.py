"""The front end in real Chromium (headless, driven by Selenium through
chromedriver): a deck built in the forms, the README's deck pasted into the
text view, a one-line mistake shown with its line."""
from __future__ import annotations

import os

import pytest

pytest.importorskip("fastapi", reason="python3-fastapi is not installed")
webdriver = pytest.importorskip("selenium.webdriver", reason="python3-selenium is not installed")
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

import kavro  # noqa: E402
from serve_support import LiveServer, readme_deck, headless_chromium  # noqa: E402

CHROMIUM = os.environ.get("KAVRO_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("KAVRO_CHROMEDRIVER", "/usr/bin/chromedriver")
if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
    pytest.skip("chromium and chromedriver are not installed", allow_module_level=True)

DECK = readme_deck()
CHARTS = ("chart-deflection", "chart-moment", "chart-shear", "chart-soil-reaction")


@pytest.fixture(scope="module")
def live(kavro_bin):
    s = LiveServer(kavro_bin)
    yield s
    s.stop()


@pytest.fixture(scope="module")
def browser():
    yield from headless_chromium(1500, 1200)


@pytest.fixture(scope="module")
def expected(kavro_bin, tmp_path_factory):
    return kavro.run(DECK, out=tmp_path_factory.mktemp("direct"), kavro=kavro_bin).case(1).head


def tid(d, name):
    return d.find_element(By.CSS_SELECTOR, f"[data-testid={name}]")


def open_page(d, live):
    d.get(live.url + "/")
    WebDriverWait(d, 30).until(lambda d: d.execute_script("return document.body.dataset.ready") == "1")


def run_and_wait(d):
    before = int(d.execute_script("return +(document.body.dataset.finished || 0)"))
    tid(d, "run").click()
    WebDriverWait(d, 60).until(lambda d: int(d.execute_script("return +(document.body.dataset.finished || 0)")) > before)


def summary_value(d, key, case=1):
    cell = d.find_element(By.CSS_SELECTOR, f"[data-testid=summary] tr[data-case='{case}'] td[data-key={key}]")
    return float(cell.get_attribute("data-value"))


def show_text_view(d):
    d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=text]").click()


def put_text(d, text, paste=False):
    show_text_view(d)
    ta = tid(d, "deck-text")
    if paste:  # as a user pastes: the text arrives through the keyboard events
        ta.send_keys(Keys.CONTROL, "a")
        ta.send_keys(Keys.DELETE)
        ta.send_keys(text)
    else:
        d.execute_script("arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'));", ta, text)


def set_field(d, field, value):
    WebDriverWait(d, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, f"[data-field='{field}']"))
    inp = d.find_element(By.CSS_SELECTOR, f"[data-field='{field}']")
    inp.clear()
    inp.send_keys(str(value), Keys.TAB)


def charts_drawn(d):
    for c in CHARTS:
        paths = d.find_elements(By.CSS_SELECTOR, f"[data-testid={c}] svg path")
        assert len(paths) > 10, f"{c}: {len(paths)} paths"
        assert tid(d, c).size["height"] > 200


def chart_text(d, testid):
    return " ".join(t.get_attribute("textContent") for t in d.find_elements(By.CSS_SELECTOR, f"[data-testid={testid}] svg text"))


def test_readme_deck_pasted_and_run(browser, live, expected):
    open_page(browser, live)
    put_text(browser, DECK, paste=True)
    assert tid(browser, "deck-text").get_attribute("value").strip() == DECK.strip()
    run_and_wait(browser)
    assert tid(browser, "status").text == "Completed normally"
    assert summary_value(browser, "head_shear") == 10000.0
    assert summary_value(browser, "head_deflection") == pytest.approx(expected.head_deflection, rel=1e-12)
    assert summary_value(browser, "max_moment") == pytest.approx(expected.max_moment, rel=1e-12)
    # the report's digits, with thousands separators
    assert "0.194227" in tid(browser, "summary").text and "674,219" in tid(browser, "summary").text
    assert summary_value(browser, "depth_max_moment") == pytest.approx(10.4)  # ft, as the README says
    assert "Depth of max moment (ft)" in tid(browser, "summary").text
    charts_drawn(browser)
    # depth in ft down to the 40 ft pile tip, as the Python graphs draw it, with the ground surface
    for c in CHARTS:
        words = chart_text(browser, c)
        assert "depth (ft)" in words and "ground surface" in words and "Load case 1" in words, (c, words)
    assert "40" in chart_text(browser, "chart-deflection") and "480" not in chart_text(browser, "chart-deflection")
    assert "deflection (in)" in chart_text(browser, "chart-deflection")
    assert "bending moment (in-lb)" in chart_text(browser, "chart-moment")
    assert tid(browser, "error").text == ""
    assert "Steel pipe pile in soft clay" in browser.find_element(By.ID, "report").text
    # the forms followed the text
    browser.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=forms]").click()
    WebDriverWait(browser, 10).until(lambda d: [e.get_attribute("value") for e in d.find_elements(
        By.CSS_SELECTOR, "[data-field='soil_layers.0.bottom']")] == ["45"])
    assert browser.find_elements(By.CSS_SELECTOR, "#drawing svg rect")


def test_deck_built_in_the_forms_gives_the_numbers_of_kavro_run(browser, live, expected, kavro_bin, tmp_path):
    open_page(browser, live)
    browser.find_element(By.ID, "new").click()
    WebDriverWait(browser, 10).until(lambda d: d.find_elements(By.ID, "fs-sections"))
    Select(browser.find_element(By.CSS_SELECTOR, "#fs-sections select")).select_by_visible_text("Elastic pipe")
    browser.find_element(By.ID, "add-layer").click()
    for field, value in (("soil_layers.0.bottom", 45), ("soil_layers.0.at_top.gamma", 50),
                         ("soil_layers.0.at_top.c", 400), ("soil_layers.0.at_top.eps50", 0.02),
                         ("soil_layers.0.at_bottom.gamma", 55), ("soil_layers.0.at_bottom.c", 900),
                         ("soil_layers.0.at_bottom.eps50", 0.01)):
        set_field(browser, field, value)
    browser.find_element(By.ID, "add-case").click()
    set_field(browser, "loading.cases.0.value1", 10000)
    WebDriverWait(browser, 10).until(
        lambda d: "1 1 10000.0 0.0 0.0 1" in tid(d, "deck-text").get_attribute("value")
        and "\n55.0 900.0 0.01\n" in tid(d, "deck-text").get_attribute("value"))
    text = tid(browser, "deck-text").get_attribute("value")
    run_and_wait(browser)
    assert tid(browser, "status").text == "Completed normally"
    direct = kavro.run(text, out=tmp_path, kavro=kavro_bin).case(1).head
    assert summary_value(browser, "head_deflection") == pytest.approx(direct.head_deflection, rel=1e-12)
    assert summary_value(browser, "max_moment") == pytest.approx(direct.max_moment, rel=1e-12)
    # the same pile, soil and load as the README's deck
    assert direct.head_deflection == pytest.approx(expected.head_deflection, rel=1e-12)
    charts_drawn(browser)


@pytest.mark.parametrize("start,new,form_part", [
    ("29000000.0", "29000x00.0             / modulus, psi", None),  # the forms cannot read it
    ("1 0.0 45.0", "1 0.0 -45.0", "fs-layers"),
    ("SOIL LAYERS", "SOIL LAYRES", None),
])
def test_one_line_mistake_shows_its_line(browser, live, start, new, form_part):
    open_page(browser, live)
    lines = DECK.split("\n")
    n = next(i for i, l in enumerate(lines, 1) if l.startswith(start))
    lines[n - 1] = new
    put_text(browser, "\n".join(lines))
    WebDriverWait(browser, 20).until(lambda d: f"Line {n}" in tid(d, "error").text)
    if form_part:  # shown beside the form part the line belongs to as well
        browser.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=forms]").click()
        WebDriverWait(browser, 10).until(
            lambda d: f"Line {n}" in d.find_element(By.CSS_SELECTOR, f"#{form_part} .fielderr").text)
    run_and_wait(browser)
    assert tid(browser, "status").text.startswith("Stopped on input error")
    assert f"Line {n}" in tid(browser, "error").text


def test_study_view_charts_head_deflection_against_a_value(browser, live, kavro_bin, tmp_path):
    open_page(browser, live)
    put_text(browser, DECK)
    browser.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=study]").click()
    WebDriverWait(browser, 20).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#study-field-1 option[value='loading.cases.0.value1']"))
    Select(browser.find_element(By.ID, "study-field-1")).select_by_value("loading.cases.0.value1")
    for k, v in (("from", 5000), ("to", 15000), ("n", 3)):
        inp = browser.find_element(By.ID, f"study-{k}-1")
        inp.clear()
        inp.send_keys(str(v))
    browser.find_element(By.ID, "study-run").click()
    WebDriverWait(browser, 60).until(lambda d: d.find_elements(By.CSS_SELECTOR, "[data-testid=study-table] tr"))
    rows = browser.find_elements(By.CSS_SELECTOR, "[data-testid=study-table] tr")
    heads = [c.text for c in rows[0].find_elements(By.TAG_NAME, "th")]
    # the varied value named in words with its unit, never by its path in the deck
    assert heads[:4] == ["Load case 1: Head shear (lb)", "Case", "Head deflection (in)", "Maximum moment (in-lb)"]
    assert [c.text for c in rows[1].find_elements(By.TAG_NAME, "td")][0] == "5,000"
    cells = [[c.get_attribute("data-value") for c in r.find_elements(By.TAG_NAME, "td")] for r in rows[1:]]
    assert [float(c[0]) for c in cells] == [5000, 10000, 15000]
    direct = kavro.run(DECK.replace("1 1 10000.0", "1 1 15000.0"), out=tmp_path, kavro=kavro_bin).case(1).head
    assert float(cells[2][2]) == pytest.approx(direct.head_deflection, rel=1e-5)
    assert float(cells[2][3]) == pytest.approx(direct.max_moment, rel=1e-5)
    assert len(browser.find_elements(By.CSS_SELECTOR, "#study-chart svg path")) > 5


def test_pushover_si_deck_charts_head_shear_against_head_deflection(browser, live, kavro_bin, tmp_path):
    """An SI push-over example: depths in m, the push-over chart of head shear
    and largest moment against head deflection with their units, and the
    push-over table with the numbers of kavro.run."""
    from pathlib import Path
    text = (Path(__file__).resolve().parents[2] / "examples" / "steel_pipe_sand_pushover_si.inp").read_text()
    r = kavro.run(text, out=tmp_path, kavro=kavro_bin)
    open_page(browser, live)
    put_text(browser, text)
    run_and_wait(browser)
    assert tid(browser, "status").text.startswith("Completed")
    assert summary_value(browser, "head_deflection") == pytest.approx(r.summary["head_deflection"][0], rel=1e-12)
    assert summary_value(browser, "depth_max_moment") == pytest.approx(r.summary["depth_max_moment"][0], rel=1e-12)
    assert "Depth of max moment (m)" in tid(browser, "summary").text
    assert "depth (m)" in chart_text(browser, "chart-moment")
    words = chart_text(browser, "chart-pushover")
    for w in ("head deflection (m)", "head shear |V| (kN)", "max moment |M| (kN-m)", "head shear |V|"):
        assert w in words, (w, words)
    assert len(browser.find_elements(By.CSS_SELECTOR, "#chart-pushover svg path")) > 5
    table = browser.find_element(By.CSS_SELECTOR, "[data-testid=pushover-table]")
    heads = [c.text for c in table.find_elements(By.TAG_NAME, "th")]
    assert "Head shear (kN)" in heads and "Head deflection (m)" in heads
    k = heads.index("Head shear (kN)")
    first = [c.get_attribute("data-value") for c in table.find_elements(By.CSS_SELECTOR, "tr")[1].find_elements(By.TAG_NAME, "td")]
    assert float(first[k]) == pytest.approx(r.pushover["head_shear"][0], rel=1e-5)
