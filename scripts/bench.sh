#!/usr/bin/env bash
# Runs every benchmark program of the build and prints its figures.
set -u
build=${1:?usage: bench.sh BUILD_DIR}
status=0
for exe in "$build"/bin/bench_*.exe; do
  [ -e "$exe" ] || continue
  echo "== $(basename "$exe" .exe)"
  "$WINE" "$exe" || status=1
  echo
done
exit $status
