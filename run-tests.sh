#!/usr/bin/env bash
# Every test: installs what is missing, builds the three configurations,
# runs the native unit tests, builds the 32-bit release and the 64-bit test
# build, and runs the end-to-end tests under Wine and Xvfb.
#
#   ./run-tests.sh [E2E-PATTERN]
#
# Works as root on a fresh Debian 12 with no display and no stdin (CI). The
# last line of output is "N passed, N failed" over unit and end-to-end tests
# (a build step that fails counts as one failed test); the exit status is
# non-zero when anything failed.
set -u
cd "$(dirname "$0")"
root=$(pwd)
pattern=${1:-}

# shellcheck source=tools/ensure-packages.sh
source tools/ensure-packages.sh

passed=0 failed=0
logs=$root/build/logs
phase_start=0

phase() {
  phase_start=$(date +%s)
  echo "== $1"
}
phase_done() { echo "   ($(( $(date +%s) - phase_start )) s)"; }

# step NAME COMMAND...: runs a build step with its output in a log; a failure
# counts as one failed test and shows the end of the log.
step() {
  local name=$1; shift
  local log=$logs/$name.log
  if "$@" >"$log" 2>&1; then
    return 0
  fi
  echo "FAIL $name (see $log):"
  tail -n 30 "$log" | sed 's/^/   /'
  failed=$((failed + 1))
  return 1
}

all_start=$(date +%s)
phase "packages"
if ! ensure_packages; then
  echo "FAIL installing the Debian packages"
  echo "0 passed, 1 failed"
  exit 1
fi
ensure_comma_locale
phase_done
mkdir -p "$logs"
jobs=$(nproc 2>/dev/null || echo 2)

phase "native build and unit tests"
if step configure-native cmake --preset native && step build-native cmake --build build/native -j"$jobs"; then
  ctest_log=$logs/ctest.log
  ctest --test-dir build/native --output-on-failure -j"$jobs" </dev/null >"$ctest_log" 2>&1
  ctest_status=$?
  # "100% tests passed, 0 tests failed out of 57"
  summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$ctest_log" | tail -n 1)
  if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    unit_failed=${BASH_REMATCH[1]} unit_total=${BASH_REMATCH[2]}
    passed=$((passed + unit_total - unit_failed))
    failed=$((failed + unit_failed))
    echo "   unit tests: $((unit_total - unit_failed)) passed, $unit_failed failed"
    ((unit_failed > 0)) && sed -n '/The following tests FAILED/,$p' "$ctest_log" | sed 's/^/   /'
  else
    echo "FAIL ctest gave no summary (status $ctest_status, see $ctest_log)"
    tail -n 30 "$ctest_log" | sed 's/^/   /'
    failed=$((failed + 1))
  fi
fi
phase_done

phase "win32 build (the release start.exe)"
step configure-win32 cmake --preset win32 && step build-win32 cmake --build build/win32 -j"$jobs"
phase_done

phase "win64 build (the end-to-end build)"
win64_ok=0
if step configure-win64 cmake --preset win64 && step build-win64 cmake --build build/win64 -j"$jobs"; then
  win64_ok=1
  # The sample disc is its own target; the end-to-end discs start from it.
  if cmake --build build/win64 --target help 2>/dev/null | grep -q 'sample_disc'; then
    step sample-disc cmake --build build/win64 --target sample_disc || win64_ok=0
  fi
fi
phase_done

phase "window host checks (Wine, Xvfb)"
if ((win64_ok)); then
  # The host's own checks run in a prefix of their own: they move the pointer
  # with SetCursorPos, which the shared run's X pointer moves would disturb.
  host_log=$logs/window-host.log
  sh src/win32/tests/run_window_host_tests.sh build/win64 </dev/null >"$host_log" 2>&1
  host_status=$?
  host_passed=$(grep -c '^PASS ' "$host_log")
  host_failed=$(grep -c '^FAIL [^:]*$' "$host_log")
  if ((host_status != 0 && host_failed == 0)); then host_failed=1; fi
  passed=$((passed + host_passed))
  failed=$((failed + host_failed))
  echo "   window host checks: $host_passed passed, $host_failed failed"
  ((host_failed > 0)) && grep '^FAIL' "$host_log" | sed 's/^/   /'
else
  echo "   skipped: the win64 build failed"
fi
phase_done

phase "end-to-end tests (Wine, Xvfb)"
if ((win64_ok)); then
  e2e_log=$logs/e2e.log
  tests/e2e/run.sh build/win64 build/native "$pattern" </dev/null 2>&1 | tee "$e2e_log"
  last=$(tail -n 1 "$e2e_log")
  if [[ $last =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
  else
    echo "FAIL the end-to-end run ended without a summary"
    failed=$((failed + 1))
  fi
else
  echo "   skipped: the win64 build failed"
fi
phase_done

echo "== everything took $(( $(date +%s) - all_start )) s"
echo "$passed passed, $failed failed"
((failed == 0))
