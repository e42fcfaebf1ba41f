#!/bin/sh
# A brain that starts well and then never answers a move request.
while IFS= read -r line; do
  case "$line" in
    START*|RESTART*) printf 'OK\r\n' ;;
    INFO*) ;;
    END*) exit 0 ;;
    *) sleep 60 ;;
  esac
done
