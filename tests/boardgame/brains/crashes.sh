#!/bin/sh
# A brain that starts well and ends (as a crash would) at its first move request.
while IFS= read -r line; do
  case "$line" in
    START*|RESTART*) printf 'OK\r\n' ;;
    INFO*) ;;
    *) exit 3 ;;
  esac
done
