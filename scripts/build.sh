#!/usr/bin/env bash
# Configures and builds Kalivant.
# Usage: build.sh BUILD_FOLDER BUILD_TYPE [extra CMake options]
set -euo pipefail
cd "$(dirname "$0")/.."
folder="$1"; type="$2"; shift 2
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
cmake --build "$folder" --parallel "$(nproc)"
