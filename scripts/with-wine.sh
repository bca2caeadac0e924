#!/usr/bin/env bash
# Runs a command with a virtual X display and a persistent wineserver, and
# stops both afterwards, also when the command fails.
#   WITH_WINE_DISPLAY=keep  use $DISPLAY as it is (a real display) instead of Xvfb
#   WITH_WINE_PREFIX=DIR     the Wine prefix to use (one per run that may
#                            overlap another: each gets its own wineserver)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
mkdir -p "$build"

# Where the kernel runs no 32-bit Linux programs, 32-bit Wine cannot start:
# then the 64-bit build of the same sources runs under wine64.
if [ "$("$root/scripts/test-arch.sh")" = i686 ]; then
  export WINEARCH=win32 WINE=/usr/lib/wine/wine WINEPREFIX=${WITH_WINE_PREFIX:-$build/wineprefix32}
else
  export WINEARCH=win64 WINE=/usr/lib/wine/wine64 WINELOADER=/usr/lib/wine/wine64 WINEPREFIX=${WITH_WINE_PREFIX:-$build/wineprefix64}
fi
mkdir -p "$WINEPREFIX"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8

xvfb_pid=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  return 0
}
trap cleanup EXIT INT TERM

if [ "${WITH_WINE_DISPLAY:-}" != keep ] || [ -z "${DISPLAY:-}" ]; then
  # Xvfb claims a free display itself and writes its number once it accepts
  # clients: two runs started at once can never share one server.
  display_file=$(mktemp)
  xvfb_log=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$xvfb_log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  n=$(head -n 1 "$display_file")
  rm -f "$display_file"
  if [ -z "$n" ]; then
    echo "with-wine.sh: Xvfb did not start; it said:" >&2
    cat "$xvfb_log" >&2
    rm -f "$xvfb_log"
    exit 1
  fi
  rm -f "$xvfb_log"
  export DISPLAY=":$n"
fi

# Nothing that outlives the command may hold its output open: CTest reads it
# to the end.
wineserver -p </dev/null >/dev/null 2>&1
# The prefix's service processes inherit whatever pipes the first Wine program
# has and hold them open for ever; start them here, away from any pipe.
"$WINE" wineboot -i </dev/null >/dev/null 2>&1
# Without a window manager, Wine waits two seconds each time it hides or
# destroys a captioned window it lets the manager handle; it draws them itself.
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
# Wine draws the title bars' buttons with Marlett (package fonts-wine), but
# this Wine does not look in the folder that the package fills: it finds the
# font in the prefix.
fonts=$WINEPREFIX/drive_c/windows/Fonts
[ -e "$fonts/marlett.ttf" ] || ln -sf /usr/share/wine/fonts/marlett.ttf "$fonts/" 2>/dev/null

"$@"
