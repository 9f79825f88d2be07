#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >/dev/null   # installs what is missing
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKEP_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target kep_core_tests kep_qt_tests kep_memory_tests
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The benchmarks are not built here, so the tests that run them (the repeats,
# and the screens' benchmark ending well) run only in the plain build
# (scripts/test.sh).
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 600 -E '^(bench_repeats|qt_bench_exits)$'
