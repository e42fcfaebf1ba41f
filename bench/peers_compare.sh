#!/usr/bin/env bash
# The painter's effects and the engine's loop against their peers from Debian packages, in one run
# (installed by `make bench`): ImageMagick's /usr/bin/convert, G'MIC's gmic, lua5.4 and luajit -joff.
# Whole processes: medians of 7 runs, wall and CPU (user + system) time, each net of the same tool's
# do-nothing run on the same picture (ours: the effect on a one-pixel selection). In-process figures
# come from the benchmarks of this build.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
zoltc=$build/bin/zoltc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert=/usr/bin/convert  # /usr/local/bin/convert may be a wrapper script
runs=7

# Median of `runs` runs of a command: "wall_ms cpu_ms".
timed() {
  local samples=()
  for _ in $(seq "$runs"); do
    local line
    line=$( { TIMEFORMAT='%R %U %S'; time "$@" >/dev/null 2>&1; } 2>&1 )
    samples+=("$(awk '{ printf "%.1f %.1f", $1 * 1000, ($2 + $3) * 1000 }' <<<"$line")")
  done
  local middle=$(( (runs + 1) / 2 ))
  local wall cpu
  wall=$(printf '%s\n' "${samples[@]}" | awk '{ print $1 }' | sort -n | sed -n "${middle}p")
  cpu=$(printf '%s\n' "${samples[@]}" | awk '{ print $2 }' | sort -n | sed -n "${middle}p")
  echo "$wall $cpu"
}
net() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a - b }'; }
row() {  # label, "wall cpu" of the work, "wall cpu" of the do-nothing run
  read -r w c <<<"$2"
  read -r w0 c0 <<<"$3"
  printf '%-40s %10s %10s %10s %10s\n' "$1" "$w" "$c" "$(net "$w" "$w0")" "$(net "$c" "$c0")"
}

"$convert" -size 1920x1080 gradient:red-blue -type TrueColor BMP3:"$work/in.bmp"
cd "$work"

echo "== whole processes on a 1920 x 1080 BMP, ms (medians of $runs)"
printf '%-40s %10s %10s %10s %10s\n' "" "wall" "cpu" "net wall" "net cpu"
ours0=$(timed "$zoltc" effect Negative in.bmp out.bmp --select 0,0,1,1)
row "zoltc effect Negative" "$(timed "$zoltc" effect Negative in.bmp out.bmp)" "$ours0"
row "zoltc effect \"Rotate 20 CCW\"" "$(timed "$zoltc" effect "Rotate 20 CCW" in.bmp out.bmp)" "$ours0"
row "zoltc effect \"Cross wave\"" "$(timed "$zoltc" effect "Cross wave" in.bmp out.bmp)" "$ours0"
im0=$(timed "$convert" in.bmp BMP3:out.bmp)
row "convert -negate" "$(timed "$convert" in.bmp -negate BMP3:out.bmp)" "$im0"
row "convert -distort SRT -20" "$(timed "$convert" in.bmp -distort SRT -20 BMP3:out.bmp)" "$im0"
if command -v gmic >/dev/null; then
  gm0=$(timed gmic -v - in.bmp -o out.bmp)
  row "gmic -negate" "$(timed gmic -v - in.bmp -negate -o out.bmp)" "$gm0"
  row "gmic -fill 255-i (per-pixel maths)" "$(timed gmic -v - in.bmp -fill 255-i -o out.bmp)" "$gm0"
  row "gmic -rotate -20" "$(timed gmic -v - in.bmp -rotate -20,1,0,50%,50% -o out.bmp)" "$gm0"
fi

. "$here/csv_medians.sh"
repeat=(--benchmark_repetitions=7 --benchmark_report_aggregates_only=true --benchmark_format=csv)

echo "== in process (medians, CPU time)"
walk=$(scaled "$(median "$("$build/bin/engine_bench" --benchmark_filter='^NegativeWalk$' "${repeat[@]}" 2>/dev/null)" \
         NegativeWalk ns_per_pixel)" 1e9)
painter=$("$build/bin/painter_bench" --benchmark_filter='^NegativeFullHd$' "${repeat[@]}" 2>/dev/null |
          awk -F, '/^"NegativeFullHd_median"/ { print $NF }')
loop=$(scaled "$(median "$("$build/bin/engine_bench" --benchmark_filter='^TightLoop/fast$' "${repeat[@]}" 2>/dev/null)" \
         TightLoop/fast ns_per_round)" 1e9)
lua_negative=$(lua5.4 "$here/painter_negative.lua")
lua_loop=$(lua5.4 "$here/lua/tight_loop.lua")
printf '%-44s %10s\n' "Negative, engine walk over full HD, ns/pixel" "$walk"
printf '%-44s %10s\n' "Negative, pictor's whole effect run, ns/pixel" "$painter"
printf '%-44s %10s\n' "Negative, lua5.4, ns/pixel" "$lua_negative"
printf '%-44s %10s\n' "tight loop, ns a round" "$loop"
printf '%-44s %10s   %s x ours\n' "tight loop, lua5.4" "$lua_loop" "$(ratio "$lua_loop" "$loop")"
if command -v luajit >/dev/null; then
  jit_negative=$(luajit -joff "$here/painter_negative.lua")
  jit_loop=$(luajit -joff "$here/lua/tight_loop.lua")
  printf '%-44s %10s\n' "Negative, luajit -joff, ns/pixel" "$jit_negative"
  printf '%-44s %10s   %s x ours\n' "tight loop, luajit -joff" "$jit_loop" "$(ratio "$jit_loop" "$loop")"
fi
