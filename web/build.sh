#!/usr/bin/env bash
# Installs the page's front-end packages exactly as package-lock.json pins
# them (npm ci, from the npm registry, no install scripts) and copies the
# files the page loads into python/kavro/serve/static/vendor/.
# The copies are committed, so the server needs neither npm nor a network;
# run this after changing package.json to refresh them.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --ignore-scripts
mkdir -p ../python/kavro/serve/static/vendor
cp node_modules/echarts/dist/echarts.common.min.js ../python/kavro/serve/static/vendor/echarts.common.min.js
cp node_modules/echarts/LICENSE ../python/kavro/serve/static/vendor/echarts.LICENSE
echo "web/build.sh: vendor files copied"
