#!/usr/bin/env bash
# The program beside the stand-in client: one idle period walked through the
# program's own menus (the minute tick posted as the timer's message), the
# chat room printed as it fills, and a screenshot in build/demo.png.
# Run by `make demo` inside scripts/with-wine.sh, which provides WINE and the
# display. With WITH_WINE_DISPLAY=keep both windows stay up until the program
# is ended from its own menu or close box.
#   scripts/demo.sh BUILD_DIR
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:?usage: demo.sh BUILD_DIR}" && pwd)/bin
shot=$root/build/demo.png
log=$(mktemp)
standin="" program="" shown=0

finish() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$standin" ] && kill "$standin" 2>/dev/null
  [ -n "$standin" ] && wait "$standin" 2>/dev/null
  rm -f "$log"
}
trap finish EXIT

fail() {
  echo "demo: $*" >&2
  exit 1
}

# Prints what the stand-in has written since the last look.
show_new() {
  local total
  total=$(wc -l <"$log")
  [ "$total" -gt "$shown" ] && sed -n "$((shown + 1)),${total}p" "$log"
  shown=$total
}

# Waits until the stand-in's output holds count lines that match pattern,
# printing them as they come.
wait_for() {
  local pattern=$1 count=$2 what=$3
  for _ in $(seq 300); do
    local found
    found=$(grep -c -- "$pattern" "$log")
    show_new
    [ "$found" -ge "$count" ] && return 0
    kill -0 "$standin" 2>/dev/null || fail "the stand-in ended while waiting for $what"
    sleep 0.1
  done
  fail "no $what within 30 s"
}

step() {
  echo "== $1"
  "$WINE" "$bin/demo_driver.exe" "$1" || fail "driver step $1"
}

"$WINE" "$bin/standin.exe" --room Lobby >"$log" 2>/dev/null &
standin=$!
wait_for '^\[ready\]' 1 "[ready] from the stand-in"
step place-client

echo "== Quorline.exe starts"
"$WINE" "$bin/Quorline.exe" &
program=$!
wait_for '^\[chat\]' 3 "start-up lines"
step start
wait_for '^\[chat\]' 5 "going-idle lines"
step tick
wait_for '^\[chat\]' 7 "minute lines"
step stop
wait_for '^\[chat\]' 9 "stopped lines"

import -window root "$shot" || fail "no screenshot"
echo "== screenshot: $shot"

if [ "${WITH_WINE_DISPLAY:-}" = keep ]; then
  echo "== both windows stay up; end Quorline (file > exit or its close box) to finish"
  wait "$program"
  program=""
  show_new
  exit 0
fi

step exit
wait_for '^\[chat\]' 12 "sign-off lines"
wait "$program"
program=""
show_new
exit 0
