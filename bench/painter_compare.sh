#!/usr/bin/env bash
# "Negative" over full HD: the painter's pixel-buffer run against the same work in Lua 5.4.
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
# The counter is the last column of the CSV row.
zolt_ns=$("$build/bin/painter_bench" --benchmark_filter=NegativeFullHd --benchmark_format=csv 2>/dev/null |
          awk -F, '/^"NegativeFullHd"/ { print $NF }')
lua_ns=$(lua5.4 "$here/painter_negative.lua")
echo "== Negative over 1920 x 1080, ns per pixel"
echo "painter pixel buffer: ${zolt_ns}   lua 5.4 (best of 5): ${lua_ns}"
awk -v z="$zolt_ns" -v l="$lua_ns" 'BEGIN { printf "lua time / painter time: %.2f\n", l / z }'
