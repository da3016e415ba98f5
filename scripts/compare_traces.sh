#!/usr/bin/env bash
# Plays every built game's main job with one seed, online and in test mode,
# on a base revision and on the work tree, and compares the traces byte for
# byte. A change that must not alter behaviour passes only when every pair
# is equal.
#
#   bash scripts/compare_traces.sh [BASE_REV]     (default: HEAD)
#
# The base is built once per commit in build/trace-base/<commit> (a git
# worktree of its own); its traces are kept there for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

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

same=0
differ=0
for row in "${rows[@]}"; do
  for mode in online test; do
    a="$base_dir/traces/row$row-$mode.jsonl"
    b="$root/build/trace-work/traces/row$row-$mode.jsonl"
    if cmp -s "$a" "$b"; then
      same=$((same + 1))
    else
      differ=$((differ + 1))
      echo "differs: row $row $mode ($(cmp "$a" "$b" 2>&1 | head -1))"
    fi
  done
done
echo "$same equal, $differ differ"
[ "$differ" -eq 0 ]
