#!/usr/bin/env bash
# The Lua twin of "Standard" is a fair twin only if it plays like the engine: on a dozen
# generated positions and the benchmark's own, both must choose the same square.
set -euo pipefail
zoltc=$1
lua=${2:-lua5.4}
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$lua" "$here/standard_twin.lua" --generate 12 "$folder"
cp "$here/../../tests/boardgame/positions/mid_game.txt" "$folder/position-40-marks.txt"
status=0
for position in "$folder"/*.txt; do
  engine=$("$zoltc" quinto move "$position")
  twin=$("$lua" "$here/standard_twin.lua" "$position")
  if [ "$engine" != "$twin" ]; then
    echo "$(basename "$position"): engine '$engine', Lua twin '$twin'"
    status=1
  fi
done
exit $status
