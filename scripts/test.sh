#!/usr/bin/env bash
# Installs what is needed, builds Kalivant with its tests and benchmarks, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# An unoptimised build compiles fastest, and the tests never measure speed.
bash scripts/build.sh build-test Debug -DKALIVANT_TESTS=ON -DKALIVANT_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)" --timeout 300
