#!/usr/bin/env bash
# Runs the end-to-end tests: every function test_* of tests/e2e/cases/*.sh.
#
#   tests/e2e/run.sh WIN64-BUILD-DIR NATIVE-BUILD-DIR [PATTERN]
#
# PATTERN (an extended regular expression) picks tests by name. Prints one
# line per test, PASS or FAIL with the reason and its time, and ends with
# "N passed, N failed" alone on the last line. Exit status 1 when any failed.
# E2E_KEEP=1 keeps the run's temporary folder (prefix, case folders).
# Screenshots and logs of failed tests are copied to WIN64-BUILD-DIR/e2e-out.
set -u

here=$(cd "$(dirname "$0")" && pwd)
if (($# < 2)); then
  echo "usage: $0 WIN64-BUILD-DIR NATIVE-BUILD-DIR [PATTERN]" >&2
  exit 2
fi
win64_dir=$1 native_dir=$2 pattern=${3:-}

# shellcheck source=lib.sh
source "$here/lib.sh"
for case_file in "$here"/cases/*.sh; do
  [[ -e $case_file ]] || continue
  # shellcheck disable=SC1090
  source "$case_file"
done

mapfile -t tests < <(declare -F | awk '{ print $3 }' | grep '^test_' | grep -E -- "${pattern:-.}")
if ((${#tests[@]} == 0)); then
  echo "no test matches '${pattern}'"
  echo "0 passed, 1 failed"
  exit 1
fi

run_start=$(e2e_now)
if ! e2e_init "$win64_dir" "$native_dir"; then
  echo "FAIL e2e set-up (Xvfb, Wine prefix or driver)"
  echo "0 passed, 1 failed"
  exit 1
fi

# A test that outlives this many seconds is stopped and fails.
test_limit=${E2E_TEST_LIMIT:-180}
passed=0 failed=0
for t in "${tests[@]}"; do
  t0=$(e2e_now)
  e2e_case_begin "$t"
  # Each test runs in its own subshell: its variables and a stray exit stay
  # there; the verdict comes from the result file the assertions write.
  ( "$t" ) >"$E2E_CASE/test.log" 2>&1 &
  test_pid=$!
  # Poll rather than start a watchdog process: a sleeping watchdog would
  # keep the caller's output pipe open long after the run.
  for ((tick = 0; tick < test_limit * 10; tick++)); do
    kill -0 "$test_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$test_pid" 2>/dev/null; then
    kill -TERM "$test_pid" 2>/dev/null
    e2e_fail "stopped after ${test_limit} s"
  fi
  wait "$test_pid" 2>/dev/null
  verdict=$(e2e_case_verdict)
  [[ $verdict == PASS ]] || e2e_screenshot "$E2E_CASE/screen-at-end.png" 2>/dev/null
  e2e_case_end
  if [[ $verdict == PASS ]]; then
    passed=$((passed + 1))
    echo "PASS $t ($(e2e_elapsed "$t0") s)"
  else
    failed=$((failed + 1))
    echo "FAIL $t: ${verdict#FAIL } ($(e2e_elapsed "$t0") s)"
    mkdir -p "$E2E_OUT/$t"
    cp -a "$E2E_CASE"/*.png "$E2E_CASE"/*.log "$E2E_CASE"/*.out "$E2E_CASE"/*.err "$E2E_CASE/result" \
      "$E2E_OUT/$t/" 2>/dev/null
  fi
done

e2e_log "end-to-end run took $(e2e_elapsed "$run_start") s"
echo "$passed passed, $failed failed"
((failed == 0))
