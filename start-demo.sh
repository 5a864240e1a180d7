#!/usr/bin/env bash
# Starts the launcher on the sample disc under Wine.
#
#   ./start-demo.sh [--product ORVEX|PELANDIS|MERIDAN|KV35] [--lang ko|en|ja]
#
# Installs what is missing and builds the 64-bit launcher first. With a usable
# $DISPLAY the window opens there and stays until you close it; without one
# it runs on a private Xvfb display, a screenshot is saved and the launcher is
# ended. Either way the script prints where the screenshot is.
set -u
cd "$(dirname "$0")"
root=$(pwd)

product=MERIDAN lang=ko
usage() { echo "usage: $0 [--product ORVEX|PELANDIS|MERIDAN|KV35] [--lang ko|en|ja]" >&2; exit 2; }
while (($#)); do
  case $1 in
    --product) product=${2:-}; shift 2 || usage ;;
    --lang) lang=${2:-}; shift 2 || usage ;;
    -h|--help) usage ;;
    *) usage ;;
  esac
done
case $product in
  ORVEX|PELANDIS|MERIDAN) setting=$product ;;
  KV35) setting="" ;;  # no setup.ini: the launcher falls back to the KV 35 manager
  *) usage ;;
esac
case $lang in
  ko) locale=ko_KR.UTF-8 ;;
  en) locale=en_US.UTF-8 ;;
  ja) locale=ja_JP.UTF-8 ;;
  *) usage ;;
esac

# shellcheck source=tools/ensure-packages.sh
source tools/ensure-packages.sh
ensure_packages || { echo "could not install the packages the demo needs" >&2; exit 1; }

echo "building the 64-bit launcher (build/win64)..."
mkdir -p build/logs
if ! { cmake --preset win64 && cmake --build build/win64 -j"$(nproc)"; } >build/logs/demo-build.log 2>&1; then
  tail -n 30 build/logs/demo-build.log
  echo "the build failed; the whole log is build/logs/demo-build.log" >&2
  exit 1
fi
if cmake --build build/win64 --target help 2>/dev/null | grep -q sample_disc; then
  cmake --build build/win64 --target sample_disc >>build/logs/demo-build.log 2>&1 ||
    { echo "assembling the sample disc failed (build/logs/demo-build.log)" >&2; exit 1; }
fi

# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh

# The demo's own disc, beside the build: the sample disc when the build made
# one, otherwise the launcher with the real check library.
E2E_W64=$root/build/win64
E2E_NATIVE=$root/build/native
E2E_SETTING_KEY=$(sed -n 's/^LAUNCHER_SETTING_KEY:STRING=//p' "$E2E_W64/CMakeCache.txt")
disc=$root/build/demo/disc-$product
rm -rf "$disc"; mkdir -p "$disc"
if [[ -d $E2E_W64/sample_disc ]]; then
  cp -a "$E2E_W64/sample_disc/." "$disc/"
else
  cp "$(e2e_artifact CV_DBInstallCheck.dll)" "$disc/" || exit 1
fi
cp "$(e2e_artifact start.exe)" "$disc/start.exe" || exit 1
rm -f "$disc/setup.ini"
[[ -n $setting ]] && e2e_write_setup_ini "$disc" "$setting"
shot=$root/build/demo/start-$product-$lang.png

WINE64=$(e2e_find_wine64)
WINESERVER=$(e2e_find_wineserver)
E2E_DRIVER=$(e2e_artifact e2e_driver.exe)

if [[ -n ${DISPLAY:-} ]] && xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; then
  # The user's display: a prefix of its own in the build folder, kept between
  # runs, without the test harness's virtual desktop.
  export WINEPREFIX=$root/build/demo/prefix
  E2E_DISPLAY=$DISPLAY
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "preparing a Wine prefix in $WINEPREFIX (once)..."
    E2E_RUN=$root/build/demo
    e2e_wine wineboot -i >/dev/null 2>&1
    "$WINESERVER" -w
    e2e_registry_file "$E2E_RUN/settings.reg"
    # Only the fonts: on a real display the window manager frames the window.
    e2e_wine regedit /S "$(e2e_winpath "$E2E_RUN/settings.reg")" >/dev/null 2>&1
    e2e_wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1
    "$WINESERVER" -w
  fi
  echo "starting the launcher ($product, $lang) on $DISPLAY; close its window to end"
  (cd "$disc" && E2E_WINE_LIMIT=0 e2e_wine env LANG="$locale" LC_ALL="$locale" LANGUAGE= "$WINE64" "$disc/start.exe") \
    >"$root/build/demo/launcher.log" 2>&1 &
  launcher=$!
  # A screenshot of the window once it is up, for the record.
  for _ in $(seq 1 100); do
    E2E_PID=0 e2e_wine "$E2E_DRIVER" wait-window "Program Install Manager" 200 >/dev/null 2>&1 && break
    kill -0 "$launcher" 2>/dev/null || break
  done
  sleep 1
  # Only the launcher's window, when xdotool can name it.
  window=$(DISPLAY=$DISPLAY xdotool search --onlyvisible --name "Program Install Manager" 2>/dev/null | head -n 1)
  /usr/bin/import -display "$DISPLAY" -window "${window:-root}" "$shot" 2>/dev/null &&
    echo "screenshot: $shot"
  wait "$launcher"
  exit 0
fi

# No display: everything the tests use, for one launcher.
E2E_OUT=$root/build/demo/out
e2e_init "$E2E_W64" "$E2E_NATIVE" || exit 1
e2e_case_begin demo
e2e_start "$disc" "$locale" || { echo "the launcher's window did not come up" >&2; exit 1; }
e2e_drv settle >/dev/null
sleep 0.5
e2e_window_shot "$shot" || { echo "taking the screenshot failed" >&2; exit 1; }
e2e_drv close >/dev/null
e2e_wait_exit 10000 >/dev/null
echo "no display: ran on Xvfb $E2E_DISPLAY; screenshot of the window: $shot"
