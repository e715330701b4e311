"""The page as an engineer works in it, in real Chromium (headless, through
chromedriver): a refused form value blocks Run, results of an older deck are
marked stale, undo and redo, unit conversion of the whole deck, display units,
plain labels, the water table, section pictures, the load-deflection curves,
the PDF button and the chart layout."""
from __future__ import annotations

import os
import re

import pytest

pytest.importorskip("fastapi", reason="python3-fastapi is not installed")
webdriver = pytest.importorskip("selenium.webdriver", reason="python3-selenium is not installed")
from selenium.common.exceptions import (  # noqa: E402
    ElementNotInteractableException, NoAlertPresentException, StaleElementReferenceException)
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

import kavro  # noqa: E402
from serve_support import ROOT, LiveServer, readme_deck, headless_chromium  # noqa: E402

CHROMIUM = os.environ.get("KAVRO_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("KAVRO_CHROMEDRIVER", "/usr/bin/chromedriver")
if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
    pytest.skip("chromium and chromedriver are not installed", allow_module_level=True)

DECK = readme_deck()


@pytest.fixture(scope="module")
def live(kavro_bin):
    s = LiveServer(kavro_bin)
    yield s
    s.stop()


@pytest.fixture(scope="module")
def browser():
    yield from headless_chromium(1600, 1200)


def wait(d, timeout):
    """A wait that reads the forms again when they are redrawn under it."""
    return WebDriverWait(d, timeout, ignored_exceptions=(StaleElementReferenceException,))


def tid(d, name):
    return d.find_element(By.CSS_SELECTOR, f"[data-testid={name}]")


def deck_text(d):
    return tid(d, "deck-text").get_attribute("value")


def status(d):
    return tid(d, "status").text


def open_page(d, live, width=1600):
    d.set_window_size(width, 1200)
    d.get(live.url + "/")
    wait(d, 30).until(lambda d: d.execute_script("return document.body.dataset.ready") == "1")


def put_text(d, text):
    d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=text]").click()
    ta = tid(d, "deck-text")
    d.execute_script("arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'));", ta, text)


def show_forms(d):
    d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=forms]").click()


def finished(d):
    return int(d.execute_script("return +(document.body.dataset.finished || 0)"))


def run_and_wait(d):
    before = finished(d)
    tid(d, "run").click()
    wait(d, 60).until(lambda d: finished(d) > before)


def load_readme(d, live):
    open_page(d, live)
    put_text(d, DECK)
    show_forms(d)
    wait(d, 20).until(lambda d: d.find_elements(By.CSS_SELECTOR, "[data-testid=opt-Increments]"))


def type_into(d, css, value):
    for attempt in range(3):  # the forms may be redrawn under the cursor as a check comes back
        try:
            inp = wait(d, 10).until(lambda d: d.find_element(By.CSS_SELECTOR, css))
            inp.clear()
            inp.send_keys(str(value), Keys.TAB)
            return
        except (StaleElementReferenceException, ElementNotInteractableException):
            if attempt == 2:
                raise


def stale(d):
    return tid(d, "summary").get_attribute("data-stale")


def summary_cell(d, key, case=1):
    return d.find_element(By.CSS_SELECTOR, f"[data-testid=summary] tr[data-case='{case}'] td[data-key={key}]")


# ---------------------------------------------------------------- the forms and what runs


@pytest.mark.parametrize("testid,value,deck_line,why", [
    ("opt-Increments", 5, "Increments 100", "outside 40 to 500"),
    ("opt-MaxIter", 10, "MaxIter 100", "outside 30 to 1000"),
    ("opt-Tolerance", 1, "Tolerance 1e-05", "outside"),
    ("opt-MaxDefl", "1e", "MaxDefl 10.0", "Deflection limit"),  # the browser reads no number
])
def test_a_refused_option_blocks_run_and_says_why(browser, live, testid, value, deck_line, why):
    d = browser
    load_readme(d, live)
    wait(d, 20).until(lambda d: status(d) == "Input checked: no errors")
    assert deck_line in deck_text(d).replace("1.0E-5", "1e-05")
    runs = finished(d)
    type_into(d, f"[data-testid={testid}]", value)
    tid(d, "run").click()  # at once, as an engineer would: Run must not take the old value
    wait(d, 10).until(lambda d: status(d).startswith("Cannot run"))
    assert why in status(d)
    field = tid(d, testid)
    assert "refused" in field.get_attribute("class") and field.get_attribute("aria-invalid") == "true"
    if why == "Deflection limit":
        assert re.search(r"Deflection limit(: not a number| needs a number)", status(d)), status(d)
    else:
        assert field.get_attribute("value") == str(value)
    assert tid(d, "run").get_attribute("aria-disabled") == "true"
    # the text keeps the last accepted value, nothing ran, and no check says "no errors" meanwhile
    assert deck_line in deck_text(d).replace("1.0E-5", "1e-05")
    assert finished(d) == runs
    assert "_" not in status(d)  # the field named as the form names it
    put_text(d, deck_text(d) + " ")  # an edit of the text: the text wins
    wait(d, 10).until(lambda d: status(d) == "Input checked: no errors")  # the text wins: forms refilled
    show_forms(d)
    assert "refused" not in tid(d, testid).get_attribute("class")
    assert tid(d, "run").get_attribute("aria-disabled") == "false"


def test_a_fixed_value_runs_with_exactly_what_the_form_shows(browser, live, kavro_bin, tmp_path):
    d = browser
    load_readme(d, live)
    type_into(d, "[data-testid=opt-Increments]", 5)
    wait(d, 10).until(lambda d: status(d).startswith("Cannot run"))
    type_into(d, "[data-testid=opt-Increments]", 120)
    run_and_wait(d)
    assert "Increments 120" in deck_text(d)
    assert status(d) == "Completed normally"
    assert "refused" not in tid(d, "opt-Increments").get_attribute("class")
    direct = kavro.run(deck_text(d), out=tmp_path, kavro=kavro_bin).case(1).head
    assert float(summary_cell(d, "head_deflection").get_attribute("data-value")) == pytest.approx(direct.head_deflection, rel=1e-12)


# ---------------------------------------------------------------- stale results, unsaved changes, undo


def test_results_are_stale_after_an_edit_until_the_next_run(browser, live):
    d = browser
    load_readme(d, live)
    assert stale(d) == "false"
    run_and_wait(d)
    assert stale(d) == "false" and not tid(d, "stale-note").is_displayed()
    put_text(d, DECK.replace("1 1 10000.0", "1 1 12000.0"))
    wait(d, 5).until(lambda d: stale(d) == "true")
    assert tid(d, "stale-note").is_displayed()
    assert float(d.execute_script("return getComputedStyle(document.getElementById('summary-wrap')).opacity")) < 0.6
    # an edit that gives an input error keeps them stale
    put_text(d, DECK.replace("1 0.0 45.0", "1 0.0 -45.0"))
    wait(d, 10).until(lambda d: "Line" in tid(d, "error").text)
    assert stale(d) == "true"
    put_text(d, DECK)  # back to the deck that ran: its results again
    wait(d, 5).until(lambda d: stale(d) == "false")
    put_text(d, DECK.replace("1 1 10000.0", "1 1 12000.0"))
    run_and_wait(d)
    assert stale(d) == "false"
    assert float(summary_cell(d, "head_shear").get_attribute("data-value")) == 12000.0


@pytest.mark.parametrize("action", ["new", "example"])
def test_new_deck_and_example_ask_before_discarding_and_leave_results_stale(browser, live, action):
    d = browser
    load_readme(d, live)
    run_and_wait(d)
    type_into(d, "[data-field='soil_layers.0.bottom']", 50)  # an unsaved change
    wait(d, 10).until(lambda d: "1 0.0 50.0" in deck_text(d))

    def act():
        if action == "new":
            d.find_element(By.ID, "new").click()
        else:
            Select(d.find_element(By.ID, "example")).select_by_value("drilled_shaft_soft_clay")

    act()
    alert = wait(d, 5).until(lambda d: d.switch_to.alert)
    assert "unsaved changes" in alert.text
    alert.dismiss()  # keep the work
    assert "1 0.0 50.0" in deck_text(d)
    act()
    wait(d, 5).until(lambda d: d.switch_to.alert).accept()
    wait(d, 10).until(lambda d: "1 0.0 50.0" not in deck_text(d))
    wait(d, 10).until(lambda d: stale(d) == "true")
    assert tid(d, "stale-note").is_displayed()
    # a deck just opened has nothing unsaved: replacing it asks nothing
    d.find_element(By.ID, "new").click()
    with pytest.raises(NoAlertPresentException):
        d.switch_to.alert.text  # noqa: B018


def test_undo_and_redo_of_form_and_text_edits(browser, live):
    d = browser
    load_readme(d, live)
    type_into(d, "[data-field='soil_layers.0.bottom']", 50)
    wait(d, 10).until(lambda d: "1 0.0 50.0" in deck_text(d))
    put_text(d, deck_text(d).replace("1 1 10000.0", "1 1 20000.0"))
    body = d.find_element(By.TAG_NAME, "body")
    body.send_keys(Keys.CONTROL, "z")  # the text edit
    wait(d, 10).until(lambda d: "1 1 10000.0" in deck_text(d) and "1 0.0 50.0" in deck_text(d))
    body.send_keys(Keys.CONTROL, "z")  # the form edit
    wait(d, 10).until(lambda d: "1 0.0 45.0" in deck_text(d))
    show_forms(d)
    wait(d, 10).until(lambda d: d.find_element(By.CSS_SELECTOR, "[data-field='soil_layers.0.bottom']").get_attribute("value") == "45")
    body.send_keys(Keys.CONTROL, "y")
    wait(d, 10).until(lambda d: "1 0.0 50.0" in deck_text(d))
    wait(d, 10).until(lambda d: d.find_element(By.CSS_SELECTOR, "[data-field='soil_layers.0.bottom']").get_attribute("value") == "50")
    body.send_keys(Keys.CONTROL, Keys.SHIFT, "z")
    wait(d, 10).until(lambda d: "1 1 20000.0" in deck_text(d))
    wait(d, 10).until(lambda d: d.find_element(By.CSS_SELECTOR, "[data-field='loading.cases.0.value1']").get_attribute("value") == "20000")
    # undo of a refused value: the forms show the deck again
    type_into(d, "[data-testid=opt-Increments]", 5)
    wait(d, 10).until(lambda d: status(d).startswith("Cannot run"))
    body.send_keys(Keys.CONTROL, "z")
    wait(d, 10).until(lambda d: tid(d, "opt-Increments").get_attribute("value") == "100")
    assert tid(d, "run").get_attribute("aria-disabled") == "false" and "1 1 20000.0" in deck_text(d)


# ---------------------------------------------------------------- units


def test_us_to_si_converts_every_value_and_says_so(browser, live):
    d = browser
    load_readme(d, live)
    Select(tid(d, "units")).select_by_value("SI")
    wait(d, 20).until(lambda d: "Converted every value" in status(d))
    text = deck_text(d)
    for v in ("609.6", "12.7", "12.192", "13.716", "44.48"):  # 24 in, 0.5 in, 40 ft, 45 ft, 10,000 lb
        assert v in text, (v, text)
    assert "Units SI" in text
    wait(d, 10).until(lambda d: d.find_element(By.CSS_SELECTOR, "[data-field='sections.0.shape.diameter_top']").get_attribute("value") == "609.6")
    label = d.find_element(By.CSS_SELECTOR, "[data-field='sections.0.shape.diameter_top']").find_element(By.XPATH, "..").text
    assert "mm" in label
    # and back: the deck the README gives
    Select(tid(d, "units")).select_by_value("USCS")
    wait(d, 20).until(lambda d: "Units USCS" in deck_text(d))
    assert "\n24.0\n" in deck_text(d) and "1 1 10000.0" in deck_text(d)


@pytest.mark.parametrize("choice,key,factor,unit", [
    (("force", "kips"), "head_shear", 1e-3, "kips"),
    (("moment", "kip-ft"), "max_moment", 1 / 12000, "kip-ft"),
    (("moment", "in-kips"), "max_moment", 1e-3, "in-kips"),
])
def test_results_in_the_display_units_chosen(browser, live, kavro_bin, tmp_path, choice, key, factor, unit):
    d = browser
    load_readme(d, live)
    run_and_wait(d)
    plain = float(summary_cell(d, key).get_attribute("data-value"))
    Select(tid(d, f"display-{choice[0]}")).select_by_value(choice[1])
    wait(d, 5).until(lambda d: summary_cell(d, key).get_attribute("data-unit") == unit)
    assert float(summary_cell(d, key).get_attribute("data-value")) == pytest.approx(plain * factor, rel=1e-12)
    assert f"({unit})" in tid(d, "summary").text
    axis = {"head_shear": "chart-shear", "max_moment": "chart-moment"}[key]
    words = " ".join(t.get_attribute("textContent") for t in d.find_elements(By.CSS_SELECTOR, f"[data-testid={axis}] svg text"))
    assert f"({unit})" in words


def test_values_keep_the_reports_digits(browser, live):
    """A moment of seven digits is shown whole, never rounded to six."""
    d = browser
    open_page(d, live)
    put_text(d, DECK.replace("1 1 10000.0", "1 1 20000.0"))
    run_and_wait(d)
    assert status(d) == "Completed normally"
    v = float(summary_cell(d, "max_moment").get_attribute("data-value"))
    assert abs(v) >= 1e6
    shown = summary_cell(d, "max_moment").text.replace(",", "")
    assert shown == str(round(v)) or float(shown) == pytest.approx(v, abs=0.5)


# ---------------------------------------------------------------- labels and pictures


IDENTIFIER = re.compile(r"\b[a-z]+_[a-z0-9_]+\b|\bvalue[12]\b|\bat_(top|bottom)\b")


@pytest.mark.parametrize("example", [None, "drilled_shaft_stiff_clay_lrfd", "steel_pipe_sand_pushover_si",
                                     "prestressed_square_pile_piedmont", "steel_hpile_bent_buckling"])
def test_no_visible_label_is_a_code_identifier(browser, live, example):
    d = browser
    if example:
        open_page(d, live)
        Select(d.find_element(By.ID, "example")).select_by_value(example)
        wait(d, 20).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#fs-sections fieldset"))
    else:
        load_readme(d, live)
    labels = d.execute_script(
        "return [...document.querySelectorAll('#forms label, #forms legend, #forms th, #forms option, #study-form option')]"
        ".map(e => e.childNodes.length ? [...e.childNodes].filter(n => n.nodeType === 3 || n.tagName === 'SPAN' || n.tagName === 'B')"
        ".map(n => n.textContent).join(' ') : e.textContent)")
    bad = [t for t in labels if IDENTIFIER.search(t)]
    assert not bad, bad
    # every number field has a plain name, and most a help line
    fields = d.find_elements(By.CSS_SELECTOR, "#forms input[type=number][data-field]")
    assert fields and all(f.get_attribute("data-label") for f in fields)
    helps = [f.get_attribute("title") for f in fields]
    assert sum(1 for h in helps if h and h != "") >= 0.8 * len(helps)


def test_the_study_names_its_values_with_units(browser, live):
    d = browser
    load_readme(d, live)
    d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=study]").click()
    opts = [o.text for o in d.find_elements(By.CSS_SELECTOR, "#study-field-1 option")]
    for want in ("Section 1: Length (ft) = 40", "Layer 1, top: Undrained shear strength c (psf) = 400",
                 "Load case 1: Head shear (lb) = 10000"):
        assert want in opts, (want, opts)


def test_section_pictures_draw_the_bars_to_scale(browser, live):
    d = browser
    open_page(d, live)
    Select(d.find_element(By.ID, "example")).select_by_value("drilled_shaft_stiff_clay_lrfd")
    wait(d, 20).until(lambda d: d.find_elements(By.CSS_SELECTOR, "[data-testid=section-picture]"))
    pics = d.find_elements(By.CSS_SELECTOR, "#fs-sections [data-testid=section-picture]")
    assert len(pics) == 2
    for i, pic in enumerate(pics):
        value = lambda f: float(d.find_element(By.CSS_SELECTOR, f"[data-field='sections.{i}.{f}']").get_attribute("value"))  # noqa: E731
        n = int(value("rebar.bundles") * value("rebar.bars_per_bundle"))
        bars = pic.find_elements(By.CSS_SELECTOR, "circle[fill='#8b1a1a']")
        assert len(bars) == n
        outline = max(float(c.get_attribute("r")) for c in pic.find_elements(By.TAG_NAME, "circle"))
        cover, diam, bar = value("rebar.cover"), value("diameter"), value("rebar.bar_diameter")
        # a bar's centre lies a cover and half a bar inside the outline, to scale
        c0 = bars[0]
        r = ((float(c0.get_attribute("cx")) - 80) ** 2 + (float(c0.get_attribute("cy")) - 80) ** 2) ** 0.5
        assert r / outline == pytest.approx((diam / 2 - cover - bar / 2) / (diam / 2), rel=0.02)


def test_water_table_fills_effective_unit_weights_and_is_drawn(browser, live):
    d = browser
    load_readme(d, live)
    type_into(d, "[data-testid=water-depth]", 20)
    for end, total in (("top", 110), ("bottom", 115)):
        type_into(d, f"[data-field='water.0.{end}']", total)
    d.find_element(By.ID, "water-fill").click()
    # the layer crossing the water table is split there; below it the water's 62.4 pcf is taken off
    wait(d, 10).until(lambda d: re.search(r"SOIL LAYERS\n2\b", deck_text(d)))
    soil = deck_text(d).split("SOIL LAYERS")[1].split("LOADING")[0]
    nums = [[float(x) for x in re.findall(r"-?\d+\.?\d*(?:[eE]-?\d+)?", ln.split("/")[0])] for ln in soil.strip().split("\n")]
    assert nums[0] == [2]
    assert nums[1][1:] == [0.0, 20.0] and nums[4][1:] == [20.0, 45.0]
    t20 = 110 + (115 - 110) * 20 / 45
    assert nums[2][0] == pytest.approx(110) and nums[3][0] == pytest.approx(t20, abs=1e-3)
    assert nums[5][0] == pytest.approx(t20 - 62.4, abs=1e-3) and nums[6][0] == pytest.approx(115 - 62.4, abs=1e-9)
    assert "water table at 20 ft" in d.find_element(By.ID, "water-note").text
    assert d.find_elements(By.CSS_SELECTOR, "#drawing [data-testid=water-table-line]")
    run_and_wait(d)
    words = " ".join(t.get_attribute("textContent") for t in d.find_elements(By.CSS_SELECTOR, "[data-testid=chart-deflection] svg text"))
    assert "water table" in words and "layer 2" in words


# ---------------------------------------------------------------- load curves, PDF, charts


def test_load_deflection_curves_in_one_click(browser, live, kavro_bin, tmp_path):
    d = browser
    load_readme(d, live)
    run_and_wait(d)
    tid(d, "load-curve").click()
    wait(d, 120).until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "[data-testid=chart-load-deflection] svg path")) > 5)
    assert status(d) == "Load–deflection curves computed"
    assert re.match(r"Load case 1.*: up to [\d.]+ × its load", tid(d, "load-curve-note").text), tid(d, "load-curve-note").text
    words = " ".join(t.get_attribute("textContent") for t in d.find_elements(By.CSS_SELECTOR, "[data-testid=chart-load-deflection] svg text"))
    for w in ("head deflection (in)", "head shear |V| (lb)", "max moment |M| (in-lb)", "Load case 1"):
        assert w in words, (w, words)
    # redrawn in kips with the other results
    Select(tid(d, "display-force")).select_by_value("kips")
    wait(d, 5).until(lambda d: "head shear |V| (kips)" in " ".join(
        t.get_attribute("textContent") for t in d.find_elements(By.CSS_SELECTOR, "[data-testid=chart-load-deflection] svg text")))


def test_pdf_button_asks_for_the_deck_that_ran(browser, live):
    d = browser
    load_readme(d, live)
    run_and_wait(d)
    # what the button sends and what comes back, seen from inside the page
    d.execute_script("""
      window.__pdf = null;
      const f = window.fetch;
      window.fetch = async (url, opt) => {
        const r = await f(url, opt);
        if (String(url).endsWith('/api/report.pdf')) {
          const b = await r.clone().arrayBuffer();
          window.__pdf = {body: JSON.parse(opt.body), type: r.headers.get('content-type'),
                          head: String.fromCharCode(...new Uint8Array(b.slice(0, 5)))};
        }
        return r;
      };""")
    tid(d, "pdf").click()
    wait(d, 120).until(lambda d: d.execute_script("return window.__pdf"))
    got = d.execute_script("return window.__pdf")
    assert got["type"] == "application/pdf" and got["head"] == "%PDF-"
    assert got["body"]["deck"].strip() == DECK.strip()
    wait(d, 10).until(lambda d: status(d) == "PDF report made")


@pytest.mark.parametrize("width,per_row", [(1600, 2), (760, 1)])
def test_charts_per_row_and_legends_whole(browser, live, width, per_row):
    d = browser
    open_page(d, live, width)
    text = (ROOT / "examples" / "drilled_shaft_stiff_clay_lrfd.inp").read_text()
    put_text(d, text)
    run_and_wait(d)
    tops = [tid(d, c).location["y"] for c in ("chart-deflection", "chart-moment", "chart-shear", "chart-soil-reaction")]
    rows = len(set(tops))
    assert rows == 4 // per_row
    # every legend entry of the three combinations is there whole, inside its chart
    chart = tid(d, "chart-deflection")
    words = [t.get_attribute("textContent") for t in chart.find_elements(By.CSS_SELECTOR, "svg text")]
    names = [w for w in words if re.match(r"^\d: ", w)]
    assert len(names) == 3 and all(not n.endswith("…") for n in names)
    box = chart.rect
    for t in chart.find_elements(By.CSS_SELECTOR, "svg text"):
        r = t.rect
        if r["width"]:
            assert box["x"] - 1 <= r["x"] and r["x"] + r["width"] <= box["x"] + box["width"] + 1, t.get_attribute("textContent")


def test_a_chart_enlarged_to_the_full_width_with_a_click_and_back(browser, live):
    d = browser
    load_readme(d, live)
    run_and_wait(d)
    chart = tid(d, "chart-moment")
    grid = d.find_element(By.CSS_SELECTOR, "#results .charts")
    narrow = chart.size["width"]
    assert narrow < 0.6 * grid.size["width"]

    def enlarge_icon():
        # the first tool of the chart's toolbox: the leftmost icon of its top right corner
        box = chart.rect
        icons = [p for p in chart.find_elements(By.CSS_SELECTOR, "svg path")
                 if p.rect["y"] < box["y"] + 30 and p.rect["x"] > box["x"] + box["width"] / 2 and 5 < p.rect["width"] <= 20]
        return min(icons, key=lambda p: p.rect["x"])

    webdriver.ActionChains(d).move_to_element(enlarge_icon()).click().perform()
    wait(d, 5).until(lambda d: chart.get_attribute("data-wide") == "true")
    wait(d, 5).until(lambda d: chart.size["width"] > 0.95 * grid.size["width"])
    assert chart.size["height"] > 560
    # the chart is drawn at its new size
    wait(d, 5).until(lambda d: float(d.execute_script(
        "return arguments[0].querySelector('svg').getAttribute('width')", chart)) > 0.9 * chart.size["width"])
    webdriver.ActionChains(d).move_to_element(enlarge_icon()).click().perform()
    wait(d, 5).until(lambda d: chart.get_attribute("data-wide") == "false")
    assert chart.size["width"] == pytest.approx(narrow, abs=2)


def capture_downloads(d):
    """Downloads seen from inside the page: each link clicked, its file name and text."""
    d.execute_script("""
      window.__downloads = [];
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function () {
        if (this.download) {
          const entry = {name: this.download, text: null};
          window.__downloads.push(entry);
          fetch(this.href).then(r => r.text()).then(t => { entry.text = t; });
          return;
        }
        return click.call(this);
      };""")


def test_downloads_are_named_after_the_title_whole_and_csv_headings_carry_units(browser, live):
    d = browser
    title = "Steel pipe pile in soft clay of the north abutment, pier 3 (design check)"
    load_readme(d, live)
    put_text(d, DECK.replace("Steel pipe pile in soft clay", title))
    run_and_wait(d)
    capture_downloads(d)
    for label in ("Summary CSV", "Profiles CSV", "Report (text)"):
        d.find_element(By.XPATH, f"//div[@id='downloads']/button[normalize-space()='{label}']").click()
    wait(d, 10).until(lambda d: all(x["text"] is not None for x in d.execute_script("return window.__downloads")) and
                               len(d.execute_script("return window.__downloads")) == 3)
    got = {x["name"]: x["text"] for x in d.execute_script("return window.__downloads")}
    stem = "Steel_pipe_pile_in_soft_clay_of_the_north_abutment_pier_3_design_check"
    assert set(got) == {f"{stem}_summary.csv", f"{stem}_profiles.csv", f"{stem}_report.txt"}, got.keys()
    head = got[f"{stem}_summary.csv"].split("\n")[0].split(",")
    assert head[:4] == ["case", "head_shear (lb)", "head_deflection (in)", "max_moment (in-lb)"]
    assert got[f"{stem}_profiles.csv"].split("\n")[0].startswith("case,depth (ft),deflection (in),moment (in-lb)")
    # in the display units chosen
    Select(tid(d, "display-moment")).select_by_value("kip-ft")
    capture_downloads(d)
    d.find_element(By.XPATH, "//div[@id='downloads']/button[normalize-space()='Summary CSV']").click()
    wait(d, 10).until(lambda d: (d.execute_script("return window.__downloads") or [{}])[0].get("text"))
    csv = d.execute_script("return window.__downloads")[0]["text"].split("\n")
    assert csv[0].split(",")[3] == "max_moment (kip-ft)"
    assert float(csv[1].split(",")[3]) == pytest.approx(float(summary_cell(d, "max_moment").get_attribute("data-value")), rel=1e-12)
    # the deck saved under the same name, as its text stands
    capture_downloads(d)
    d.find_element(By.ID, "save").click()
    wait(d, 10).until(lambda d: (d.execute_script("return window.__downloads") or [{}])[0].get("text"))
    saved = d.execute_script("return window.__downloads")[0]
    assert saved["name"] == f"{stem}.inp" and saved["text"] == deck_text(d)


@pytest.mark.parametrize("example", ["prestressed_sections_ei_only_si", "rock_socket_shaft_stiffness",
                                     "rectangular_concrete_pile_generic", "user_ei_pile_soil_movement_si",
                                     "steel_hpile_bent_buckling", "elastic_plastic_pile_soft_clay_si"])
def test_every_section_type_of_the_examples_is_drawn(browser, live, example):
    d = browser
    open_page(d, live)
    Select(d.find_element(By.ID, "example")).select_by_value(example)
    wait(d, 20).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#fs-sections fieldset.section"))
    sections = d.find_elements(By.CSS_SELECTOR, "#fs-sections fieldset.section")
    for s in sections:
        pic = s.find_element(By.CSS_SELECTOR, "[data-testid=section-picture]")
        assert "no dimensions" not in pic.text
        shapes = pic.find_elements(By.CSS_SELECTOR, "circle, rect, polygon")
        assert shapes and max(float(e.rect["width"]) for e in shapes) > 60, s.find_element(By.TAG_NAME, "legend").text


def test_forms_lock_while_the_text_holds_a_deck_they_cannot_show(browser, live):
    """Forms showing an older deck would run (and write back) something else
    than the text: they are locked under a note until the text is readable."""
    d = browser
    load_readme(d, live)
    put_text(d, DECK.replace("29000000.0", "29000x00.0"))
    show_forms(d)
    wait(d, 10).until(lambda d: tid(d, "forms-note").is_displayed())
    assert "cannot be shown" in tid(d, "forms-note").text
    assert d.execute_script("return document.getElementById('forms').inert") is True
    field = d.find_element(By.CSS_SELECTOR, "[data-testid=opt-Increments]")
    d.execute_script("arguments[0].focus()", field)
    assert d.execute_script("return document.activeElement") != field  # nothing in it takes the focus
    put_text(d, DECK)
    wait(d, 10).until(lambda d: d.execute_script("return document.getElementById('forms').inert") is False)
    show_forms(d)
    assert not tid(d, "forms-note").is_displayed()


@pytest.mark.parametrize("example,tip,load", [
    (None, "tip 40 ft", "V = 10,000 lb"),
    ("steel_pipe_sand_pushover_si", "tip 26 m", "V = 400 kN"),
])
def test_profile_drawing_tip_inside_and_loads_with_units(browser, live, example, tip, load):
    d = browser
    if example:
        open_page(d, live)
        Select(d.find_element(By.ID, "example")).select_by_value(example)
    else:
        load_readme(d, live)
    show_forms(d)
    wait(d, 20).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#drawing [data-testid=tip-label]"))
    svg = d.find_element(By.CSS_SELECTOR, "#drawing svg").rect
    label = d.find_element(By.CSS_SELECTOR, "#drawing [data-testid=tip-label]")
    assert label.text == tip
    r = label.rect
    assert svg["y"] <= r["y"] and r["y"] + r["height"] <= svg["y"] + svg["height"]
    words = [t.text for t in d.find_elements(By.CSS_SELECTOR, "#drawing svg text")]
    assert load in words, words


def test_a_study_run_stopped_on_an_error_says_why(browser, live):
    d = browser
    load_readme(d, live)
    d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=study]").click()
    wait(d, 20).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#study-field-1 option[value='sections.0.length']"))
    Select(d.find_element(By.ID, "study-field-1")).select_by_value("sections.0.length")
    for k, v in (("from", 40), ("to", 50), ("n", 2)):  # a 50 ft pile is longer than the 45 ft of soil
        inp = d.find_element(By.ID, f"study-{k}-1")
        inp.clear()
        inp.send_keys(str(v))
    d.find_element(By.ID, "study-run").click()
    wait(d, 60).until(lambda d: d.find_elements(By.CSS_SELECTOR, "[data-testid=study-table] tr"))
    rows = d.find_elements(By.CSS_SELECTOR, "[data-testid=study-table] tr")
    heads = [c.text for c in rows[0].find_elements(By.TAG_NAME, "th")]
    assert heads[0] == "Section 1: Length (ft)" and heads[-1] == "Status"
    cells = [[c.text for c in r.find_elements(By.TAG_NAME, "td")] for r in rows[1:]]
    assert cells[0][-1] == "completed normally" and cells[0][2] != ""
    assert cells[1][-1].startswith("stopped on input error") and cells[1][2] == ""
