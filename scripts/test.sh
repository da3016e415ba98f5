#!/usr/bin/env bash
# Sets up, builds and runs every test. With --sanitize the AddressSanitizer and
# UndefinedBehaviorSanitizer build's tests run as well.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh
jobs=$(nproc)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

# The benchmarks are built and run once as a smoke check with small counts
# (spins, builds and cycles per case); their figures are not judged.
for b in build/ci/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  SLOT_BENCH_SPINS=2 SLOT_BENCH_BUILDS=2 SLOT_BENCH_CYCLES=1 "$b" --benchmark_min_time=0.01
done

if [ "$sanitize" -eq 1 ]; then
  # On CI the plain build has done its part: its disk goes to the sanitizer
  # build (a CI machine's disk can be small).
  if [ -n "${CI:-}" ]; then rm -rf build/ci; fi
  cmake --preset asan
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
fi
