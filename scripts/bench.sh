#!/usr/bin/env bash
# Runs every benchmark program of the build and prints its figures, then the
# processor time that Quorline.exe takes while it waits, read from the
# system's accounting of its Wine process: under Wine, GetProcessTimes of
# another process answers 0 whatever that process does.
# Run by `make bench` inside scripts/with-wine.sh, which provides WINE and the
# display.
#   scripts/bench.sh BUILD_DIR
set -u
bin=$(cd "${1:?usage: bench.sh BUILD_DIR}" && pwd)/bin
status=0

echo "Figures from Wine on this machine against the stand-in client (sim/), not from"
echo "Windows with the AOL client. make bench runs about four minutes."
case $(basename "$(dirname "$bin")") in
  i686) echo "Build: $(dirname "$bin"), the 32-bit program, under 32-bit Wine." ;;
  x86_64) echo "Build: $(dirname "$bin"), the 64-bit build of the same sources, under wine64: this kernel"
          echo "runs no 32-bit programs, so 32-bit Wine cannot start here." ;;
  *) echo "Build: $(dirname "$bin")" ;;
esac
echo

for exe in "$bin"/bench_*.exe; do
  [ -e "$exe" ] || continue
  echo "== $(basename "$exe" .exe)"
  "$WINE" "$exe" || status=1
  echo
done

# --- Quorline.exe's processor time, from /proc ---
log=$(mktemp)
spin_log=$(mktemp)
standin="" program="" spinner=""
finish() {
  for pid in $spinner $program $standin; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -f "$log" "$spin_log"
}
trap finish EXIT

# utime + stime of a process in seconds; the name field may hold blanks.
cpu_seconds() {
  local rest
  rest=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($12 + $13) / hz }' <<<"$rest"
}

# Waits up to 30 s until file holds a line that matches pattern.
wait_line() {
  for _ in $(seq 300); do
    grep -q -- "$2" "$1" && return 0
    sleep 0.1
  done
  echo "bench: no '$2' within 30 s" >&2
  return 1
}

# Samples Quorline.exe over a window of seconds while a control process of
# the same Wine spins for half of it; both figures by the same method.
sample() {
  local what=$1 seconds=$2 spin
  spin=$(awk -v s="$seconds" 'BEGIN { printf "%.1f", s / 2 }')
  : >"$spin_log"
  "$WINE" "$bin/bench_chat.exe" --spin "$spin" >"$spin_log" 2>&1 &
  spinner=$!
  wait_line "$spin_log" '^\[spinning\]' || return 1
  local p0 s0 p1 s1
  p0=$(cpu_seconds "$program") s0=$(cpu_seconds "$spinner")
  sleep "$seconds"
  p1=$(cpu_seconds "$program") s1=$(cpu_seconds "$spinner")
  kill "$spinner" 2>/dev/null
  wait "$spinner" 2>/dev/null
  spinner=""
  awk -v w="$what" -v s="$seconds" -v k="$spin" -v p0="$p0" -v p1="$p1" -v s0="$s0" -v s1="$s1" 'BEGIN {
    printf "Quorline.exe %s: %.2f CPU s in %d s wall (one run)\n", w, p1 - p0, s
    printf "  control, a process that spins %.1f s in the same window: %.2f CPU s\n", k, s1 - s0
  }'
}

# One stand-in and one Quorline.exe; the stand-in's options set the scene.
start_pair() {
  : >"$log"
  "$WINE" "$bin/standin.exe" "$@" >"$log" 2>/dev/null &
  standin=$!
  wait_line "$log" '^\[ready\]' || return 1
  "$WINE" "$bin/Quorline.exe" &
  program=$!
  # The start-up lines: the program is now waiting for its user.
  for _ in $(seq 300); do
    [ "$(grep -c '^\[chat\]' "$log")" -ge 3 ] && return 0
    sleep 0.1
  done
  echo "bench: no start-up lines from Quorline.exe" >&2
  return 1
}

stop_pair() {
  kill "$program" "$standin" 2>/dev/null
  wait "$program" "$standin" 2>/dev/null
  program="" standin=""
}

echo "== Quorline.exe's processor time (utime + stime of its Wine process, /proc)"
if start_pair --room Lobby; then
  sample "idle between two minute ticks" 10 || status=1
else
  status=1
fi
stop_pair
# A Write Mail window that does not come for ten minutes: the mail-me
# window's Send waits for it, polling.
if start_pair --room Lobby --write-mail-delay 600000 && "$WINE" "$bin/demo_driver.exe" mail-send; then
  sample "waiting for a Write Mail window that does not come" 10 || status=1
else
  status=1
fi
stop_pair
exit $status
