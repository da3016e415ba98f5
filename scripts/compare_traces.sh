#!/usr/bin/env bash
# Plays every built game's main job with one seed, online and in test mode,
# on a base revision and on the work tree, and compares the traces byte for
# byte. A change that must not alter behaviour passes only when every pair
# is equal.
#
#   bash scripts/compare_traces.sh [--ignore-spin-fields F1,F2,...] [BASE_REV]
#                                                  (default: HEAD)
#
# With --ignore-spin-fields the named fields of every "spin" record are left
# out of both traces before they are compared (jq), for a change that adds
# fields to the record and must leave the others as they were; a pair that
# still differs is shown by its first differing spin record.
#
# The base is built once per commit in build/trace-base/<commit> (a git
# worktree of its own); its traces are kept there for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

ignore=""
if [ "${1:-}" = "--ignore-spin-fields" ]; then
  ignore=${2:?"--ignore-spin-fields takes a comma-separated list of fields"}
  shift 2
fi
base_rev=${1:-HEAD}
base=$(git rev-parse --verify "$base_rev^{commit}")
jobs=${JOBS:-4}  # the machine is shared; JOBS=N for more

seed=7
spins=30

build_tree() {  # source folder, build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLOT_BENCHMARKS=OFF >/dev/null
  cmake --build "$2" -j "$jobs" --target slotclient scene_bundles >/dev/null
}

play_all() {  # build folder, trace folder
  mkdir -p "$2"
  local pids=()
  for row in "${rows[@]}"; do
    for mode in online test; do
      local extra=()
      [ "$mode" = test ] && extra=(--test-mode)
      "$1/app/slotclient" --main-job --game "$row" --seed "$seed" --spins "$spins" "${extra[@]}" \
        --trace "$2/row$row-$mode.jsonl" >"$2/row$row-$mode.out" 2>&1 &
      pids+=($!)
    done
  done
  local failed=0
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  return $failed
}

# The lobby rows of the games built at the base: its catalogue's rows whose
# module folder exists there.
built_rows() {  # commit
  local line module row
  git show "$1:session/game_catalogue.h" |
    sed -nE 's/^ *\{ *([0-9]+), "([gt][0-9][0-9])".*/\2 \1/p' |
    while read -r module row; do
      git cat-file -e "$1:games/$module" 2>/dev/null && echo "$row"
    done
}
mapfile -t rows < <(built_rows "$base")
[ "${#rows[@]}" -gt 0 ] || { echo "no built game at the base"; exit 1; }

base_dir="$root/build/trace-base/$base"
if [ ! -f "$base_dir/traces/done" ]; then
  echo "== building the base $base"
  rm -rf "$base_dir"
  mkdir -p "$base_dir"
  git worktree add --detach "$base_dir/src" "$base" >/dev/null 2>&1
  build_tree "$base_dir/src" "$base_dir/build"
  play_all "$base_dir/build" "$base_dir/traces" || { echo "the base's main jobs failed"; exit 1; }
  touch "$base_dir/traces/done"
  git worktree remove --force "$base_dir/src" >/dev/null 2>&1 || true
  rm -rf "$base_dir/build"
fi

echo "== building the work tree"
build_tree "$root" "$root/build/trace-work"
rm -rf "$root/build/trace-work/traces"
play_all "$root/build/trace-work" "$root/build/trace-work/traces" || echo "some main jobs of the work tree failed"

# A trace with the ignored fields of its spin records left out.
filtered() {  # trace, output
  local fields
  fields=$(echo "$ignore" | sed -E 's/([^,]+)/."\1"/g')
  jq -c "if .event == \"spin\" then del($fields) else . end" "$1" >"$2"
}

same=0
differ=0
cmp_dir="$root/build/trace-work/compared"
rm -rf "$cmp_dir"
mkdir -p "$cmp_dir"
for row in "${rows[@]}"; do
  for mode in online test; do
    a="$base_dir/traces/row$row-$mode.jsonl"
    b="$root/build/trace-work/traces/row$row-$mode.jsonl"
    if [ -n "$ignore" ]; then
      filtered "$a" "$cmp_dir/row$row-$mode.base.jsonl"
      filtered "$b" "$cmp_dir/row$row-$mode.work.jsonl"
      a="$cmp_dir/row$row-$mode.base.jsonl"
      b="$cmp_dir/row$row-$mode.work.jsonl"
    fi
    if cmp -s "$a" "$b"; then
      same=$((same + 1))
    else
      differ=$((differ + 1))
      echo "differs: row $row $mode ($(cmp "$a" "$b" 2>&1 | head -1))"
      if [ -n "$ignore" ]; then
        line=$( (cmp "$a" "$b" 2>/dev/null || true) | sed -nE 's/.* line ([0-9]+).*/\1/p')
        [ -n "$line" ] && { echo "  base: $(sed -n "${line}p" "$a" | cut -c1-400)"; echo "  work: $(sed -n "${line}p" "$b" | cut -c1-400)"; }
      fi
    fi
  done
done
echo "$same equal, $differ differ"
[ "$differ" -eq 0 ]
