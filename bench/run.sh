#!/usr/bin/env bash
# The start-up and footprint benchmark, on demand (no test run calls it and it
# asserts no timings):
#
#   bench/run.sh [RUNS]          RUNS of each program, default 15
#
# Builds start.exe, its check library, the harness driver and the benchmark
# programs (64-bit, build/win64), and the release start.exe (32-bit,
# build/win32) for its size; then starts Xvfb and a fresh Wine prefix through
# the end-to-end harness, makes a MERIDAN disc, times start.exe against the
# bare window program and writes docs/benchmarks.md. Everything it started is
# ended on exit.
#
# BENCH_W64 / BENCH_W32 name other build folders (same presets), so the
# benchmark can build beside a test run without sharing its folders.
set -u
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)

runs=${1:-15}
if ! [[ $runs =~ ^[1-9][0-9]{0,2}$ ]]; then
  echo "usage: bench/run.sh [RUNS]   (RUNS: 1 to 999, default 15)" >&2
  exit 2
fi
w64=${BENCH_W64:-build/win64}
w32=${BENCH_W32:-build/win32}
command_used="bench/run.sh $runs"
[[ -n ${BENCH_W32:-} ]] && command_used="BENCH_W32=$BENCH_W32 $command_used"
[[ -n ${BENCH_W64:-} ]] && command_used="BENCH_W64=$BENCH_W64 $command_used"

logs=$(mktemp -d /tmp/bench-logs.XXXXXX)
jobs=$(nproc 2>/dev/null || echo 2)

# step NAME COMMAND...: a build step, quiet unless it fails.
step() {
  local name=$1; shift
  echo "== $name" >&2
  if "$@" >"$logs/$name.log" 2>&1; then return 0; fi
  echo "bench: $name failed:" >&2
  tail -n 30 "$logs/$name.log" >&2
  return 1
}

# configure PRESET DIR: the preset, in its own folder or in DIR.
# shellcheck disable=SC2317  # called through step
configure() {
  if [[ $2 == "build/$1" ]]; then cmake --preset "$1"
  else cmake --preset "$1" -B "$2"; fi
}

# --- the 64-bit programs the benchmark runs
step configure-win64 configure win64 "$w64" || exit 1
targets=(start CV_DBInstallCheck e2e_driver)
cmake --build "$w64" --target help 2>/dev/null | grep -q '\bsample_disc\b' && targets+=(sample_disc)
if grep -Eq '^[[:space:]]*add_subdirectory\(bench\)' CMakeLists.txt; then
  targets+=(bare_window startup_bench)
  bench_bin=$w64/bench
else
  # The project does not build the benchmark yet: build it on its own.
  bench_bin=$w64-bench
  step configure-bench cmake -S bench -B "$bench_bin" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel || exit 1
  step build-bench cmake --build "$bench_bin" -j"$jobs" || exit 1
fi
step build-win64 cmake --build "$w64" -j"$jobs" --target "${targets[@]}" || exit 1

# --- the release start.exe, only weighed
release_note=""
if ! { step configure-win32 configure win32 "$w32" && step build-win32 cmake --build "$w32" -j"$jobs" --target start; }; then
  release_note="the release build failed (see the build output of bench/run.sh)"
fi

# --- Wine, Xvfb, a disc
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
E2E_OUT=$(realpath -m "$w64")/bench-out
export E2E_OUT
e2e_init "$w64" build/native || exit 1
e2e_case_begin startup
disc=$(e2e_make_disc MERIDAN) || exit 1
mkdir -p "$E2E_CASE/bare"
cp "$bench_bin/bare_window.exe" "$E2E_CASE/bare/bare_window.exe" || exit 1
cp "$bench_bin/startup_bench.exe" "$E2E_CASE/startup_bench.exe" || exit 1

echo "== benchmark: $runs runs of each" >&2
# Other work on the machine slows both programs, not always alike: recorded.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
output=$E2E_CASE/bench.out
# Each run takes a few seconds at most; the limit only stops a hung program.
E2E_WINE_LIMIT=$((runs * 120 + 300)) \
  e2e_wine env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE= \
    "$WINE64" "$(e2e_winpath "$E2E_CASE/startup_bench.exe")" \
    "$(e2e_winpath "$disc/start.exe")" "$(e2e_winpath "$E2E_CASE/bare/bare_window.exe")" "$runs" \
  2>"$E2E_CASE/bench.err" | tr -d '\r' | tee "$output"
bench_status=${PIPESTATUS[0]}
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

summary() { sed -n "s/^summary $1 //p" "$output" | head -n 1; }
# field LINE NAME: the value after NAME in a "name value name value" line.
field() { awk -v want="$2" '{ for (i = 1; i < NF; i++) if ($i == want) { print $(i + 1); exit } }' <<<"$1"; }
start_line=$(summary start)
bare_line=$(summary bare)
ratio_line=$(summary ratio)
if [[ -z $start_line || -z $bare_line || -z $(field "$ratio_line" ready) ]]; then
  echo "bench: the benchmark gave no result (status $bench_status):" >&2
  tail -n 5 "$E2E_CASE/bench.err" >&2
  exit 1
fi

# size FILE: "N bytes (K KiB)" or why there is none.
size() {
  if [[ -f $1 ]]; then
    local bytes
    bytes=$(stat -c %s "$1")
    echo "$bytes bytes ($(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1024 }') KiB)"
  else
    echo "not built${2:+: $2}"
  fi
}

# parts FILE OBJDUMP: how much of FILE is resources (the artwork) and how much
# debugging information, from its section headers.
parts() {
  [[ -f $1 ]] && command -v "$2" >/dev/null || return 0
  "$2" -h "$1" 2>/dev/null | awk '
    $2 ~ /^\./ && $3 ~ /^[0-9a-f]+$/ {
      size = 0; hex = $3
      for (i = 1; i <= length(hex); i++) size = size * 16 + index("0123456789abcdef", substr(hex, i, 1)) - 1
      if ($2 == ".rsrc") rsrc += size; else if ($2 ~ /^\.debug/) debug += size; else other += size
    }
    END { printf "resources %d, debugging information %d, code and data %d bytes", rsrc, debug, other }'
}

doc=docs/benchmarks.md
mkdir -p docs
{
  echo "# Start-up and footprint benchmark"
  echo
  echo "Written by \`bench/run.sh\`; run it again to refresh this page. It runs on"
  echo "demand only: no test run calls it, and it asserts no timings."
  echo
  echo "What it measures: the time from \`CreateProcessW\` until"
  echo "\`WaitForInputIdle\` returns (the window takes input), and the process's"
  echo "peak working set read once its window is up, for \`start.exe\` on a"
  echo "MERIDAN disc and for \`bench/bare_window.cpp\`, a program with the same"
  echo "window (style, 800 x 520 client area, centred, one solid colour) and"
  echo "nothing else. One warm-up run of each, then the runs interleaved"
  echo "start, bare, start, bare in one Wine session; figures are medians."
  echo "Single runs vary by about 15 %; the ratio is the figure to watch."
  echo
  echo "| | |"
  echo "|---|---|"
  echo "| Date | $(date -u '+%Y-%m-%d %H:%M UTC') |"
  echo "| Machine | $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1) |"
  echo "| Wine | $("$WINE64" --version 2>/dev/null) (fresh prefix, persistent wineserver, virtual desktop 1024x768 on Xvfb) |"
  echo "| Load average (1, 5, 15 min) | before $load_before, after $load_after |"
  echo "| Runs | $runs of each (counted: start $(field "$start_line" runs), bare $(field "$bare_line" runs)) |"
  echo
  echo "## Results"
  echo
  echo "| | start.exe | bare window | start / bare |"
  echo "|---|---:|---:|---:|"
  echo "| Ready for input, median | $(field "$start_line" ready_ms) ms | $(field "$bare_line" ready_ms) ms | $(field "$ratio_line" ready) |"
  echo "| Peak working set, median | $(field "$start_line" peak_ws_mb) MB | $(field "$bare_line" peak_ws_mb) MB | $(field "$ratio_line" peak_ws) |"
  echo
  echo "Under Wine both working sets include Wine's own libraries loaded into"
  echo "the process, so the difference says more than the figures alone."
  echo
  echo "## Size of start.exe"
  echo
  echo "| Build | File | Size | Of which |"
  echo "|---|---|---|---|"
  echo "| Release (win32, MinSizeRel) | \`$w32/src/win32/start.exe\` | $(size "$w32/src/win32/start.exe" "$release_note") | $(parts "$w32/src/win32/start.exe" i686-w64-mingw32-objdump) |"
  echo "| win64 (MinSizeRel, the end-to-end build) | \`$w64/src/win32/start.exe\` | $(size "$w64/src/win32/start.exe") | $(parts "$w64/src/win32/start.exe" x86_64-w64-mingw32-objdump) |"
  echo
  echo "## Command"
  echo
  echo "    $command_used"
  echo
  echo "## Every run"
  echo
  echo '```'
  cat "$output"
  echo '```'
} >"$doc"
echo "bench: wrote $doc" >&2
rm -rf "$logs"
exit "$bench_status"
