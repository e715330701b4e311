#!/usr/bin/env bash
# Runs the Python package's tests (python/tests) with the operating system's
# Python. Installs the Debian packages a fresh machine lacks and builds the
# kavro command when there is none (KAVRO_BIN unset and no build/kavro).
set -euo pipefail
cd "$(dirname "$0")/.."

py=/usr/bin/python3
need=()
[ -x "$py" ] || need+=(python3)
for pair in numpy:python3-numpy pandas:python3-pandas matplotlib:python3-matplotlib pytest:python3-pytest \
            distributed:python3-distributed psutil:python3-psutil; do
  mod=${pair%%:*} pkg=${pair#*:}
  { [ -x "$py" ] && "$py" -c "import $mod" 2>/dev/null; } || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${need[@]}"
fi

if [ -z "${KAVRO_BIN:-}" ] && [ ! -x build/kavro ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build --target kavro_cli
fi

MPLBACKEND=Agg "$py" -m pytest -q -p no:cacheprovider python/tests
