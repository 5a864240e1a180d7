# shellcheck shell=bash
# The check library CV_DBInstallCheck.dll on its own, driven by
# checklib_probe.exe through the launcher's loader: its exports, its answer
# for this (Wine) machine, its display in a 506x273 panel in both languages,
# the loader's refusals, and the scripted stand-in the other cases rely on.

# checklib_win32_dir: the i686 build folder (E2E_W32, else build/win32 beside
# the win64 one).
checklib_win32_dir() { realpath -m "${E2E_W32:-$(dirname "$E2E_W64")/win32}"; }

# checklib_artifact DIR NAME: a build output below DIR (CMake's folders aside).
checklib_artifact() {
  find "$1" -name "$2" -not -path '*/CMakeFiles/*' -not -path '*/e2e-out/*' -type f 2>/dev/null | sort | head -n 1
}

# checklib_exports DLL: the exported names, sorted, space-separated.
checklib_exports() {
  x86_64-w64-mingw32-objdump -p "$1" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' |
    sort | paste -sd ' '
}

# checklib_folder NAME LIBRARY: a folder of the case holding LIBRARY under
# the real name; prints its path.
checklib_folder() {
  local dir=$E2E_CASE/$1
  mkdir -p "$dir"
  [[ -n $2 ]] && cp "$2" "$dir/CV_DBInstallCheck.dll"
  echo "$dir"
}

# checklib_probe ARGS...: runs the probe, output without CRs in
# $E2E_CASE/probe.out; returns its exit code.
checklib_probe() {
  local probe rc
  probe=$(e2e_artifact checklib_probe.exe)
  [[ -n $probe ]] || { e2e_log "checklib_probe.exe not built"; return 99; }
  e2e_wine "$probe" "$@" >"$E2E_CASE/probe.raw" 2>"$E2E_CASE/probe.err"
  rc=$?
  tr -d '\r' <"$E2E_CASE/probe.raw" >"$E2E_CASE/probe.out"
  return $rc
}

# checklib_field NAME: the value of "NAME: value" in the probe's output.
checklib_field() { sed -n "s/^$1: //p" "$E2E_CASE/probe.out" | head -n 1; }

# checklib_wait_line FILE LINE: waits up to 30 s for LINE in FILE.
checklib_wait_line() {
  for _ in $(seq 1 300); do
    tr -d '\r' <"$1" 2>/dev/null | grep -qx "$2" && return 0
    sleep 0.1
  done
  return 1
}

# checklib_screen_pixel SHOT X Y: "R G B" at screen coordinates.
checklib_screen_pixel() {
  /usr/bin/convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r+0.5)] %[fx:int(255*p{'"$2,$3"'}.g+0.5)] %[fx:int(255*p{'"$2,$3"'}.b+0.5)]' info:
}

# checklib_assert_screen_color WHAT SHOT X Y "R G B"
checklib_assert_screen_color() {
  local got
  got=$(checklib_screen_pixel "$2" "$3" "$4")
  if e2e_color_near "$got" "$5" 12; then e2e_pass "$1"
  else e2e_fail "$1: pixel $3,$4 is ($got), expected ($5)"; fi
}

test_checklib_exports_three_undecorated_names_in_both_builds() {
  local w32 dll arch name
  local want="GetDBCheckProcess GetDBInstallCheck HideDBInstallCheck"
  w32=$(checklib_win32_dir)
  for arch in x86-64:$E2E_W64 i386:$w32; do
    for name in CV_DBInstallCheck.dll CV_DBInstallCheck_scripted.dll; do
      dll=$(checklib_artifact "${arch#*:}" "$name")
      if [[ -z $dll ]]; then e2e_fail "$name not built under ${arch#*:}"; continue; fi
      e2e_assert_match "$name is a pei-${arch%%:*} file" "file format pei-${arch%%:*}" \
        "$(x86_64-w64-mingw32-objdump -f "$dll" | grep 'file format')"
      e2e_assert_eq "exports of $name (${arch%%:*})" "$want" "$(checklib_exports "$dll")"
    done
  done
}

# One visit of the check page against the real library: Show into a panel,
# checks for both kinds, Hide, Show again, a dead and a new parent.
checklib_road() {
  local language=$1 lib folder release ox oy empty_shot done_shot
  lib=$(e2e_artifact CV_DBInstallCheck.dll)
  [[ -n $lib ]] || { e2e_fail "CV_DBInstallCheck.dll not built"; return; }
  folder=$(checklib_folder real "$lib")
  release=$E2E_CASE/release
  empty_shot=$E2E_CASE/display-empty-$language.png
  done_shot=$E2E_CASE/display-checked-$language.png
  local probe
  probe=$(e2e_artifact checklib_probe.exe)
  e2e_wine "$probe" run "$(e2e_winpath "$folder")" "$language" "$(e2e_winpath "$release")" \
    >"$E2E_CASE/probe.raw" 2>"$E2E_CASE/probe.err" &
  local pid=$!
  checklib_wait_line "$E2E_CASE/probe.raw" ready-empty || { e2e_fail "display never came up"; return; }
  sleep 0.3
  e2e_screenshot "$empty_shot"
  touch "$release"
  checklib_wait_line "$E2E_CASE/probe.raw" ready || { e2e_fail "checks did not finish"; return; }
  sleep 0.3
  e2e_screenshot "$done_shot"
  touch "$release"
  wait "$pid"
  local rc=$?
  tr -d '\r' <"$E2E_CASE/probe.raw" >"$E2E_CASE/probe.out"

  e2e_assert_eq "probe exit code (no broken expectation: $(grep '^FAIL' "$E2E_CASE/probe.out" | paste -sd ';'))" 0 "$rc"
  e2e_assert_eq "display fills the panel" "children=1 visible=1 size=506x273" "$(checklib_field show)"
  e2e_assert_eq "hidden after Hide" "visible=0" "$(checklib_field after-hide)"
  e2e_assert_eq "one display, visible, after showing again" "children=1 visible=1" "$(checklib_field reshow)"

  local version answer kind
  version=$(checklib_field true-version)
  e2e_assert_match "true version read" '^[0-9]+\.[0-9]+$' "$version"
  for kind in 1 2; do
    answer=$(checklib_field "answer-$kind")
    e2e_assert_match "answer for kind $kind has the form major.minor:flag" '^[0-9]+\.[0-9]+:[01]$' "$answer"
    e2e_assert_eq "answer for kind $kind carries the true version" "$version" "${answer%%:*}"
  done
  e2e_assert_eq "unknown kind is refused" "$version:0" "$(checklib_field answer-7)"

  # Wine's Windows (6.1 and up) fits both kinds, so the last check (kind 2)
  # leaves a green Windows-version mark and the blue system-type mark; before
  # the check the marks are hollow, white inside.
  read -r ox oy <<<"$(checklib_field panel-origin)"
  checklib_assert_screen_color "version mark empty before the check" "$empty_shot" $((ox + 352)) $((oy + 78)) "255 255 255"
  checklib_assert_screen_color "version mark green after the check" "$done_shot" $((ox + 352)) $((oy + 78)) "0 150 60"
  checklib_assert_screen_color "system type mark blue after the check" "$done_shot" $((ox + 352)) $((oy + 110)) "0 90 200"
  checklib_assert_screen_color "display ground white" "$done_shot" $((ox + 300)) $((oy + 5)) "255 255 255"
  # The title is drawn in navy in the chosen language's font.
  local title
  title=$(e2e_count_near_screen "$done_shot" $((ox + 16)) $((oy + 10)) 240 24 "0 0 128" 40)
  if ((title > 40)); then e2e_pass "title drawn ($title navy pixels)"
  else e2e_fail "title not drawn ($title navy pixels)"; fi
  # The summary line: blue "can be installed" when the answer says 1, else red.
  local summary_colour="255 0 0"
  [[ $(checklib_field answer-2) == *:1 ]] && summary_colour="0 0 255"
  local summary
  summary=$(e2e_count_near_screen "$done_shot" $((ox + 16)) $((oy + 228)) 470 30 "$summary_colour" 30)
  if ((summary > 40)); then e2e_pass "summary drawn in its colour ($summary pixels)"
  else e2e_fail "summary not drawn in ($summary_colour) ($summary pixels)"; fi
}

test_checklib_real_library_english() { checklib_road ENGLISH; }
test_checklib_real_library_korean() { checklib_road KOREAN; }

test_checklib_loader_refuses_missing_and_incomplete_library() {
  local empty incomplete rc
  empty=$(checklib_folder empty "")
  checklib_probe load "$(e2e_winpath "$empty")"
  rc=$?
  e2e_assert_eq "missing library: status" 2 "$rc"
  e2e_assert_match "missing library: names the file" \
    '^The check library Z:.*\\empty\\CV_DBInstallCheck\.dll could not be loaded' "$(checklib_field load-error)"

  incomplete=$(checklib_folder incomplete "$(e2e_artifact CV_DBInstallCheck_incomplete.dll)")
  checklib_probe load "$(e2e_winpath "$incomplete")"
  rc=$?
  e2e_assert_eq "incomplete library: status" 2 "$rc"
  e2e_assert_match "incomplete library: names the function and the file" \
    '^The check library Z:.*\\incomplete\\CV_DBInstallCheck\.dll does not export GetDBCheckProcess\.$' \
    "$(checklib_field load-error)"
}

# The library is taken from the given folder only: copies on the search path
# (the program's own folder, the current directory) must not stand in for it.
test_checklib_loader_ignores_libraries_on_the_search_path() {
  local probe empty
  probe=$(e2e_artifact checklib_probe.exe)
  mkdir -p "$E2E_CASE/bin"
  cp "$probe" "$E2E_CASE/bin/checklib_probe.exe"
  cp "$(e2e_artifact CV_DBInstallCheck_scripted.dll)" "$E2E_CASE/bin/CV_DBInstallCheck.dll"
  cp "$(e2e_artifact CV_DBInstallCheck_scripted.dll)" "$E2E_CASE/CV_DBInstallCheck.dll"
  empty=$(checklib_folder empty "")
  (cd "$E2E_CASE" && e2e_wine "$E2E_CASE/bin/checklib_probe.exe" load "$(e2e_winpath "$empty")") \
    >"$E2E_CASE/probe.raw" 2>&1
  tr -d '\r' <"$E2E_CASE/probe.raw" >"$E2E_CASE/probe.out"
  e2e_assert_match "planted copies not loaded" 'could not be loaded' "$(checklib_field load-error)"

  # A relative folder is taken from the current directory.
  mkdir -p "$E2E_CASE/rel"
  cp "$(e2e_artifact CV_DBInstallCheck.dll)" "$E2E_CASE/rel/"
  (cd "$E2E_CASE" && e2e_wine "$E2E_CASE/bin/checklib_probe.exe" load rel) >"$E2E_CASE/probe.raw" 2>&1
  e2e_assert_eq "relative folder loads" "loaded" "$(tr -d '\r' <"$E2E_CASE/probe.raw")"
}

# The scripted stand-in: what the other cases write into check_answer.txt is
# what the launcher gets, and every call lands in check_calls.log.
test_checklib_scripted_library_answers_and_logs() {
  local folder
  folder=$(checklib_folder scripted "$(e2e_artifact CV_DBInstallCheck_scripted.dll)")
  local -a answers=("" "6.1:1" $'6.2:0\r\n' $'NULL\n' "NULL" "NULLX")
  local -a wanted=("[]" "[6.1:1]" '[6.2:0\r\n]' "(null)" "(null)" "[NULLX]")
  local i
  for i in "${!answers[@]}"; do
    if ((i == 0)); then rm -f "$folder/check_answer.txt"
    else printf '%s' "${answers[$i]}" >"$folder/check_answer.txt"; fi
    checklib_probe script "$(e2e_winpath "$folder")" $((i % 2 + 1))
    e2e_assert_eq "answer for file #$i" "${wanted[$i]}" "$(checklib_field answer)"
  done
  local expected=""
  for i in "${!answers[@]}"; do expected+="show ENGLISH 1 506x273"$'\n'"run $((i % 2 + 1))"$'\n'"hide"$'\n'; done
  e2e_assert_eq "call log" "${expected%$'\n'}" "$(cat "$folder/check_calls.log")"
  e2e_assert_eq "call log lines end in LF alone" 0 "$(grep -c $'\r' "$folder/check_calls.log")"
}
