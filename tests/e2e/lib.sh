# shellcheck shell=bash
# End-to-end harness: the real start.exe under Wine on an Xvfb display, driven
# by e2e_driver.exe from inside the same Wine prefix.
#
# One run = one Xvfb display, one freshly initialised Wine prefix, one
# persistent wineserver. Each test gets its own case folder (and disc folder)
# under the run's temporary directory. Sourced by run.sh and start-demo.sh.
#
# Variables set by e2e_init and used by everything below:
#   E2E_W64      win64 build folder (start.exe, the check libraries, the driver)
#   E2E_NATIVE   native build folder (disc tools)
#   E2E_RUN      the run's temporary directory
#   E2E_DISPLAY  the Xvfb display, ":N"
#   WINEPREFIX, WINE64, WINESERVER
# Per test (set by e2e_case_begin / e2e_start):
#   E2E_CASE     the case folder
#   E2E_PID      the launcher's Windows process id (exported for the driver)
#   E2E_HWND     the launcher's main window (exported for the driver)

E2E_SRC_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_CAPTION='Program Install Manager       [START.MUL.1.0.02 15.04.06]'

# ------------------------------------------------------------------ helpers

# e2e_log TEXT...: a progress line on stderr (stdout carries the results).
e2e_log() { printf '%s\n' "$*" >&2; }

# e2e_now: seconds since the epoch with milliseconds, for phase timings.
e2e_now() { date +%s.%N | cut -c1-14; }

# e2e_elapsed START: seconds since START (from e2e_now), one decimal.
e2e_elapsed() { awk -v a="$1" -v b="$(e2e_now)" 'BEGIN { printf "%.1f", b - a }'; }

# e2e_find_wine64: prints the path of Debian's wine64 loader (it is not on PATH).
e2e_find_wine64() {
  local candidate
  for candidate in /usr/lib/wine/wine64 $(dpkg -L wine64 2>/dev/null | grep -E '/wine64$'); do
    [[ -x $candidate && ! -d $candidate ]] && { echo "$candidate"; return 0; }
  done
  command -v wine64 2>/dev/null
}

# e2e_find_wineserver: prints the wineserver that belongs to that loader.
e2e_find_wineserver() {
  local candidate
  for candidate in /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver $(command -v wineserver); do
    [[ -x $candidate ]] && { echo "$candidate"; return 0; }
  done
}

# e2e_artifact NAME: prints the path of a build output of the win64 folder
# (top level first, then anywhere below it but CMake's own folders and the
# assembled sample disc).
e2e_artifact() {
  local name=$1
  if [[ -f $E2E_W64/$name ]]; then echo "$E2E_W64/$name"; return 0; fi
  find "$E2E_W64" -name "$name" -not -path '*/CMakeFiles/*' -not -path '*/e2e-out/*' \
       -not -path "$E2E_W64/sample_disc/*" -type f 2>/dev/null | sort | head -n 1
}

# e2e_winpath UNIX-PATH: the same file as a Windows path through drive Z:.
e2e_winpath() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s\n' "${path//\//\\}"
}

# e2e_wine ARGS...: runs a Windows program of the prefix (wine64 ARGS...) with
# the harness environment, stdin closed and a time limit. Output is passed on.
# "e2e_wine env VAR=... \"$WINE64\" ARGS..." sets more variables for that run.
e2e_wine() {
  local -a command=("$WINE64" "$@")
  [[ $1 == env ]] && command=("$@")
  DISPLAY=$E2E_DISPLAY WINEPREFIX=$WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    timeout "${E2E_WINE_LIMIT:-120}" "${command[@]}" </dev/null
}

# ------------------------------------------------------------------ set-up

# e2e_registry_file FILE: writes the prefix settings as a UTF-16LE .reg file
# with byte order mark (regedit reads Korean key names only that way):
# Wine's virtual desktop 1024x768 (no window manager stalls), Hangul and
# Western font replacements, the FontLink for "MS Sans Serif", no crash dialog.
e2e_registry_file() {
  local file=$1 nanum_link
  # REG_MULTI_SZ "NanumGothic.ttf,NanumGothic": UTF-16LE, each string and
  # the list ending with a NUL character.
  nanum_link=$(printf 'NanumGothic.ttf,NanumGothic\0\0' | iconv -f UTF-8 -t UTF-16LE \
               | od -An -v -tx1 | tr -s ' \n' ',' | sed 's/^,//; s/,$//')
  {
    printf '\xff\xfe'
    sed 's/$/\r/' <<EOF | iconv -f UTF-8 -t UTF-16LE
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Gulim"="NanumGothic"
"굴림"="NanumGothic"
"Dotum"="NanumGothic"
"돋움"="NanumGothic"
"GulimChe"="NanumGothicCoding"
"DotumChe"="NanumGothicCoding"
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]
"MS Sans Serif"=hex(7):$nanum_link

[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000

EOF
  } >"$file"
}

# e2e_start_xvfb: starts Xvfb on a free display (the server picks it and
# reports it once it accepts connections) and sets E2E_DISPLAY, E2E_XVFB_PID.
e2e_start_xvfb() {
  local fifo=$E2E_RUN/xvfb.display number=""
  : >"$fifo"
  Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$fifo" \
    >"$E2E_RUN/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for _ in $(seq 1 100); do
    number=$(tr -dc '0-9' <"$fifo")
    [[ -n $number ]] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n $number ]] || { e2e_log "Xvfb did not start: $(cat "$E2E_RUN/xvfb.log")"; return 1; }
  E2E_DISPLAY=":$number"
}

# e2e_init WIN64-DIR NATIVE-DIR: the run's set-up: temporary directory, Xvfb,
# a fresh prefix with the settings imported, a persistent wineserver and a
# warm-up run (which also starts the virtual desktop). Installs the clean-up
# trap. Prints the time each phase took.
e2e_init() {
  E2E_W64=$(realpath "$1")
  E2E_NATIVE=$(realpath -m "${2:-}")
  E2E_RUN=$(mktemp -d /tmp/e2e-run.XXXXXX)
  E2E_OUT=${E2E_OUT:-$E2E_W64/e2e-out}
  rm -rf "$E2E_OUT"; mkdir -p "$E2E_OUT"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM

  WINE64=$(e2e_find_wine64)
  WINESERVER=$(e2e_find_wineserver)
  [[ -x $WINE64 ]] || { e2e_log "wine64 not found"; return 1; }
  [[ -x $WINESERVER ]] || { e2e_log "wineserver not found"; return 1; }
  E2E_DRIVER=$(e2e_artifact e2e_driver.exe)
  [[ -n $E2E_DRIVER ]] || { e2e_log "e2e_driver.exe not found under $E2E_W64"; return 1; }
  E2E_SETTING_KEY=$(sed -n 's/^LAUNCHER_SETTING_KEY:STRING=//p' "$E2E_W64/CMakeCache.txt" 2>/dev/null)
  E2E_SETTING_KEY=${E2E_SETTING_KEY:-qkwzt}

  local t0
  t0=$(e2e_now)
  e2e_start_xvfb || return 1
  e2e_log "Xvfb on $E2E_DISPLAY ($(e2e_elapsed "$t0") s)"

  t0=$(e2e_now)
  export WINEPREFIX=$E2E_RUN/prefix
  e2e_wine wineboot -i >"$E2E_RUN/wineboot.log" 2>&1
  "$WINESERVER" -w
  e2e_registry_file "$E2E_RUN/settings.reg"
  e2e_wine regedit /S "$(e2e_winpath "$E2E_RUN/settings.reg")" >>"$E2E_RUN/wineboot.log" 2>&1
  "$WINESERVER" -w
  [[ -f $WINEPREFIX/system.reg ]] || { e2e_log "Wine prefix was not created"; return 1; }
  grep -q 'NanumGothic' "$WINEPREFIX/user.reg" || { e2e_log "prefix settings were not imported"; return 1; }
  e2e_log "Wine prefix ready ($(e2e_elapsed "$t0") s)"

  t0=$(e2e_now)
  WINEPREFIX=$WINEPREFIX "$WINESERVER" -p || { e2e_log "wineserver -p failed"; return 1; }
  E2E_SERVER_UP=1
  # The first program starts the virtual desktop; later ones find it warm.
  E2E_PID=0 e2e_drv windows >/dev/null
  e2e_log "wineserver and desktop warm ($(e2e_elapsed "$t0") s)"
}

# e2e_cleanup: ends everything the run started: every process of the prefix
# (wineserver -k), Xvfb, and removes the temporary directory unless
# E2E_KEEP=1. Runs from the EXIT trap.
e2e_cleanup() {
  if [[ -n ${E2E_SERVER_UP:-} ]]; then
    WINEPREFIX=$WINEPREFIX "$WINESERVER" -k 2>/dev/null
    E2E_SERVER_UP=
  fi
  if [[ -n ${E2E_XVFB_PID:-} ]]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=
  fi
  if [[ -n ${E2E_RUN:-} && -d $E2E_RUN && ${E2E_KEEP:-0} != 1 ]]; then
    rm -rf "$E2E_RUN"
  fi
}

# ------------------------------------------------------------------ cases

# e2e_case_begin NAME: makes the test's case folder and clears its state.
e2e_case_begin() {
  E2E_CASE=$E2E_RUN/cases/$1
  rm -rf "$E2E_CASE"; mkdir -p "$E2E_CASE"
  : >"$E2E_CASE/result"
  export E2E_PID=0 E2E_HWND=0
}

# e2e_case_end: ends the case's launcher if it still runs (so the next test
# starts clean) and waits for its monitor; puts back the browser and the PDF
# association if the case replaced them; removes the launcher's registry key
# (both views) when the case started a launcher.
e2e_case_end() {
  local pid
  pid=$(sed -n 's/^pid //p' "$E2E_CASE/run.out" 2>/dev/null | head -n 1)
  if [[ -n $pid ]] && ! grep -q '^exit ' "$E2E_CASE/run.out"; then
    E2E_PID=$pid e2e_drv kill >/dev/null 2>&1
    for _ in $(seq 1 50); do grep -q '^exit ' "$E2E_CASE/run.out" && break; sleep 0.1; done
  fi
  [[ -f $E2E_CASE/.browser-replaced ]] && e2e_browser_restore
  [[ -f $E2E_CASE/.pdf-changed ]] && e2e_pdf_restore
  # What a launcher wrote stays with its case.
  if [[ -n $pid ]]; then
    e2e_reg_delete 'HKLM\Software\CORVANE_MEDICAL'
    e2e_wine reg delete 'HKLM\Software\CORVANE_MEDICAL' /f /reg:64 >/dev/null 2>&1
  fi
  return 0
}

# e2e_encode_setting PRODUCT: the setup.ini value for PRODUCT: each byte
# XOR the setting key, two upper-case hex digits per byte.
e2e_encode_setting() {
  local text=$1 key=$E2E_SETTING_KEY out="" i c k
  for ((i = 0; i < ${#text}; i++)); do
    printf -v c '%d' "'${text:i:1}"
    printf -v k '%d' "'${key:i%${#key}:1}"
    printf -v out '%s%02X' "$out" $((c ^ k))
  done
  echo "$out"
}

# e2e_write_setup_ini DIR PRODUCT: writes DIR/setup.ini naming PRODUCT, with
# the disc tool when the native build has it (and uses the same key),
# otherwise with e2e_encode_setting.
e2e_write_setup_ini() {
  local dir=$1 product=$2 tool native_key
  tool=$E2E_NATIVE/tools/encode_setting
  native_key=$(sed -n 's/^LAUNCHER_SETTING_KEY:STRING=//p' "$E2E_NATIVE/CMakeCache.txt" 2>/dev/null)
  if [[ -x $tool && ${native_key:-qkwzt} == "$E2E_SETTING_KEY" ]]; then
    "$tool" --write "$dir" "$product" >/dev/null && [[ -f $dir/setup.ini ]] && return 0
  fi
  printf '[type]\r\nmachinename=%s\r\n' "$(e2e_encode_setting "$product")" >"$dir/setup.ini"
}

# e2e_make_disc PRODUCT [--checklib real|scripted|none] [--name N]:
# prints the path of a new disc folder for the current case: start.exe, the
# check library (the real one by default; "scripted" puts the scripted one
# under the real name) and setup.ini for PRODUCT ("-" writes no setup.ini).
# When the build made the sample disc, the folder starts as a copy of it
# (stand-in installers and documents), with this build's start.exe.
e2e_make_disc() {
  local product=$1 checklib=real name=disc lib
  shift
  while (($#)); do
    case $1 in
      --checklib) checklib=$2; shift 2 ;;
      --name) name=$2; shift 2 ;;
      *) e2e_log "e2e_make_disc: unknown option $1"; return 1 ;;
    esac
  done
  local disc=$E2E_CASE/$name
  mkdir -p "$disc"
  if [[ -d $E2E_W64/sample_disc ]]; then cp -a "$E2E_W64/sample_disc/." "$disc/"; fi
  cp "$(e2e_artifact start.exe)" "$disc/start.exe" || return 1
  rm -f "$disc/CV_DBInstallCheck.dll"
  case $checklib in
    real) lib=$(e2e_artifact CV_DBInstallCheck.dll) ;;
    scripted) lib=$(e2e_artifact CV_DBInstallCheck_scripted.dll) ;;
    none) lib="" ;;
  esac
  if [[ $checklib != none ]]; then
    [[ -n $lib ]] || { e2e_log "check library ($checklib) not built"; return 1; }
    cp "$lib" "$disc/CV_DBInstallCheck.dll"
  fi
  rm -f "$disc/setup.ini"
  [[ $product == - ]] || e2e_write_setup_ini "$disc" "$product"
  echo "$disc"
}

# ------------------------------------------------------------------ driver

# e2e_drv COMMAND ARGS...: runs one driver command and prints its output.
# The driver's own stdout goes to a file first: a process it starts would
# otherwise hold a $(...) pipe open. Returns the driver's exit code; its
# error text is in $E2E_CASE/driver.err (or the run's folder).
e2e_drv() {
  local dir=${E2E_CASE:-$E2E_RUN} rc
  E2E_PID=${E2E_PID:-0} E2E_HWND=${E2E_HWND:-0} \
    e2e_wine env LC_ALL=C.UTF-8 "$WINE64" "$E2E_DRIVER" "$@" >"$dir/driver.out" 2>"$dir/driver.err"
  rc=$?
  tr -d '\r' <"$dir/driver.out"
  return $rc
}

# e2e_driver_error: the last driver command's error text, for failure reasons.
e2e_driver_error() { tr -d '\r' <"${E2E_CASE:-$E2E_RUN}/driver.err" | tail -n 3 | tr '\n' ' '; }

# e2e_start DISC [LOCALE] [--cwd DIR] [--browser-recorder] [--no-wait]:
# starts DISC/start.exe with the system language of LOCALE (e.g.
# ko_KR.UTF-8; Wine takes it from LANG/LC_ALL) with the current directory DIR
# (default: the disc), waits for its main window and exports E2E_PID and
# E2E_HWND. Returns non-zero when no window came up in 20 s (--no-wait: does
# not wait for a window, e.g. when the launcher must refuse to start).
# The launcher's monitor writes "pid N" and "exit N" to $E2E_CASE/run.out.
# Stand-in installers it starts log to $E2E_CASE/standin.log, silently;
# --browser-recorder puts the stand-in in place of Internet Explorer for this
# case (see e2e_browser_recorder).
e2e_start() {
  local disc=$1 locale=${2:-en_US.UTF-8} cwd=$1 wait=1 overrides="mscoree,mshtml="
  shift 2 2>/dev/null || shift
  while (($#)); do
    case $1 in
      --cwd) cwd=$2; shift 2 ;;
      --browser-recorder) e2e_browser_recorder || return 1; overrides+=";iexplore.exe=n"; shift ;;
      --no-wait) wait=0; shift ;;
      *) e2e_log "e2e_start: unknown option $1"; return 1 ;;
    esac
  done
  : >"$E2E_CASE/run.out"
  (cd "$cwd" && export E2E_PID=0 E2E_HWND=0 E2E_WINE_LIMIT=600 &&
     e2e_wine env LANG="$locale" LC_ALL="$locale" LANGUAGE= WINEDLLOVERRIDES="$overrides" \
       DISC_STANDIN_QUIET=1 DISC_STANDIN_LOG="$(e2e_winpath "$E2E_CASE/standin.log")" \
       "$WINE64" "$E2E_DRIVER" run --cwd "$(e2e_winpath "$cwd")" "$(e2e_winpath "$disc/start.exe")" \
     >"$E2E_CASE/run.out" 2>"$E2E_CASE/run.err") &
  local pid=""
  for _ in $(seq 1 100); do
    pid=$(tr -d '\r' <"$E2E_CASE/run.out" | sed -n 's/^pid //p' | head -n 1)
    [[ -n $pid ]] && break
    sleep 0.1
  done
  [[ -n $pid ]] || { e2e_log "launcher did not start: $(cat "$E2E_CASE/run.err")"; return 1; }
  export E2E_PID=$pid
  ((wait)) || return 0
  local hwnd
  hwnd=$(e2e_drv wait-window "Program Install Manager" 20000) || return 1
  export E2E_HWND=$hwnd
}

# e2e_locale_of LOCALE: the system language name and ANSI code page that a
# program started by e2e_start with LOCALE sees ("Korean 949").
e2e_locale_of() {
  local dir=${E2E_CASE:-$E2E_RUN}
  e2e_wine env LANG="$1" LC_ALL="$1" LANGUAGE= "$WINE64" "$E2E_DRIVER" locale >"$dir/locale.out" 2>/dev/null
  tr -d '\r' <"$dir/locale.out"
}

# e2e_wait_exit TIMEOUT-MS: waits for the launcher to end; prints its exit
# code (or "running" after the timeout, returning 1).
e2e_wait_exit() {
  local limit=$(( $1 / 100 )) line
  for ((i = 0; i <= limit; i++)); do
    line=$(tr -d '\r' <"$E2E_CASE/run.out" | sed -n 's/^exit //p' | head -n 1)
    [[ -n $line ]] && { echo "$line"; return 0; }
    sleep 0.1
  done
  echo running
  return 1
}

# e2e_screen_point X Y: client coordinates of the launcher as X screen
# coordinates (the virtual desktop fills the Xvfb screen from 0,0).
e2e_screen_point() {
  local origin
  origin=${E2E_ORIGIN:-$(e2e_drv origin)} || return 1
  echo "$(($1 + ${origin% *})) $(($2 + ${origin#* }))"
}

# e2e_click_gap: waits until the double-click time (500 ms by default) has
# passed since the previous click, so two clicks in a row stay two clicks:
# the launcher, like its toolkit, takes a double click as one click.
e2e_click_gap() {
  local stamp=${E2E_RUN:-/tmp}/last-click now last wait
  now=$(date +%s%3N)
  last=$(cat "$stamp" 2>/dev/null || echo 0)
  wait=$((last + 650 - now))
  ((wait > 0)) && sleep "$(awk -v ms="$wait" 'BEGIN { printf "%.3f", ms / 1000 }')"
  date +%s%3N >"$stamp"
}

# e2e_click X Y / e2e_hover X Y: a click or pointer move at client
# coordinates, made by the X server's own pointer (xdotool), the road a
# person's mouse takes through Wine; then waits until the launcher handled it.
# Without xdotool the driver injects the input from inside Wine instead, where
# the X pointer can lag behind and replay a stale position.
e2e_click() {
  local point
  e2e_click_gap
  if command -v xdotool >/dev/null; then
    point=$(e2e_screen_point "$1" "$2") || return 1
    # shellcheck disable=SC2086
    DISPLAY=$E2E_DISPLAY xdotool mousemove $point sleep 0.05 click 1 || return 1
    e2e_drv settle >/dev/null
  else
    e2e_drv click "$1" "$2" >/dev/null
  fi
}
e2e_hover() {
  local point
  if command -v xdotool >/dev/null; then
    point=$(e2e_screen_point "$1" "$2") || return 1
    # shellcheck disable=SC2086
    DISPLAY=$E2E_DISPLAY xdotool mousemove $point || return 1
    e2e_drv settle >/dev/null
  else
    e2e_drv hover "$1" "$2" >/dev/null
  fi
}

# e2e_msgbox VAR TIMEOUT-MS: waits for the launcher's message box and fills
# VAR_caption, VAR_text (line breaks as \r\n) and VAR_icon. Returns 1 when
# no box appeared.
e2e_msgbox() {
  local var=$1 out
  out=$(e2e_drv msgbox-text "$2") || return 1
  printf -v "${var}_caption" '%s' "$(sed -n 's/^caption: //p' <<<"$out")"
  printf -v "${var}_text" '%s' "$(sed -n 's/^text: //p' <<<"$out")"
  printf -v "${var}_icon" '%s' "$(sed -n 's/^icon: //p' <<<"$out")"
}

# e2e_standin_log: what the stand-in installers recorded in this case, one
# line per start: "<full path>|<arguments>" (empty when none started).
e2e_standin_log() { tr -d '\r' <"$E2E_CASE/standin.log" 2>/dev/null; }

# e2e_wait_standin_lines N [TIMEOUT-MS]: waits until the stand-ins recorded
# at least N starts (launches are fire-and-forget, so they land a little later).
e2e_wait_standin_lines() {
  local want=$1 limit=$(( ${2:-10000} / 100 ))
  for ((i = 0; i <= limit; i++)); do
    (( $(e2e_standin_log | grep -c .) >= want )) && return 0
    sleep 0.1
  done
  return 1
}

# The prefix's Internet Explorer, as files: the one a program starts directly
# and the one the shell and automation find.
e2e_iexplore_files() {
  echo "$WINEPREFIX/drive_c/Program Files/Internet Explorer/iexplore.exe"
  echo "$WINEPREFIX/drive_c/windows/system32/iexplore.exe"
}

# e2e_browser_recorder: replaces Internet Explorer in the prefix by the disc's
# stand-in program for the current case (e2e_case_end puts it back); what
# it is started with lands in e2e_standin_log. e2e_start --browser-recorder
# calls this and also makes Wine load the file instead of its built-in browser.
e2e_browser_recorder() {
  local standin file
  standin=$(e2e_artifact disc_standin.exe)
  [[ -n $standin ]] || { e2e_log "disc_standin.exe not built"; return 1; }
  mkdir -p "$E2E_RUN/iexplore-original"
  while read -r file; do
    local saved
    saved=$E2E_RUN/iexplore-original/$(echo "$file" | md5sum | cut -c1-8)
    [[ -f $saved || ! -f $file ]] || cp -p "$file" "$saved"
    cp "$standin" "$file"
  done < <(e2e_iexplore_files)
  touch "$E2E_CASE/.browser-replaced"
}

# e2e_browser_restore: puts the prefix's own Internet Explorer back.
e2e_browser_restore() {
  local file saved
  while read -r file; do
    saved=$E2E_RUN/iexplore-original/$(echo "$file" | md5sum | cut -c1-8)
    [[ -f $saved ]] && cp -p "$saved" "$file"
  done < <(e2e_iexplore_files)
  rm -f "$E2E_CASE/.browser-replaced"
}

# e2e_pdf_association none|recorder: for the current case (e2e_case_end
# restores the prefix's own association, which hands PDFs to winebrowser):
#   none      no program for .pdf: the shell answers SE_ERR_NOASSOC (31)
#   recorder  PDFs open in the disc's stand-in, so e2e_standin_log shows which
e2e_pdf_association() {
  [[ -f $E2E_RUN/pdf-association.reg ]] ||
    e2e_wine regedit /E "$(e2e_winpath "$E2E_RUN/pdf-association.reg")" 'HKEY_CLASSES_ROOT\.pdf' >/dev/null 2>&1
  touch "$E2E_CASE/.pdf-changed"
  case $1 in
    none) e2e_wine reg delete 'HKCR\.pdf' /f >/dev/null 2>&1 ;;
    recorder)
      local standin
      standin=$(e2e_artifact disc_standin.exe)
      [[ -n $standin ]] || { e2e_log "disc_standin.exe not built"; return 1; }
      cp "$standin" "$E2E_RUN/pdf_reader.exe"
      e2e_wine reg add 'HKCR\.pdf' /ve /d e2e.pdf /f >/dev/null 2>&1 &&
      e2e_wine reg add 'HKCR\e2e.pdf\shell\open\command' /ve \
        /d "\"$(e2e_winpath "$E2E_RUN/pdf_reader.exe")\" \"%1\"" /f >/dev/null 2>&1 ;;
    *) e2e_log "e2e_pdf_association: none or recorder"; return 1 ;;
  esac
}

# e2e_pdf_restore: the prefix's own .pdf association again.
e2e_pdf_restore() {
  e2e_wine reg delete 'HKCR\.pdf' /f >/dev/null 2>&1
  [[ -s $E2E_RUN/pdf-association.reg ]] &&
    e2e_wine regedit /S "$(e2e_winpath "$E2E_RUN/pdf-association.reg")" >/dev/null 2>&1
  rm -f "$E2E_CASE/.pdf-changed"
}

# ------------------------------------------------------------------ screen

# e2e_screenshot FILE: the whole Xvfb screen (the virtual desktop) as PNG.
e2e_screenshot() {
  /usr/bin/import -display "$E2E_DISPLAY" -window root "$1"
}

# e2e_window_shot FILE: the launcher's client area only (800x520) as PNG.
e2e_window_shot() {
  local full=$E2E_CASE/full.$$.png origin size
  e2e_screenshot "$full" || return 1
  origin=$(e2e_drv origin) || return 1
  size=$(e2e_drv client-size) || return 1
  /usr/bin/convert "$full" -crop "${size% *}x${size#* }+${origin% *}+${origin#* }" +repage "$1"
  rm -f "$full"
}

# e2e_pixel SHOT X Y: "R G B" of the pixel at client coordinates X Y of the
# launcher in a full-screen SHOT (the client origin is added).
e2e_pixel() {
  local shot=$1 x=$2 y=$3 origin
  origin=${E2E_ORIGIN:-$(e2e_drv origin)} || return 1
  x=$((x + ${origin% *})); y=$((y + ${origin#* }))
  /usr/bin/convert "$shot" -format '%[fx:int(255*p{'"$x,$y"'}.r+0.5)] %[fx:int(255*p{'"$x,$y"'}.g+0.5)] %[fx:int(255*p{'"$x,$y"'}.b+0.5)]' info:
}

# e2e_count_near SHOT X Y W H "R G B" TOLERANCE: how many pixels of the
# rectangle (client coordinates of the launcher, full-screen SHOT) are within
# TOLERANCE of the colour on every channel.
e2e_count_near() {
  local origin
  origin=${E2E_ORIGIN:-$(e2e_drv origin)} || return 1
  e2e_count_near_screen "$1" $(($2 + ${origin% *})) $(($3 + ${origin#* })) "$4" "$5" "$6" "$7"
}

# e2e_count_near_screen SHOT X Y W H "R G B" TOLERANCE: the same in screen
# coordinates.
e2e_count_near_screen() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 tol=$7
  local -a c
  read -r -a c <<<"$6"
  /usr/bin/convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
    awk -v r="${c[0]}" -v g="${c[1]}" -v b="${c[2]}" -v t="$tol" -F'[(),]' '
      NR > 1 { dr = $3 - r; dg = $4 - g; db = $5 - b
               if (dr < 0) dr = -dr; if (dg < 0) dg = -dg; if (db < 0) db = -db
               if (dr <= t && dg <= t && db <= t) n++ }
      END { print n + 0 }'
}

# e2e_color_far "R G B" "R G B" TOLERANCE: some channel differs by more.
e2e_color_far() { ! e2e_color_near "$@"; }

# e2e_measure SHOT PROBE...: pixel measurements on a shot in one pass; the
# probes are described in tests/e2e/shot_probe.py.
e2e_measure() { /usr/bin/python3 "$E2E_SRC_DIR/shot_probe.py" "$@"; }

# e2e_color_near "R G B" "R G B" [TOLERANCE]: true when every channel
# differs by at most TOLERANCE (default 8).
e2e_color_near() {
  local -a a b
  read -r -a a <<<"$1"; read -r -a b <<<"$2"
  local tol=${3:-8} i d
  ((${#a[@]} == 3 && ${#b[@]} == 3)) || return 1
  for i in 0 1 2; do
    d=$((a[i] - b[i])); ((d < 0)) && d=$((-d))
    ((d <= tol)) || return 1
  done
}

# ------------------------------------------------------------------ registry

# e2e_reg_query KEY VALUE: the data of a registry value in the 32-bit view
# (where the launcher writes), or nothing and status 1 when it is absent.
e2e_reg_query() {
  local out line
  out=$(e2e_wine reg query "$1" /v "$2" /reg:32 2>/dev/null | tr -d '\r') || return 1
  # "    Name    REG_SZ    data": names and data may hold blanks themselves.
  while IFS= read -r line; do
    if [[ $line =~ ^\ {4}(.*)\ {4}(REG_[A-Z_]+)(\ {4}(.*))?$ ]] &&
       [[ ${BASH_REMATCH[1],,} == "${2,,}" ]]; then
      echo "${BASH_REMATCH[4]}"
      return 0
    fi
  done <<<"$out"
  return 1
}

# e2e_reg_delete KEY: removes a key (32-bit view) so a case starts without it.
e2e_reg_delete() {
  e2e_wine reg delete "$1" /f /reg:32 >/dev/null 2>&1 || true
}

# ------------------------------------------------------------------ asserts
# Each assertion records one line in the case's result file; a test passes
# when it recorded at least one assertion and none failed.

# e2e_pass WHAT / e2e_fail WHAT: record an outcome directly.
e2e_pass() { printf 'PASS %s\n' "$1" >>"$E2E_CASE/result"; }
e2e_fail() { printf 'FAIL %s\n' "$1" >>"$E2E_CASE/result"; return 1; }

# e2e_assert_eq WHAT EXPECTED ACTUAL
e2e_assert_eq() {
  if [[ $2 == "$3" ]]; then e2e_pass "$1"
  else e2e_fail "$1: expected '$2', got '$3'"; fi
}

# e2e_assert_match WHAT EXTENDED-REGEX ACTUAL
e2e_assert_match() {
  if [[ $3 =~ $2 ]]; then e2e_pass "$1"
  else e2e_fail "$1: '$3' does not match /$2/"; fi
}

# e2e_assert_ok WHAT COMMAND...: the command succeeds.
e2e_assert_ok() {
  local what=$1; shift
  if "$@"; then e2e_pass "$what"
  else e2e_fail "$what: '$*' failed $(e2e_driver_error)"; fi
}

# e2e_assert_color WHAT SHOT X Y "R G B" [TOLERANCE]: the pixel at client
# coordinates is near the colour.
e2e_assert_color() {
  local what=$1 shot=$2 x=$3 y=$4 want=$5 tol=${6:-8} got
  got=$(e2e_pixel "$shot" "$x" "$y")
  if e2e_color_near "$got" "$want" "$tol"; then e2e_pass "$what"
  else e2e_fail "$what: pixel $x,$y is ($got), expected ($want) ±$tol"; fi
}

# e2e_case_verdict: "PASS" or "FAIL reason" for the finished case.
e2e_case_verdict() {
  local result=$E2E_CASE/result
  if [[ ! -s $result ]]; then echo "FAIL no assertion ran"
  elif grep -q '^FAIL' "$result"; then echo "FAIL $(grep '^FAIL' "$result" | head -n 3 | cut -c6- | paste -sd ';')"
  else echo PASS; fi
}
