#!/usr/bin/env bash
# Installs what the build needs (Debian 12), configures and builds.
# Usage: scripts/setup.sh [build-dir] [target]
#   build-dir defaults to build; with a target (e.g. kep, the program alone)
#   only that target and what it needs are built, otherwise everything.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev libssl-dev
          libgl-dev xvfb xauth poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="${1:-build}"
target=()
[ -n "${2:-}" ] && target=(--target "$2")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KEP_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"$(nproc)" "${target[@]}"
