# shellcheck shell=bash
# The launcher refuses to start without a complete check library beside it:
# an error box names the missing file or function, no main window comes up,
# and after OK the process ends with a non-zero exit code. Only the copy
# beside start.exe counts: one planted in the current directory is not used.

# loader_shown PATH: PATH as the driver prints box texts (each backslash
# doubled, so that a text stays on one line).
loader_shown() { local p=$1; printf '%s' "${p//\\/\\\\}"; }

# loader_expect_refusal WHAT EXPECTED-TEXT [prefix]: the launcher (started
# with --no-wait) shows its start error with EXPECTED-TEXT (or a text that
# begins with it, given "prefix"), as an error box with the program's title,
# and no main window; OK ends it with a non-zero code.
loader_expect_refusal() {
  local what=$1 want=$2 mode=${3:-exact} code loader_box_text="" loader_box_caption="" loader_box_icon=""
  if ! e2e_msgbox loader_box 20000; then
    e2e_fail "$what: no error box $(e2e_driver_error)"
    return
  fi
  if [[ $mode == prefix ]]; then
    if [[ $loader_box_text == "$want"* ]]; then e2e_pass "$what: text names the file"
    else e2e_fail "$what: text '$loader_box_text' does not begin with '$want'"; fi
  else
    e2e_assert_eq "$what: text" "$want" "$loader_box_text"
  fi
  e2e_assert_eq "$what: caption" "start" "$loader_box_caption"
  e2e_assert_eq "$what: icon" "error" "$loader_box_icon"
  e2e_assert_eq "$what: no main window" "" "$(e2e_drv windows | grep -v ' #32770 ')"
  e2e_assert_ok "$what: OK closes the box" e2e_drv msgbox-ok
  code=$(e2e_wait_exit 10000)
  e2e_assert_match "$what: exit code is non-zero" '^[1-9][0-9]*$' "$code"
}

test_loader_refuses_missing_library() {
  local disc
  disc=$(e2e_make_disc ORVEX --checklib none) || { e2e_fail "disc could not be made"; return; }
  e2e_start "$disc" en_US.UTF-8 --no-wait || { e2e_fail "launcher did not start"; return; }
  loader_expect_refusal "missing library" \
    "The check library $(loader_shown "$(e2e_winpath "$disc")\\CV_DBInstallCheck.dll") could not be loaded" prefix
}

test_loader_refuses_library_lacking_a_function() {
  local disc lib
  lib=$(e2e_artifact CV_DBInstallCheck_incomplete.dll)
  [[ -n $lib ]] || { e2e_fail "CV_DBInstallCheck_incomplete.dll not built"; return; }
  disc=$(e2e_make_disc ORVEX --checklib none) || { e2e_fail "disc could not be made"; return; }
  cp "$lib" "$disc/CV_DBInstallCheck.dll"
  e2e_start "$disc" en_US.UTF-8 --no-wait || { e2e_fail "launcher did not start"; return; }
  loader_expect_refusal "library without GetDBCheckProcess" \
    "The check library $(loader_shown "$(e2e_winpath "$disc")\\CV_DBInstallCheck.dll") does not export GetDBCheckProcess."
}

# A working (scripted) library in the current directory, none beside the
# program: the launcher must still refuse, naming its own folder's file.
test_loader_ignores_library_planted_in_current_directory() {
  local disc planted
  disc=$(e2e_make_disc ORVEX --checklib none) || { e2e_fail "disc could not be made"; return; }
  planted=$(e2e_make_disc ORVEX --checklib scripted --name planted) || { e2e_fail "planted folder"; return; }
  printf '6.1:1' >"$planted/check_answer.txt"
  e2e_start "$disc" en_US.UTF-8 --cwd "$planted" --no-wait || { e2e_fail "launcher did not start"; return; }
  loader_expect_refusal "library planted in the current directory" \
    "The check library $(loader_shown "$(e2e_winpath "$disc")\\CV_DBInstallCheck.dll") could not be loaded" prefix
}
