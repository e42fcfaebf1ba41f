#!/usr/bin/env bash
# Whole processes against the native tools a learner knows, each pair timed in one run so that the
# ratio holds while the machine's speed drifts:
#   zoltc effect Negative on a 1920 x 1080 bitmap   against  convert in.bmp -negate out.bmp
#   zoltc run of an empty program                   against  lua5.4 -e ''
# Each pair is timed ROUNDS times (hyperfine, RUNS runs after a warm-up); a round prints the median
# wall time and the mean processor time (user + system) of both, and ours / theirs. Quote the
# median of the rounds' ratios: on a busy machine the processor time is the steadier figure.
#   bench/process_compare.sh [BUILD-DIR]        (RUNS=30 ROUNDS=3 by default)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-30}
rounds=${ROUNDS:-3}
zoltc=$(realpath "$build/bin/zoltc")
# /usr/bin/convert itself: a convert earlier on the PATH may be a wrapper script.
convert=/usr/bin/convert
for tool in hyperfine lua5.4 "$convert"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (make bench installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$convert" -size 1920x1080 gradient:navy-orange -type TrueColor "BMP3:$work/in.bmp"
: >"$work/empty.txt"

# compare TITLE OURS THEIRS: one round; prints the row and appends the two ratios to ratios.txt.
compare() {
  # Its warnings about outliers go too: the rounds are there for them.
  hyperfine -N --warmup 3 --runs "$runs" --export-csv "$work/round.csv" "$2" "$3" >/dev/null 2>&1
  awk -F, -v title="$1" '
    NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
    { wall[NR - 1] = $column["median"] * 1000; cpu[NR - 1] = ($column["user"] + $column["system"]) * 1000 }
    END {
      printf "%-28s wall %7.1f / %7.1f ms = %5.2f   cpu %7.1f / %7.1f ms = %5.2f\n",
             title, wall[1], wall[2], wall[1] / wall[2], cpu[1], cpu[2], cpu[1] / cpu[2]
      printf "%s\t%f\t%f\n", title, wall[1] / wall[2], cpu[1] / cpu[2] >> "'"$work/ratios.txt"'"
    }' "$work/round.csv"
}

echo "== whole processes, ours / theirs (median wall, mean user + system)"
cd "$work"
for round in $(seq "$rounds"); do
  compare "effect Negative / convert" "$zoltc effect Negative in.bmp ours.bmp" "$convert in.bmp -negate theirs.bmp"
  compare "run empty / lua5.4 -e ''" "$zoltc run empty.txt" "lua5.4 -e ''"
done
echo "== medians of the $rounds rounds' ratios (targets: effect 1.2, run 2.0)"
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for title in "effect Negative / convert" "run empty / lua5.4 -e ''"; do
  wall=$(awk -F'\t' -v title="$title" '$1 == title { print $2 }' ratios.txt | median)
  cpu=$(awk -F'\t' -v title="$title" '$1 == title { print $3 }' ratios.txt | median)
  printf '%-28s wall %5.2f   cpu %5.2f\n' "$title" "$wall" "$cpu"
done
