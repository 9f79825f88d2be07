#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz and runs each for a fixed number of runs over its committed
# seeds. The seeds are only read; what the fuzzer finds new goes to
# build-fuzz/corpus/. A crash leaves its input in build-fuzz/ and fails.
# Usage: scripts/fuzz.sh [runs] [workfile-runs] [import-runs] [parse-runs] [workfile-parse-runs]
#                        [save-record-runs]
#   runs: of the grid file reader (default 1,000,000: about a minute)
#   workfile-runs: of the working-file open, which builds a whole window per
#   input, about 700 runs a second (default 2,000: a few seconds)
#   import-runs: of the consolidated-file import, which also builds a whole
#   window per input (default 1,000: under a minute)
#   parse-runs: of the import's parser alone, no window (default 1,000,000:
#   about a minute), over the committed seeds and the large shapes its seed
#   maker writes into build-fuzz/seeds/import/
#   workfile-parse-runs: of the working-file open's parser alone, no window
#   written to (default 1,000,000: about a minute), over the working-file seeds
#   save-record-runs: of the recovery of a save cut short, its save record
#   being the input, about 300 runs a second (default 5,000: under 20
#   seconds), over the committed seeds and those its seed maker writes into
#   build-fuzz/seeds/save-record/
# Each target removes its scratch folder (/dev/shm/kep-fuzz-*) when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build >/dev/null   # installs what the build needs

packages=(clang libclang-rt-dev)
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

runs="${1:-1000000}"
workfile_runs="${2:-2000}"
import_runs="${3:-1000}"
parse_runs="${4:-1000000}"
workfile_parse_runs="${5:-1000000}"
save_record_runs="${6:-5000}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEP_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target kep_fuzz_sheet_file kep_sheet_seeds kep_fuzz_workfile_open \
    kep_workfile_seeds kep_fuzz_workfile_parse kep_fuzz_import kep_fuzz_import_parse kep_import_seeds \
    kep_fuzz_save_record kep_save_record_seeds

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/corpus/sheet
build-fuzz/tests/fuzz/kep_fuzz_sheet_file -runs="$runs" -seed=1 -max_len=4096 -timeout=10 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus/sheet tests/data/fuzz/sheet

mkdir -p build-fuzz/corpus/workfile
build-fuzz/tests/fuzz/kep_fuzz_workfile_open -runs="$workfile_runs" -seed=1 -max_len=65536 -timeout=20 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus/workfile tests/data/fuzz/workfile

mkdir -p build-fuzz/corpus/workfile-parse
build-fuzz/tests/fuzz/kep_fuzz_workfile_parse -runs="$workfile_parse_runs" -seed=1 -max_len=65536 -timeout=10 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus/workfile-parse tests/data/fuzz/workfile

mkdir -p build-fuzz/corpus/import
build-fuzz/tests/fuzz/kep_fuzz_import -runs="$import_runs" -seed=1 -max_len=8192 -timeout=10 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus/import tests/data/fuzz/import

mkdir -p build-fuzz/corpus/import-parse build-fuzz/seeds/import
build-fuzz/tests/fuzz/kep_import_seeds build-fuzz/seeds/import large
build-fuzz/tests/fuzz/kep_fuzz_import_parse -runs="$parse_runs" -seed=1 -max_len=8192 -timeout=10 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus/import-parse tests/data/fuzz/import build-fuzz/seeds/import

mkdir -p build-fuzz/corpus/save-record build-fuzz/seeds/save-record
build-fuzz/tests/fuzz/kep_save_record_seeds build-fuzz/seeds/save-record
build-fuzz/tests/fuzz/kep_fuzz_save_record -runs="$save_record_runs" -seed=1 -max_len=2048 -timeout=10 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus/save-record tests/data/fuzz/save-record build-fuzz/seeds/save-record
