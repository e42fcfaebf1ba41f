#!/usr/bin/env bash
# Runs every benchmark of a build folder, then times the engine against its Lua 5.4 twins
# (bench/lua/) in the same run: medians of 15 repetitions, CPU time, Lua time / engine time; and
# whole processes against native tools (peers_compare.sh, process_compare.sh).
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
for bench in "$build"/bin/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_counters_tabular=true
done
if [ -x "$build/bin/painter_bench" ] && command -v lua5.4 >/dev/null; then
  "$(dirname "$0")/painter_compare.sh" "$build"
fi
if [ -x "$build/bin/zoltc" ] && [ -x /usr/bin/convert ] && command -v lua5.4 >/dev/null; then
  "$(dirname "$0")/peers_compare.sh" "$build"
fi
if [ -x "$build/bin/zoltc" ] && command -v hyperfine >/dev/null; then
  "$(dirname "$0")/process_compare.sh" "$build"
fi
if [ -x "$build/bin/engine_bench" ] && [ -x "$build/bin/quinto_bench" ] && command -v lua5.4 >/dev/null; then
  . "$here/csv_medians.sh"
  repeat=(--benchmark_repetitions=15 --benchmark_report_aggregates_only=true --benchmark_format=csv)
  # One run per kind of counter: the CSV output wants the same counters in every row.
  loops=$("$build/bin/engine_bench" --benchmark_filter='^TightLoop/' "${repeat[@]}" 2>/dev/null)
  negatives=$("$build/bin/engine_bench" --benchmark_filter='^Negative/' "${repeat[@]}" 2>/dev/null)
  compiles=$("$build/bin/engine_bench" --benchmark_filter='^CompileHundredPrograms$' "${repeat[@]}" 2>/dev/null)
  turns=$("$build/bin/quinto_bench" --benchmark_filter='^BM_StandardTurnMidGame$' "${repeat[@]}" 2>/dev/null)

  loop=$(scaled "$(median "$loops" TightLoop/fast ns_per_round)" 1e9)
  loop_chain=$(scaled "$(median "$loops" TightLoop/OnChain ns_per_round)" 1e9)
  negative=$(scaled "$(median "$negatives" Negative/fast ns_per_pixel)" 1e9)
  negative_chain=$(scaled "$(median "$negatives" Negative/OnChain ns_per_pixel)" 1e9)
  compile=$(scaled "$(median "$compiles" CompileHundredPrograms us_per_program)" 1e6)
  turn=$(median "$turns" BM_StandardTurnMidGame cpu_time)

  lua_loop=$(lua5.4 "$here/lua/tight_loop.lua")
  lua_negative=$(lua5.4 "$here/lua/negative.lua")
  lua_compile=$(lua5.4 "$here/lua/compile.lua")
  lua_turn=$(lua5.4 "$here/lua/standard_twin.lua" --time "$here/../tests/boardgame/positions/mid_game.txt")

  echo "== the engine against Lua 5.4 with local variables (medians, CPU time)"
  printf '%-34s %12s %12s %12s %8s\n' "" "engine" "(chain)" "Lua" "Lua/ours"
  printf '%-34s %12s %12s %12s %8s\n' "tight loop, ns a round" "$loop" "$loop_chain" "$lua_loop" "$(ratio "$lua_loop" "$loop")"
  printf '%-34s %12s %12s %12s %8s\n' "Negative on a buffer, ns a pixel" "$negative" "$negative_chain" "$lua_negative" \
    "$(ratio "$lua_negative" "$negative")"
  printf '%-34s %12s %12s %12s %8s\n' "Standard turn, 40 marks, us" "$turn" "" "$lua_turn" "$(ratio "$lua_turn" "$turn")"
  printf '%-34s %12s %12s %12s %8s\n' "compiling ten lines, us" "$compile" "" "$lua_compile" "$(ratio "$lua_compile" "$compile")"
fi
