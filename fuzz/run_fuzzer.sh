#!/usr/bin/env bash
# Runs one libFuzzer target with the given arguments and passes on its exit status, with one
# exception: LeakSanitizer's own thread-stopping tracer can crash on a loaded machine, which ends
# the run with "LeakSanitizer has encountered a fatal error" and an empty "crash" input although no
# input failed. That is a failure of the tool, not a finding, so the run is repeated once; a second
# such failure, and every real report, still fail the build.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] && exit 0
  if [ "$attempt" -eq 1 ] && grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
     ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|deadly signal|Timeout|out-of-memory' "$log"; then
    echo "run_fuzzer.sh: LeakSanitizer's tracer failed without a finding; running once more" >&2
    continue
  fi
  exit "$status"
done
