#!/bin/sh
# A brain that starts well and then answers every request with words instead of a move.
while IFS= read -r line; do
  case "$line" in
    START*|RESTART*) printf 'OK\r\n' ;;
    INFO*) ;;
    END*) exit 0 ;;
    *) printf 'MESSAGE thinking hard\r\nwhat a nice board\r\n' ;;
  esac
done
