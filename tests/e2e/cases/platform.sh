# shellcheck shell=bash
# The Win32 services (INI, folders, registry view, shell results, process
# start, automation errors, IsWindows64) against the real system.
test_platform_services_probe() {
  local exe out status=0
  exe=$(e2e_artifact services_probe.exe)
  [[ -n $exe ]] || { e2e_fail "services_probe.exe was not built"; return; }
  out=$E2E_CASE/services_probe.txt
  (cd "$E2E_CASE" && e2e_wine "$exe") >"$out" 2>/dev/null || status=$?
  tr -d '\r' <"$out" | grep -E '^FAIL' | head -n 5 | while read -r line; do e2e_log "   $line"; done
  e2e_reg_delete 'HKLM\Software\CORVANE_MEDICAL'
  e2e_assert_eq "services probe exit status" "0" "$status"
  e2e_assert_eq "services probe failures" "" "$(tr -d '\r' <"$out" | grep -E '^FAIL')"
}
