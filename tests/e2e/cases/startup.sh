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

# menu_row_text_pixels SHOT TOP: near-white (menu text) pixels in the menu
# row whose label starts at TOP; the row's separator lines and the content
# panel to its right stay outside the counted strip.
menu_row_text_pixels() {
  e2e_count_near "$1" 26 $(($2 + 2)) 190 20 "255 255 255" 40
}

# A damaged product setting (a pair that is no hexadecimal number) is
# reported in the error box, and then the launcher goes on fully laid out as
# the KV 35 manager: captions in the menu, no additional modules entry.
test_startup_damaged_setting_reports_and_falls_back_to_kv35() {
  local disc shot=$E2E_CASE/after-error.png
  disc=$(e2e_make_disc MERIDAN) || { e2e_fail "disc could not be made"; return; }
  # MERIDAN's first two bytes, then "Z5": the third pair fails.
  printf '[type]\r\nmachinename=%sZ533\r\n' "$(e2e_encode_setting ME)" >"$disc/setup.ini"
  e2e_start "$disc" en_US.UTF-8 --no-wait || { e2e_fail "launcher did not start"; return; }

  if e2e_msgbox box 20000; then
    e2e_assert_eq "error text" "'\$Z5' is not a valid integer value." "$box_text"
    e2e_assert_eq "error box caption (the program's file name)" "start" "$box_caption"
    e2e_assert_eq "error box icon" "error" "$box_icon"
    e2e_assert_ok "error box closes" e2e_drv msgbox-ok
  else
    e2e_fail "no error box for the damaged setting"
  fi

  local hwnd
  hwnd=$(e2e_drv wait-window "Program Install Manager" 10000) || { e2e_fail "no window after the error box"; return; }
  export E2E_HWND=$hwnd
  e2e_assert_eq "caption after the error" "$E2E_CAPTION" "$(e2e_drv caption)"
  e2e_drv settle >/dev/null
  e2e_screenshot "$shot"
  local manual modules
  manual=$(menu_row_text_pixels "$shot" 313)
  modules=$(menu_row_text_pixels "$shot" 344)
  e2e_assert_match "manual entry captioned (white pixels: $manual)" '^([3-9][0-9]|[1-9][0-9]{2,})$' "$manual"
  e2e_assert_eq "no additional modules entry (KV 35 manager)" 0 "$modules"

  e2e_assert_ok "close request accepted" e2e_drv close
  e2e_assert_eq "exit code after closing" "0" "$(e2e_wait_exit 10000)"
}
