# shellcheck shell=bash
# The whole road through the launcher, as a person walks it on a disc: check
# the environment (the scripted check library gives the answer), install the
# database engine, the manager and the USB driver, open the manual and the
# FAQ, the add-on modules for MERIDAN, the maker's web site, and close.
#
# What the launcher hands to the shell is read from the stand-in log: every
# installer on the disc is a stand-in that records its own path and
# arguments, and .msi packages, PDFs and the browser are handed to recorders
# made from the same stand-in.

# Click points (client coordinates): the middle of each control's place.
declare -A ROAD_MENU=([99]="120 170" [1]="120 202" [2]="120 233" [4]="120 295" [7]="120 325" [10]="120 356")
ROAD_ACTION="700 442"        # lbl_button and Label99 share 652..748 x 436..448
ROAD_NATIVE_CLIENT="596 442" # lbl_button_1, 548..644 x 436..448
ROAD_MANUAL_VIEW="528 309"   # Label11, 479,296 99x26
ROAD_FAQ="290 461"           # lbl_DbHelp, 247,455 158x13
ROAD_LOGO="712 492"          # Label12, 650,479 125x26
ROAD_CLOSE="738 28"          # Label13, 700,15 77x26
ROAD_REMOTE_DB="700 135"     # rbRemoteDB, 672,124 87x23
declare -A ROAD_MODULE=([1]="376 251" [2]="511 251" [3]="633 251") # lblSetup1..3, 97x13 at 245
ROAD_DB_KEY='HKLM\Software\CORVANE_MEDICAL\DATABASE'

# road_maker_site: the maker's address as the launcher's settings give it.
road_maker_site() {
  sed -n 's/.*makerWebSite = "\([^"]*\)".*/\1/p' "$E2E_SRC_DIR/../../src/app/settings.h"
}

# road_disc PRODUCT ANSWER [NAME]: a copy of the sample disc for PRODUCT
# whose check library is the scripted one, answering ANSWER; prints its path.
road_disc() {
  local disc
  disc=$(e2e_make_disc "$1" --checklib scripted --name "${3:-disc}") || return 1
  printf '%s' "$2" >"$disc/check_answer.txt"
  echo "$disc"
}

# road_start DISC [LOCALE] [e2e_start options]: starts the launcher and
# remembers where its client area sits, so clicks need no extra driver call.
road_start() {
  unset E2E_ORIGIN
  e2e_start "$@" || return 1
  E2E_ORIGIN=$(e2e_drv origin) || return 1
  export E2E_ORIGIN
}

# road_click "X Y": a click at a point given as one word pair.
road_click() {
  # shellcheck disable=SC2086
  e2e_click $1
}

road_menu() { road_click "${ROAD_MENU[$1]}"; }

road_lines() { e2e_standin_log | grep -c . ; }

# road_expect_launch WHAT "X Y" EXPECTED-LINE: clicks and expects exactly one
# new stand-in record, equal to EXPECTED-LINE ("<path>|<arguments>").
road_expect_launch() {
  local what=$1 point=$2 want=$3 before
  before=$(road_lines)
  road_click "$point"
  if e2e_wait_standin_lines $((before + 1)) 15000; then
    e2e_assert_eq "$what" "$want" "$(e2e_standin_log | sed -n "$((before + 1))p")"
  else
    e2e_fail "$what: nothing was started"
  fi
}

# road_expect_box WHAT "X Y" TEXT [ICON]: clicks and expects the launcher's
# message box with TEXT, the program's title as caption and ICON; presses OK.
# Without ICON the box must be the plain one of a failed PDF launch: no
# stock icon.
road_expect_box() {
  local what=$1 point=$2 want=$3 icon=${4:-none} road_box_text="" road_box_caption="" road_box_icon=""
  road_click "$point"
  if e2e_msgbox road_box 10000; then
    e2e_assert_eq "$what: text" "$want" "$road_box_text"
    e2e_assert_eq "$what: caption" "start" "$road_box_caption"
    if [[ $icon == none ]]; then
      e2e_assert_eq "$what: no icon" "none" "$road_box_icon"
    else
      e2e_assert_eq "$what: icon" "$icon" "$road_box_icon"
    fi
    e2e_assert_ok "$what: box closes" e2e_drv msgbox-ok
  else
    e2e_fail "$what: no message box"
  fi
}

# road_check WHAT "R G B": clicks the check button on the shown check page
# and expects the result line drawn in that colour (and none of the other).
road_check() {
  local what=$1 colour=$2 other shot n m
  other="255 0 0"; [[ $colour == "255 0 0" ]] && other="0 0 255"
  road_click "$ROAD_ACTION"
  e2e_assert_ok "$what: no message box" e2e_drv no-msgbox 200
  shot=$E2E_CASE/check-$RANDOM.png
  e2e_screenshot "$shot"
  # lblResult sits at 247,435 and sizes itself to its text.
  n=$(e2e_count_near "$shot" 247 435 300 16 "$colour" 60)
  m=$(e2e_count_near "$shot" 247 435 300 16 "$other" 60)
  if ((n > 30 && m < 5)); then e2e_pass "$what: result drawn in ($colour)"
  else e2e_fail "$what: result area has $n pixels of ($colour) and $m of ($other)"; fi
}

road_db_type() { e2e_reg_query "$ROAD_DB_KEY" DatabseType; }

# road_msi_recorder: .msi packages open in a copy of the stand-in for this
# test, so the log shows which package the launcher handed over ("%1"
# quoted as a person's double click would). The prefix's own association
# comes back when the test's shell ends.
road_msi_recorder() {
  local standin
  standin=$(e2e_artifact disc_standin.exe)
  [[ -n $standin ]] || { e2e_log "disc_standin.exe not built"; return 1; }
  [[ -f $E2E_RUN/msi-association.reg ]] ||
    e2e_wine regedit /E "$(e2e_winpath "$E2E_RUN/msi-association.reg")" 'HKEY_CLASSES_ROOT\.msi' >/dev/null 2>&1
  [[ -s $E2E_RUN/msi-association.reg ]] || { e2e_log "the .msi association could not be saved"; return 1; }
  trap road_msi_restore EXIT
  trap 'exit 143' TERM
  cp "$standin" "$E2E_RUN/msi_installer.exe"
  e2e_wine reg add 'HKCR\.msi' /ve /d e2e.msi /f >/dev/null 2>&1 &&
    e2e_wine reg add 'HKCR\e2e.msi\shell\open\command' /ve \
      /d "\"$(e2e_winpath "$E2E_RUN/msi_installer.exe")\" \"%1\"" /f >/dev/null 2>&1
}

road_msi_restore() {
  e2e_wine reg delete 'HKCR\e2e.msi' /f >/dev/null 2>&1
  e2e_wine reg delete 'HKCR\.msi' /f >/dev/null 2>&1
  e2e_wine regedit /S "$(e2e_winpath "$E2E_RUN/msi-association.reg")" >/dev/null 2>&1
}

# road_close: the close area ends the program with exit code 0.
road_close() {
  road_click "$ROAD_CLOSE"
  e2e_assert_eq "close area: exit code" 0 "$(e2e_wait_exit 10000)"
}

# road_last_check_kind DISC: the kind the last check asked the library for
# ("run N" in the scripted library's call log).
road_last_check_kind() {
  tr -d '\r' <"$1/check_calls.log" 2>/dev/null | sed -n 's/^run //p' | tail -n 1
}

# road_check_page WHAT DISC KIND REGISTRY-VALUE: shows the check page, runs
# the check (answer "can"), and expects the blue result, the kind handed to
# the library and the registry value read back from the prefix.
road_check_page() {
  local what=$1 disc=$2 kind=$3 value=$4
  road_check "$what" "0 0 255"
  e2e_assert_eq "$what: kind asked for" "$kind" "$(road_last_check_kind "$disc")"
  e2e_assert_eq "$what: DatabseType" "$value" "$(road_db_type)"
}

# road_no_reader_text en|ko: what the manual's VIEW area and the FAQ link
# say when no program opens PDF files.
road_no_reader_text() {
  if [[ $1 == ko ]]; then echo 'Acrobat Reader가 설치 되어 있지 않습니다!'
  else echo 'Acrobat Reader is not installed!'; fi
}

# road_manager_and_driver DISC PRODUCT: the manager setup (page 2) and the USB
# driver with the product's name as its arguments (page 4).
road_manager_and_driver() {
  local d=$1 product=$2
  road_menu 2
  road_expect_launch "manager setup" "$ROAD_ACTION" "$d\\fscommand\\Setup.exe|"
  road_menu 4
  road_expect_launch "USB driver with the product name" "$ROAD_ACTION" \
    "$d\\USB Driver\\USB Driver_Auto\\Auto_Usb.exe|$product"
}

# road_logo_and_close: the maker's logo opens its web site in the (recorded)
# browser; the close area ends the program with exit code 0.
road_logo_and_close() {
  road_expect_launch "maker's logo opens the web site" "$ROAD_LOGO" \
    "C:\\Program Files\\Internet Explorer\\iexplore.exe|$(road_maker_site)"
  road_close
}

# ORVEX in English, remote database, Windows 6.1: the database page is
# locked before the check; no PDF reader; the FAQ removed from the disc.
test_road_orvex_english_remote_61() {
  local disc d
  disc=$(road_disc ORVEX "6.1:1") || { e2e_fail "disc could not be made"; return; }
  d=$(e2e_winpath "$disc")
  e2e_pdf_association none || { e2e_fail "PDF association"; return; }
  road_start "$disc" en_US.UTF-8 --browser-recorder || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }

  road_expect_box "database page before a check" "${ROAD_MENU[1]}" "Please proceed with enviromental testing!" information
  e2e_assert_eq "no value before a check" "" "$(road_db_type)"
  road_menu 99
  e2e_assert_eq "no database choice for ORVEX" "unchecked hidden" "$(e2e_drv radio-state 'Local DB')"
  road_check_page "check 6.1:1" "$disc" 2 MSSQL

  road_menu 1
  road_expect_launch "database page: SQL Server Express for 6.1" "$ROAD_ACTION" "$d\\fscommand\\MSExpress_Setup.exe|"
  road_manager_and_driver "$d" ORVEX
  road_menu 7
  road_expect_box "manual without a PDF reader" "$ROAD_MANUAL_VIEW" "$(road_no_reader_text en)"

  # The prefix's own association again, but the FAQ is not on the disc.
  e2e_pdf_restore
  rm -f "$disc/fscommand/DbHelp_Eng.pdf"
  road_menu 1
  road_expect_box "FAQ missing from the disc" "$ROAD_FAQ" "The specified file was not found."
  road_logo_and_close
}

# PELANDIS on a German system, Windows 6.2: English screens and manual, the
# 2012 packages although the regional settings write decimals with a comma
# (the library's "6.2" must still read as 6.2); the PDFs open in a recorder
# standing in for the reader.
test_road_pelandis_german_remote_62() {
  local disc d reader
  disc=$(road_disc PELANDIS "6.2:1") || { e2e_fail "disc could not be made"; return; }
  d=$(e2e_winpath "$disc")
  e2e_pdf_association recorder || { e2e_fail "PDF association"; return; }
  reader=$(e2e_winpath "$E2E_RUN/pdf_reader.exe")
  road_start "$disc" de_DE.UTF-8 --browser-recorder || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }

  road_menu 99
  road_check_page "check 6.2:1" "$disc" 2 MSSQL_2012
  road_expect_launch "FAQ from the check page" "$ROAD_FAQ" "$reader|\"$d\\fscommand\\DbHelp_Eng.pdf\""
  road_menu 1
  road_expect_launch "database page: SQL Server Express 2012 for 6.2" "$ROAD_ACTION" \
    "$d\\fscommand\\MSExpress_2012_Setup.exe|"
  road_manager_and_driver "$d" PELANDIS
  road_menu 7
  road_expect_launch "English manual" "$ROAD_MANUAL_VIEW" "$reader|\"$d\\fscommand\\help_eng.pdf\""
  road_logo_and_close
}

# KV 35 Manager on a Korean system: Korean texts for the missing reader and
# the missing file, the Korean manual and FAQ, and the product's Korean name
# (blanks and Hangul intact, unquoted) as the driver installer's arguments.
test_road_kv35_korean_remote_61() {
  local disc d reader
  disc=$(road_disc "KV 35 Manager" "6.1:1") || { e2e_fail "disc could not be made"; return; }
  d=$(e2e_winpath "$disc")
  e2e_pdf_association none || { e2e_fail "PDF association"; return; }
  road_start "$disc" ko_KR.UTF-8 --browser-recorder || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }

  road_menu 99
  road_check_page "check 6.1:1" "$disc" 2 MSSQL
  road_menu 1
  road_expect_launch "database page: SQL Server Express for 6.1" "$ROAD_ACTION" "$d\\fscommand\\MSExpress_Setup.exe|"
  road_expect_box "FAQ without a PDF reader" "$ROAD_FAQ" "$(road_no_reader_text ko)"
  road_manager_and_driver "$d" "KV 35 매니저"
  road_menu 7
  road_expect_box "manual without a PDF reader" "$ROAD_MANUAL_VIEW" "$(road_no_reader_text ko)"

  e2e_pdf_association recorder || { e2e_fail "PDF association"; return; }
  reader=$(e2e_winpath "$E2E_RUN/pdf_reader.exe")
  road_expect_launch "Korean manual" "$ROAD_MANUAL_VIEW" "$reader|\"$d\\fscommand\\help_kor.pdf\""
  rm -f "$disc/fscommand/help_kor.pdf"
  road_expect_box "manual missing from the disc" "$ROAD_MANUAL_VIEW" "파일이 존재 하지 않습니다."
  road_menu 1
  road_expect_launch "Korean FAQ" "$ROAD_FAQ" "$reader|\"$d\\fscommand\\DbHelp_Kor.pdf\""
  road_logo_and_close
}

# MERIDAN on a Japanese system with the preselected Local DB: the LocalDB
# and Native Client packages for 64-bit Windows, the Japanese manual, and
# the three module setups.
test_road_meridan_japanese_localdb() {
  local disc d reader installer k
  disc=$(road_disc MERIDAN "6.1:1") || { e2e_fail "disc could not be made"; return; }
  d=$(e2e_winpath "$disc")
  road_msi_recorder || { e2e_fail ".msi association"; return; }
  installer=$(e2e_winpath "$E2E_RUN/msi_installer.exe")
  e2e_pdf_association recorder || { e2e_fail "PDF association"; return; }
  reader=$(e2e_winpath "$E2E_RUN/pdf_reader.exe")
  road_start "$disc" ja_JP.UTF-8 --browser-recorder || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }

  road_menu 99
  e2e_assert_eq "Local DB preselected" "checked visible" "$(e2e_drv radio-state 'Local DB')"
  road_check_page "check 6.1:1 for Local DB" "$disc" 1 LOCALDB
  road_menu 1
  road_expect_launch "database page: LocalDB package for 64-bit Windows" "$ROAD_ACTION" \
    "$installer|\"$d\\fscommand\\Additional\\SqlLocalDB_x64.msi\""
  road_expect_launch "Native Client 2012 for Local DB" "$ROAD_NATIVE_CLIENT" \
    "$installer|\"$d\\fscommand\\Additional\\sqlncli_2012_x64.msi\""
  road_expect_launch "English FAQ" "$ROAD_FAQ" "$reader|\"$d\\fscommand\\DbHelp_Eng.pdf\""
  road_manager_and_driver "$d" MERIDAN
  road_menu 7
  road_expect_launch "Japanese manual" "$ROAD_MANUAL_VIEW" "$reader|\"$d\\fscommand\\help_jpn.pdf\""
  road_menu 10
  local -a setups=("" setup_talo.exe setup_td520.exe setup_kv35.exe)
  for k in 1 2 3; do
    road_expect_launch "module button $k" "${ROAD_MODULE[$k]}" "$d\\fscommand\\${setups[$k]}|"
  done
  road_logo_and_close
}

# road_module_text SHOT K: dark caption pixels of module button K.
road_module_text() {
  local -a left=(0 328 463 585)
  e2e_count_near "$1" "${left[$2]}" 245 97 13 "0 0 0" 90
}

# MERIDAN with Remote DB chosen by the user: SQL Server Express and the 2005
# Native Client for 6.1; a module setup missing from the disc has no button,
# and a click where it would be starts nothing.
test_road_meridan_remote_61_module_missing() {
  local disc d shot before
  disc=$(road_disc MERIDAN "6.1:1") || { e2e_fail "disc could not be made"; return; }
  d=$(e2e_winpath "$disc")
  road_msi_recorder || { e2e_fail ".msi association"; return; }
  local installer
  installer=$(e2e_winpath "$E2E_RUN/msi_installer.exe")
  rm -f "$disc/fscommand/setup_td520.exe"
  road_start "$disc" en_US.UTF-8 || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }

  road_menu 99
  road_click "$ROAD_REMOTE_DB"
  e2e_assert_eq "Remote DB chosen" "checked visible" "$(e2e_drv radio-state 'Remote DB')"
  e2e_assert_eq "Local DB no longer chosen" "unchecked visible" "$(e2e_drv radio-state 'Local DB')"
  road_check_page "check 6.1:1 for Remote DB" "$disc" 2 MSSQL
  road_menu 1
  road_expect_launch "database page: SQL Server Express for 6.1" "$ROAD_ACTION" "$d\\fscommand\\MSExpress_Setup.exe|"
  road_expect_launch "Native Client 2005 for Remote DB on 6.1" "$ROAD_NATIVE_CLIENT" \
    "$installer|\"$d\\fscommand\\Additional\\sqlncli_2005_x64.msi\""

  road_menu 10
  shot=$E2E_CASE/modules.png
  e2e_screenshot "$shot"
  local talo td520 kv35
  talo=$(road_module_text "$shot" 1) td520=$(road_module_text "$shot" 2) kv35=$(road_module_text "$shot" 3)
  if ((talo > 20 && kv35 > 20 && td520 == 0)); then e2e_pass "only the present modules have buttons"
  else e2e_fail "module captions: TALO $talo, TD520 $td520, KV35 $kv35 dark pixels"; fi
  # The click where the missing button would be comes first; the next launch
  # recorded must be the TALO setup, with nothing before it.
  before=$(road_lines)
  road_click "${ROAD_MODULE[2]}"
  road_expect_launch "module button 1 after a click on the missing one" "${ROAD_MODULE[1]}" \
    "$d\\fscommand\\setup_talo.exe|"
  road_expect_launch "module button 3" "${ROAD_MODULE[3]}" "$d\\fscommand\\setup_kv35.exe|"
  e2e_assert_eq "no setup_td520 started" "" "$(e2e_standin_log | tail -n +$((before + 1)) | grep -i td520)"
  road_close
}

# KV 35 Manager in English, started from another current directory:
# setup.ini and the check library are the ones beside start.exe, while every
# file it launches is taken from the current directory (a PELANDIS disc).
test_road_kv35_english_started_from_another_directory() {
  local disc other o
  disc=$(road_disc "KV 35 Manager" "6.1:1") || { e2e_fail "disc could not be made"; return; }
  other=$(e2e_make_disc PELANDIS --checklib none --name other) || { e2e_fail "second disc"; return; }
  o=$(e2e_winpath "$other")
  road_start "$disc" en_US.UTF-8 --cwd "$other" --browser-recorder || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }

  road_menu 99
  road_check_page "check through the program's own library" "$disc" 2 MSSQL
  road_menu 1
  road_expect_launch "database setup from the current directory" "$ROAD_ACTION" "$o\\fscommand\\MSExpress_Setup.exe|"
  road_menu 4
  road_expect_launch "driver from the current directory, product from the program's folder" "$ROAD_ACTION" \
    "$o\\USB Driver\\USB Driver_Auto\\Auto_Usb.exe|KV 35 Manager"
  road_menu 2
  road_expect_launch "manager setup from the current directory" "$ROAD_ACTION" "$o\\fscommand\\Setup.exe|"
  road_logo_and_close
}
