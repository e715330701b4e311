"""Benchmark of the browser front end (python3 -m kavro serve) on this machine:

  * the page's first load in headless Chromium (navigation start to the page
    ready, a fresh profile, so nothing cached);
  * from a click on Run to the four profile charts drawn, for the README's deck;
  * twenty concurrent users, each posting the README's deck (with its own head
    shear) to /api/run at once: wall time and each answer's latency.

    KAVRO_BIN=build/kavro python3 bench/web_bench.py [--repeat N] [--screenshot docs/frontend.png]

Only loopback traffic: the server listens on 127.0.0.1.
"""
from __future__ import annotations

import argparse
import concurrent.futures as cf
import os
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "python"))
sys.path.insert(0, str(ROOT / "python" / "tests"))

from serve_support import LiveServer, post, readme_deck  # noqa: E402


def browser():
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    profile = tempfile.mkdtemp(prefix="kavro-bench-chromium-")
    o = webdriver.ChromeOptions()
    o.binary_location = "/usr/bin/chromium"
    for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
              f"--user-data-dir={profile}", "--window-size=1500,1150"):
        o.add_argument(a)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o), profile


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--repeat", type=int, default=5)
    ap.add_argument("--screenshot", help="save a screenshot of the page with the README deck's results")
    args = ap.parse_args()
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait

    kavro_bin = os.environ.get("KAVRO_BIN") or str(ROOT / "build" / "kavro")
    deck = readme_deck()
    server = LiveServer(kavro_bin)
    try:
        loads, runs = [], []
        for k in range(args.repeat):
            d, profile = browser()
            try:
                d.get(server.url + "/")
                WebDriverWait(d, 30).until(lambda d: d.execute_script("return document.body.dataset.ready") == "1")
                # the page notes when it was ready, on its clock that starts at navigation
                loads.append(float(d.execute_script("return document.body.dataset.readyMs")) / 1000.0)
                d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=text]").click()
                ta = d.find_element(By.CSS_SELECTOR, "[data-testid=deck-text]")
                d.execute_script("arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'));",
                                 ta, deck)
                time.sleep(0.8)  # the live check and the forms settle
                ms = d.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    const ids = ["chart-deflection", "chart-moment", "chart-shear", "chart-soil-reaction"];
                    const before = +(document.body.dataset.runs || 0);
                    const t0 = performance.now();
                    document.querySelector("[data-testid=run]").click();
                    (function wait() {
                      const drawn = +(document.body.dataset.runs || 0) > before &&
                        ids.every((id) => document.querySelectorAll(`[data-testid=${id}] svg path`).length > 10);
                      if (drawn) requestAnimationFrame(() => done(performance.now() - t0)); else setTimeout(wait, 2);
                    })();""")
                runs.append(ms / 1000.0)
                if args.screenshot and k == 0:
                    d.find_element(By.CSS_SELECTOR, ".tabs button[data-tab=forms]").click()
                    time.sleep(0.5)
                    d.save_screenshot(args.screenshot)
            finally:
                d.quit()
                shutil.rmtree(profile, ignore_errors=True)

        shears = [1000.0 * (i + 1) for i in range(20)]
        decks = [deck.replace("1 1 10000.0 0.0", f"1 1 {v} 0.0") for v in shears]
        rounds = []
        for _ in range(args.repeat):
            def one(k):
                t0 = time.perf_counter()
                code, js = post(server.url + "/api/run", {"deck": decks[k]})
                assert code == 200 and js["summary"][0]["head_shear"] == shears[k], js
                return time.perf_counter() - t0
            t0 = time.perf_counter()
            with cf.ThreadPoolExecutor(max_workers=20) as ex:
                lat = list(ex.map(one, range(20)))
            rounds.append((time.perf_counter() - t0, lat))
    finally:
        server.stop()

    med = statistics.median
    print(f"machine: {os.cpu_count()} cores; {args.repeat} repetitions; medians (min-max)")
    print(f"page first load (fresh profile, to page ready): {med(loads) * 1000:.0f} ms "
          f"({min(loads) * 1000:.0f}-{max(loads) * 1000:.0f})")
    print(f"run button to the four charts drawn, README deck: {med(runs) * 1000:.0f} ms "
          f"({min(runs) * 1000:.0f}-{max(runs) * 1000:.0f})")
    walls = [w for w, _ in rounds]
    lats = [x for _, lat in rounds for x in lat]
    print(f"twenty concurrent users, /api/run each: all answered in {med(walls) * 1000:.0f} ms "
          f"({min(walls) * 1000:.0f}-{max(walls) * 1000:.0f}); latency median {med(lats) * 1000:.0f} ms, "
          f"worst {max(lats) * 1000:.0f} ms; {20 / med(walls):.0f} runs/s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
