#!/bin/sh
# A brain that always plays 0,0: legal once, then on a taken square.
while IFS= read -r line; do
  case "$line" in
    START*|RESTART*) printf 'OK\r\n' ;;
    BEGIN*|TURN*|DONE*) printf '0,0\r\n' ;;
    END*) exit 0 ;;
  esac
done
