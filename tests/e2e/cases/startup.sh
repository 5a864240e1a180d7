# shellcheck shell=bash
# Start-up: whatever the system language, the window has the product's fixed
# caption and an 800x520 client area, and closing it ends the process with
# exit code 0.

# startup_case LOCALE LANGUAGE-AND-CODE-PAGE: one row of the table below.
startup_case() {
  local locale=$1 language=$2 disc
  disc=$(e2e_make_disc MERIDAN) || { e2e_fail "disc could not be made"; return; }
  e2e_start "$disc" "$locale" || { e2e_fail "no launcher window under $locale $(e2e_driver_error)"; return; }

  # A program started this way takes the row's language as the system's.
  e2e_assert_eq "system language under $locale" "$language" "$(e2e_locale_of "$locale")"
  e2e_assert_eq "caption" "$E2E_CAPTION" "$(e2e_drv caption)"
  e2e_assert_eq "client size" "800 520" "$(e2e_drv client-size)"
  e2e_assert_ok "no message box at start-up" e2e_drv no-msgbox 300

  e2e_assert_ok "close request accepted" e2e_drv close
  e2e_assert_eq "exit code after closing" "0" "$(e2e_wait_exit 10000)"
}

# One test per system language: Korean and Japanese take their own code
# pages (949, 932), German a Western one with a comma decimal separator.
while read -r startup_locale startup_language; do
  eval "test_startup_caption_size_close_${startup_locale}() { startup_case ${startup_locale}.UTF-8 '${startup_language}'; }"
done <<'ROWS'
ko_KR Korean 949
ja_JP Japanese 932
de_DE German 1252
ROWS
unset startup_locale startup_language
