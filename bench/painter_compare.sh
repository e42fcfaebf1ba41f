#!/usr/bin/env bash
# "Negative" over full HD: the painter's pixel-buffer run against the same work in Lua 5.4.
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
zolt_ns=$("$build/bin/painter_bench" --benchmark_filter=NegativeFullHd --benchmark_format=csv 2>/dev/null |
          awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "ns_per_pixel") col = i }
                   /NegativeFullHd/ { print $col }')
lua_ns=$(lua5.4 "$here/painter_negative.lua")
echo "== Negative over 1920 x 1080, ns per pixel"
echo "painter pixel buffer: ${zolt_ns}   lua 5.4 (best of 5): ${lua_ns}"
awk -v z="$zolt_ns" -v l="$lua_ns" 'BEGIN { printf "lua time / painter time: %.2f\n", l / z }'
