#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time over its seed
# inputs in fuzz/corpus/<target>. Exits non-zero on any finding; the input that
# caused it is kept in build/fuzz/findings/ and named in the output.
#
#   scripts/fuzz.sh [--time SECONDS] [TARGET...]   fuzz (60 s a target by default)
#   scripts/fuzz.sh --seeds                        rewrite the generated seed inputs
#
# New inputs found while fuzzing go to build/fuzz/corpus/<target>, never into
# the repository's seed folders.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(frame_reader records json scene version_list remember)
seconds=60
seeds=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --time)
      [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: --time needs a number of seconds" >&2; exit 2; }
      seconds="$2"; shift 2 ;;
    --seeds) seeds=1; shift ;;
    -*) echo "usage: $0 [--time SECONDS] [--seeds] [TARGET...]" >&2; exit 2 ;;
    *)
      [[ " ${all_targets[*]} " == *" $1 "* ]] || { echo "fuzz: no target '$1' (${all_targets[*]})" >&2; exit 2; }
      targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

bash scripts/setup.sh
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
cmake --preset fuzz >/dev/null
build=build/fuzz

if [ "$seeds" -eq 1 ]; then
  cmake --build --preset fuzz -j "$jobs" --target fuzz_seeds bundle_packer
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  "$build/fuzz/fuzz_seeds" "$tmp/seeds"
  "$build/tools/bundle_packer" assets/scenes "$tmp/bundles" >/dev/null
  mkdir -p "$tmp/seeds/json" "$tmp/seeds/scene"
  cp "$tmp/bundles"/* "$tmp/seeds/json/"
  # Scene seeds: each scene as its bundle carries it, parts already mounted.
  python3 - "$tmp/bundles" "$tmp/seeds/scene" <<'PY'
import json, os, sys
src, out = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(src)):
    if name == "Android":
        continue
    with open(os.path.join(src, name), encoding="utf-8") as f:
        bundle = json.load(f)
    for scene in bundle.get("scenes", []):
        with open(os.path.join(out, scene["scene"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(scene, f, separators=(",", ":"))
PY
  for t in "${all_targets[@]}"; do
    mkdir -p "fuzz/corpus/$t"
    # Regression inputs (regress-*) stay; the generated seeds are replaced.
    find "fuzz/corpus/$t" -type f ! -name 'regress-*' -delete
    cp "$tmp/seeds/$t"/* "fuzz/corpus/$t/"
  done
  du -sh fuzz/corpus
  exit 0
fi

cmake --build --preset fuzz -j "$jobs"

# Longest input per target: a whole frame (8192 bytes) with room for pieces.
max_len() {
  case "$1" in
    frame_reader) echo 20000 ;;
    records) echo 8300 ;;
    *) echo 32768 ;;
  esac
}

# Tokens that the reader looks for, so that mutations reach past its first checks.
dict_of() {
  case "$1" in
    json | scene) echo fuzz/json.dict ;;
    version_list) echo fuzz/version_list.dict ;;
  esac
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/findings" "$build/logs"
failed=()
summary=()
for t in "${targets[@]}"; do
  exe="$build/fuzz/${t}_fuzz"
  log="$build/logs/$t.log"
  mkdir -p "$build/corpus/$t"
  echo "== fuzz $t for ${seconds}s"
  status=0
  dict=$(dict_of "$t")
  "$exe" "$build/corpus/$t" "fuzz/corpus/$t" ${dict:+-dict="$dict"} \
    -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$t-" >"$log" 2>&1 || status=$?
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  eps=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || true)
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || true)
  line="$t: ${cov:-cov: ? ft: ?}, ${eps:-?} exec/s, ${runs:-?} runs"
  if [ "$status" -ne 0 ]; then
    tail -40 "$log"
    unit=$(grep -oE 'Test unit written to [^ ]+' "$log" | tail -1 | sed 's/Test unit written to //' || true)
    line="$line, FINDING (exit $status): reproducer ${unit:-not written}, log $log"
    failed+=("$t")
  fi
  echo "$line"
  summary+=("$line")
done

echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}" >&2
  exit 1
fi
