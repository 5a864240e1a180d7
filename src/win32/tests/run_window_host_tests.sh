#!/bin/sh
# Runs window_host_tests.exe (the 64-bit build) under Wine on a private
# Xvfb display with a fresh prefix, and exits with its result.
#   src/win32/tests/run_window_host_tests.sh [build-dir]   (default build/win64)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../../build/win64}
exe=$(cd "$build/src/win32" && pwd)/window_host_tests.exe
wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64)
work=$(mktemp -d /tmp/window_host_tests.XXXXXX)
display=:$((200 + $$ % 500))

cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A virtual desktop: without a window manager, hiding a window stalls.
cat >"$work/desktop.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
REG
wineboot -i >/dev/null 2>&1
wineserver -w
"$wine64" regedit /S "$work/desktop.reg" >/dev/null 2>&1
wineserver -w
cd "$(dirname "$exe")"
status=0
"$wine64" "$exe" </dev/null >"$work/out.txt" 2>/dev/null || status=$?
tr -d '\r' <"$work/out.txt"
exit "$status"
