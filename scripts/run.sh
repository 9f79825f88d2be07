#!/usr/bin/env bash
# Sets up, builds and starts the program. Only the program is built, not the
# tests and benchmarks (scripts/test.sh builds those).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build kep
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display. Start the program in a virtual one with:" >&2
  echo "  xvfb-run -a -s '-screen 0 1366x768x24' build/kep" >&2
  exit 1
fi
exec build/kep
