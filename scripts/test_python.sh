#!/usr/bin/env bash
# Runs the Python package's tests (python/tests) with the operating system's
# Python, among them the install test (cmake --install of the build tree
# to a temporary prefix, pip install of the package into a virtual
# environment). Installs the Debian packages a fresh machine lacks and builds the
# kavro command when there is none (KAVRO_BIN unset and no build/kavro).
# The browser front end's tests need FastAPI, uvicorn, httpx, Selenium and
# Debian's chromium with chromium-driver (the page's chart library is
# vendored in the package: no npm at test time).
set -euo pipefail
cd "$(dirname "$0")/.."

py=/usr/bin/python3
need=()
[ -x "$py" ] || need+=(python3)
for pair in numpy:python3-numpy pandas:python3-pandas matplotlib:python3-matplotlib pytest:python3-pytest \
            distributed:python3-distributed setuptools:python3-setuptools fastapi:python3-fastapi \
            uvicorn:python3-uvicorn httpx:python3-httpx selenium:python3-selenium \
            psutil:python3-psutil; do
  mod=${pair%%:*} pkg=${pair#*:}
  { [ -x "$py" ] && "$py" -c "import $mod" 2>/dev/null; } || need+=("$pkg")
done
# the install test makes a virtual environment and pip-installs the package into it
if command -v dpkg >/dev/null && ! dpkg -s python3-venv >/dev/null 2>&1; then need+=(python3-venv); fi
[ -x /usr/bin/chromium ] || need+=(chromium)
[ -x /usr/bin/chromedriver ] || need+=(chromium-driver)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${need[@]}"
fi

if [ -z "${KAVRO_BIN:-}" ] && [ ! -x build/kavro ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build  # the command and the engine library (the install test installs both)
fi

# python/tests/test_verification.py also runs scripts/verification.py --check:
# the verification document must be current and every case within tolerance.
MPLBACKEND=Agg "$py" -m pytest -q -p no:cacheprovider python/tests
