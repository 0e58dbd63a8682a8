#!/usr/bin/env bash
# Installs what is needed, builds Kalivant and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build RelWithDebInfo -DKALIVANT_TESTS=OFF -DKALIVANT_BENCH=OFF
exec ./build/kalivant "$@"
