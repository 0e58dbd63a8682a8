#!/usr/bin/env bash
# Installs what is needed, builds Kalivant with its tests and benchmarks, and runs every test:
# once in a plain build, once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
# An unoptimised build compiles fastest, and the tests never measure speed. Line tables
# (-g1) are all a failure's stack trace needs and compile a quarter faster than full
# debug information.
bash scripts/build.sh build-test Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKALIVANT_TESTS=ON -DKALIVANT_BENCH=ON
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)" --timeout 300

# Any sanitizer report stops the test process, so the test fails and so does this run.
bash scripts/build.sh build-sanitize Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKALIVANT_SANITIZE=ON -DKALIVANT_TESTS=ON -DKALIVANT_BENCH=OFF
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --timeout 600
