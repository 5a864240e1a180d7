# shellcheck shell=bash
# The pages, read from the screen: every menu entry clicked in both languages
# for MERIDAN and ORVEX with the scripted check library; the page picture,
# title, buttons, radio buttons and guidance text each page shows; the lock of
# the database page and its message; a scripted successful check opening the
# database page; the hover colours of the menu, the reader banner highlight
# and the FAQ link. Each MERIDAN page's window shot is kept in
# $E2E_SCREENSHOTS (default: the run's output folder) as
# page-<n>-meridan-<en|ko>.png; E2E_SCREENSHOTS=docs/screenshots refreshes the
# committed ones.

PAGES_ASSETS=$(realpath -m "$E2E_SRC_DIR/../../assets")

# Centres of the click areas, client coordinates.
declare -A PAGES_ENTRY=([99]="127 170" [1]="127 202" [2]="127 233" [4]="127 295" [7]="127 325"
                        [10]="126 356" [8]="122 398")
PAGES_CHECK_BUTTON="700 442"   # Label99 over imgButton
PAGES_AWAY="790 300"           # blue margin, over no control

# pages_expect_face WHAT BORDER-PIXELS SHOWN: a button face's 97-pixel top
# border is grey all along when the face shows; any other picture has at most
# a few pixels of that grey there.
pages_expect_face() {
  if (($3)); then
    if (($2 >= 90)); then e2e_pass "$1 shown"; else e2e_fail "$1 missing ($2 border pixels)"; fi
  else
    if (($2 < 30)); then e2e_pass "$1 absent"; else e2e_fail "$1 shown where it should not ($2 border pixels)"; fi
  fi
}
pages_below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 < b + 0) }'; }

# pages_keep_shot SHOT NAME: keeps a MERIDAN page's shot (the product with
# every page) as NAME, without time stamps, so that an unchanged window gives
# an unchanged file. Other products' shots stay in the case folder.
pages_keep_shot() {
  [[ $2 == *-meridan-* ]] || return 0
  local dir=${E2E_SCREENSHOTS:-$E2E_OUT/screenshots}
  mkdir -p "$dir" && /usr/bin/convert "$1" -strip -define png:exclude-chunks=date,time "$dir/$2"
}

# pages_open N: clicks the menu entry of page N, moves the pointer off the
# menu so that no hover colour shows, and takes the window shot
# $E2E_CASE/page-N.png (PAGES_SHOT).
pages_open() {
  # shellcheck disable=SC2086
  e2e_click ${PAGES_ENTRY[$1]}
  pages_shot "page-$1"
}

# pages_shot NAME: pointer away, window shot $E2E_CASE/NAME.png in PAGES_SHOT.
pages_shot() {
  # shellcheck disable=SC2086
  e2e_hover $PAGES_AWAY
  PAGES_SHOT=$E2E_CASE/$1.png
  e2e_window_shot "$PAGES_SHOT"
}

# pages_read SHOT PROBE...: fills the associative array M with the results.
pages_read() {
  M=()
  local key value
  while read -r key value; do M[$key]=$value; done < <(e2e_measure "$@")
}

# The probes every page is judged by (see pages_expect_page).
# shellcheck disable=SC2054 # the commas belong to each probe
PAGES_COMMON_PROBES=(
  rule=pixel,600,73 box_top=pixel,500,157 right_margin=pixel,760,200 view=pixel,490,310
  below_box=pixel,300,440 art_line=pixel,498,46 check_ground=pixel,300,200
  title=count,240,62,220,22,0,0,128,60
  install_border=count,652,432,97,1,183,183,183,12 install_text=count,652,436,97,13,0,0,0,90
  native_border=count,548,432,97,1,183,183,183,12 native_text=count,548,436,97,13,0,0,0,90
  setup1=count,328,240,97,1,183,183,183,12 setup2=count,463,240,97,1,183,183,183,12
  setup3=count,585,240,97,1,183,183,183,12
  guidance_ink=count,249,159,500,264,0,0,0,100)

# pages_expect_page WHAT N PICTURE INSTALL NATIVE [MODULES]: judges the
# shot in PAGES_SHOT (probes already in M):
#   PICTURE   template|check|manual|modules|none (which page picture shows)
#   INSTALL   1 when the button face at 652,432 shows with its caption
#   NATIVE    1 when the Native Client face at 548,432 shows
#   MODULES   the module buttons expected, e.g. "23" (page 10 only)
pages_expect_page() {
  local what=$1 page=$2 picture=$3 install=$4 native=$5 modules=${6:-}
  case $picture in
    template|check)
      e2e_assert_ok "$what: template's grey ground below the box (${M[below_box]})" e2e_color_near "${M[below_box]}" "230 230 230" 8
      e2e_assert_ok "$what: template's blue rule (${M[rule]})" e2e_color_near "${M[rule]}" "196 223 250" 12
      e2e_assert_ok "$what: white margin right of the box (${M[right_margin]})" e2e_color_near "${M[right_margin]}" "255 255 255" 6
      if [[ $picture == template ]]; then
        e2e_assert_ok "$what: box border (${M[box_top]})" e2e_color_near "${M[box_top]}" "183 183 183" 12
      else
        # The scripted library's display covers the box.
        e2e_assert_ok "$what: check display in the panel (${M[check_ground]})" e2e_color_near "${M[check_ground]}" "255 248 200" 12
      fi ;;
    manual|modules)
      e2e_assert_ok "$what: grey band of the page (${M[right_margin]})" e2e_color_near "${M[right_margin]}" "244 244 244" 6
      e2e_assert_ok "$what: no box border (${M[box_top]})" e2e_color_near "${M[box_top]}" "255 255 255" 6
      e2e_assert_ok "$what: blue rule (${M[rule]})" e2e_color_near "${M[rule]}" "196 223 250" 12
      if [[ $picture == manual ]]; then
        e2e_assert_ok "$what: VIEW button (${M[view]})" e2e_color_near "${M[view]}" "82 142 212" 30
      else
        e2e_assert_ok "$what: no VIEW button (${M[view]})" e2e_color_near "${M[view]}" "234 234 234" 8
      fi ;;
    none)
      e2e_assert_ok "$what: welcome art's top line (${M[art_line]})" e2e_color_far "${M[art_line]}" "255 255 255" 60
      e2e_assert_ok "$what: no page rule (${M[rule]})" e2e_color_far "${M[rule]}" "196 223 250" 12 ;;
  esac
  if [[ $picture == none ]]; then
    if ((M[title] < 5)); then e2e_pass "$what: no title"
    else e2e_fail "$what: title pixels (${M[title]}) where none should be"; fi
  elif ((M[title] > 30)); then e2e_pass "$what: navy title (${M[title]} pixels)"
  else e2e_fail "$what: title missing (${M[title]} navy pixels)"; fi

  if ((install)); then
    pages_expect_face "$what: button face at 652,432" "${M[install_border]}" 1
    if ((M[install_text] > 10)); then e2e_pass "$what: button caption (${M[install_text]} pixels)"
    else e2e_fail "$what: button caption missing (${M[install_text]} dark pixels)"; fi
  else
    pages_expect_face "$what: button face at 652,432" "${M[install_border]}" 0
  fi
  if ((native)); then
    pages_expect_face "$what: Native Client face" "${M[native_border]}" 1
    if ((M[native_text] > 10)); then e2e_pass "$what: Native Client caption (${M[native_text]} pixels)"
    else e2e_fail "$what: Native Client caption missing (${M[native_text]} dark pixels)"; fi
  else
    pages_expect_face "$what: Native Client face" "${M[native_border]}" 0
  fi
  local k
  for k in 1 2 3; do
    pages_expect_face "$what: module button $k" "${M[setup$k]}" "$([[ $modules == *$k* ]] && echo 1 || echo 0)"
  done
  case $page in
    1|2|4)
      if ((M[guidance_ink] > 500)); then e2e_pass "$what: guidance text shown (${M[guidance_ink]} pixels)"
      else e2e_fail "$what: guidance text missing (${M[guidance_ink]} dark pixels)"; fi ;;
  esac
}

# pages_expect_radios WHAT LOCAL REMOTE: the radio buttons' driver states.
pages_expect_radios() {
  e2e_assert_eq "$1: Local DB" "$2" "$(e2e_drv radio-state 'Local DB')"
  e2e_assert_eq "$1: Remote DB" "$3" "$(e2e_drv radio-state 'Remote DB')"
}

# pages_walk PRODUCT LOCALE LANG: one start; every entry of the menu in
# turn, the locked database entry first, then a scripted successful check
# and the database page it opens.
pages_walk() {
  local product=$1 locale=$2 lang=$3 disc meridan=0 korean=0
  [[ $product == MERIDAN ]] && meridan=1
  [[ $lang == ko ]] && korean=1
  local -A M=()
  disc=$(e2e_make_disc "$product" --checklib scripted) || { e2e_fail "disc could not be made"; return; }
  # Module buttons follow the setup files in fscommand: leave out the first.
  mkdir -p "$disc/fscommand"
  rm -f "$disc/fscommand/setup_talo.exe"
  for f in setup_td520.exe setup_kv35.exe; do [[ -f $disc/fscommand/$f ]] || : >"$disc/fscommand/$f"; done
  rm -f "$disc/check_answer.txt"
  e2e_start "$disc" "$locale" --browser-recorder || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }
  local name_suffix="${product,,}-$lang"

  # Page 99: check display in its panel; the radio buttons for MERIDAN only.
  pages_open 99
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}"
  pages_keep_shot "$PAGES_SHOT" "page-99-$name_suffix.png"
  pages_expect_page "page 99" 99 check 1 0
  if ((meridan)); then pages_expect_radios "page 99" "checked visible" "unchecked visible"
  else pages_expect_radios "page 99" "unchecked hidden" "unchecked hidden"; fi
  local before=$E2E_CASE/page-99-region.png
  /usr/bin/convert "$PAGES_SHOT" -crop 547x427+225+46 +repage "$before"

  # The database entry is locked before a check: its message, and the page
  # stays as it was, check display included.
  # shellcheck disable=SC2086
  e2e_click ${PAGES_ENTRY[1]}
  # shellcheck disable=SC2034 # e2e_msgbox fills all three
  local lock_caption lock_text lock_icon
  if e2e_msgbox lock 5000; then
    local want="Please proceed with enviromental testing!"
    ((korean)) && want="먼저 설치 환경 검사를 진행해 주십시오!"
    e2e_assert_eq "lock message" "$want" "$lock_text"
    e2e_assert_eq "lock message box is an information box" "information" "$lock_icon"
    e2e_assert_ok "lock message closes with OK" e2e_drv msgbox-ok
  else
    e2e_fail "no message box for the locked database entry"
  fi
  pages_shot lock
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}" "page=rmse,225,46,$before"
  e2e_assert_ok "page 99 unchanged after the refused click (rmse ${M[page]})" pages_below "${M[page]}" 0.01
  pages_expect_page "after the refused click" 99 check 1 0
  e2e_assert_match "check panel still shown" '^CorvaneStartPanel visible 247 154 506 273' \
    "$(e2e_drv children | grep '^CorvaneStartPanel')"

  # Pages 2, 4, 7, 10 and 8.
  pages_open 2
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}"
  pages_keep_shot "$PAGES_SHOT" "page-2-$name_suffix.png"
  pages_expect_page "page 2" 2 template 1 0
  if ((meridan)); then pages_expect_radios "page 2" "checked hidden" "unchecked hidden"
  else pages_expect_radios "page 2" "unchecked hidden" "unchecked hidden"; fi

  pages_open 4
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}"
  pages_keep_shot "$PAGES_SHOT" "page-4-$name_suffix.png"
  pages_expect_page "page 4" 4 template 1 0

  pages_open 7
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}" \
    orange=count,425,191,320,100,255,128,0,40 darkred=count,425,191,320,100,181,0,0,40 \
    darkblue=count,425,191,320,100,0,0,160,40 panel_ground=pixel,740,285 words=words,425,191,320,100,239
  pages_keep_shot "$PAGES_SHOT" "page-7-$name_suffix.png"
  pages_expect_page "page 7" 7 manual 0 0
  pages_expect_manual_guidance "$korean"

  if ((meridan)); then
    pages_open 10
    pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}"
    pages_keep_shot "$PAGES_SHOT" "page-10-$name_suffix.png"
    pages_expect_page "page 10" 10 modules 0 0 23
    e2e_assert_match "page 10: guidance panel hidden" '^RichEdit[0-9A-Za-z]* hidden' "$(e2e_drv children | grep '^RichEdit')"
  fi

  pages_open 8
  local art
  for art in "$PAGES_ASSETS/welcome_${product,,}".*; do break; done
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}" "art=rmse,225,46,$art"
  pages_keep_shot "$PAGES_SHOT" "page-8-$name_suffix.png"
  pages_expect_page "page 8" 8 none 0 0
  # Nothing of the last page is left over the welcome art.
  e2e_assert_ok "page 8 shows the bare welcome art (rmse ${M[art]})" pages_below "${M[art]}" 0.03
  local reader=https://get.adobe.com/reader/
  ((korean)) && reader=https://get.adobe.com/kr/reader/
  e2e_wait_standin_lines 1 10000
  e2e_assert_match "page 8 opens the reader download page in the browser" "\\|$reader\$" "$(e2e_standin_log | tail -n 1)"

  # A scripted successful check: the result line in blue, then the
  # database page opens without a message.
  printf '6.1:1' >"$disc/check_answer.txt"
  pages_open 99
  # shellcheck disable=SC2086
  e2e_click $PAGES_CHECK_BUTTON
  pages_shot page-99-checked
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}" result=count,247,433,420,18,0,0,255,60
  pages_keep_shot "$PAGES_SHOT" "page-99-checked-$name_suffix.png"
  if ((M[result] > 20)); then e2e_pass "blue result line after the check (${M[result]} pixels)"
  else e2e_fail "no blue result line after the check (${M[result]} blue pixels)"; fi
  e2e_assert_match "check ran through the library" "^run [12]\$" "$(tail -n 1 "$disc/check_calls.log" 2>/dev/null)"

  # shellcheck disable=SC2086
  e2e_click ${PAGES_ENTRY[1]}
  e2e_assert_ok "no message once the check said yes" e2e_drv no-msgbox 500
  pages_shot page-1
  pages_read "$PAGES_SHOT" "${PAGES_COMMON_PROBES[@]}"
  pages_keep_shot "$PAGES_SHOT" "page-1-$name_suffix.png"
  pages_expect_page "page 1" 1 template 1 "$meridan"
  local rights="All rights to this program are reserved by Corvane Medical Co., LTD.\\r\\nCopying"
  ((korean)) && rights="본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을\\r\\n금합니다."
  local text
  text=$(e2e_drv richedit-text)
  if [[ $text == *"$rights"* ]]; then e2e_pass "page 1 guidance holds the rights notice"
  else e2e_fail "page 1 guidance text lacks the rights notice: ${text:0:160}"; fi
}

# pages_expect_manual_guidance KOREAN: the manual page's guidance text, its
# colours and its bold phrase (probes of pages_walk's page 7 in M).
pages_expect_manual_guidance() {
  local korean=$1 want
  if ((korean)); then
    want='\r\n프로그램 매뉴얼을 보고자\r\n할 때에는 아래 [VIEW]를 클릭하십시오.\r\n단, Acrobat Reader가 설치 되어 있어야 합니다.'
  else
    want='\r\nClick [VIEW] if the program manual is required.\r\nAcrobat Reader should be installed in order to view the manual.'
  fi
  e2e_assert_eq "manual page guidance text" "$want" "$(e2e_drv richedit-text)"
  e2e_assert_match "guidance panel at the manual placement" '^RichEdit[0-9A-Za-z]* visible 425 191 320 100 ' \
    "$(e2e_drv children | grep '^RichEdit')"
  e2e_assert_ok "manual panel ground (${M[panel_ground]})" e2e_color_near "${M[panel_ground]}" "239 239 239" 4
  if ((M[orange] > 15)); then e2e_pass "orange [VIEW] (${M[orange]} pixels)"
  else e2e_fail "no orange [VIEW] (${M[orange]} pixels)"; fi
  if ((M[darkred] > 15)); then e2e_pass "dark red Acrobat Reader (${M[darkred]} pixels)"
  else e2e_fail "no dark red Acrobat Reader (${M[darkred]} pixels)"; fi
  if ((M[darkblue] == 0)); then e2e_pass "no dark blue on the manual page"
  else e2e_fail "dark blue pixels (${M[darkblue]}) on the manual page"; fi
  ((korean)) && return
  # "program manual" is bold and black; the "manual" of the last line is
  # regular: the same word, wider in bold.
  local -a lines first last
  IFS='|' read -r -a lines <<<"${M[words]}"
  IFS=, read -r -a first <<<"${lines[0]:-}"
  IFS=, read -r -a last <<<"${lines[2]:-}"
  if ((${#lines[@]} != 3 || ${#first[@]} < 6 || ${#last[@]} < 2)); then
    e2e_fail "manual page text lines not as expected: ${M[words]}"
    return
  fi
  local bold=${first[5]} regular=${last[1]}
  local bold_width=$((${bold#*-} - ${bold%-*} + 1)) regular_width=$((${regular#*-} - ${regular%-*} + 1))
  if ((bold_width >= regular_width + 2)); then
    e2e_pass "\"manual\" in the bold phrase is wider ($bold_width px) than the regular one ($regular_width px)"
  else
    e2e_fail "\"manual\" not drawn bold: $bold_width px in the highlighted phrase, $regular_width px plain"
  fi
}

# pages_hover_shot NAME X Y: the pointer rests at X Y (client coordinates)
# while the window shot $E2E_CASE/NAME.png is taken (PAGES_SHOT).
pages_hover_shot() {
  e2e_hover "$2" "$3"
  PAGES_SHOT=$E2E_CASE/$1.png
  e2e_window_shot "$PAGES_SHOT"
}

# pages_expect_caption WHAT PINK WHITE HOVERED: a menu caption, whose row
# holds PINK pixels of the hover colour and WHITE white ones, is in the hover
# colour (HOVERED 1) or white (HOVERED 0).
pages_expect_caption() {
  local what=$1 pink=$2 white=$3 hovered=$4
  if ((hovered)); then
    if ((pink > 40 && white < 10)); then e2e_pass "$what in the hover colour ($pink pixels)"
    else e2e_fail "$what not in the hover colour: $pink pink, $white white pixels"; fi
  else
    if ((white > 40 && pink < 5)); then e2e_pass "$what white ($white pixels)"
    else e2e_fail "$what not white: $white white, $pink pink pixels"; fi
  fi
}

# Hover feedback read from the screen: a menu entry turns RGB(255,125,125)
# under the pointer and white again after it; the locked database entry
# stays white until a check has said yes; the reader banner shows its
# highlight picture; the FAQ link turns pink and back to black.
test_pages_hover_feedback() {
  local disc
  local -A M=()
  disc=$(e2e_make_disc MERIDAN --checklib scripted) || { e2e_fail "disc could not be made"; return; }
  rm -f "$disc/check_answer.txt"
  e2e_start "$disc" en_US.UTF-8 --browser-recorder || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }
  local highlight=$PAGES_ASSETS/reader_highlight.jpg
  # shellcheck disable=SC2054 # the commas belong to each probe
  local -a captions=(pink7=count,27,313,190,17,255,125,125,40 white7=count,27,313,190,17,255,255,255,40
                     pink1=count,27,190,190,17,255,125,125,40 white1=count,27,190,190,17,255,255,255,40
                     "banner=rmse,0,367,$highlight")

  pages_hover_shot hover-manual 127 325
  pages_read "$PAGES_SHOT" "${captions[@]}"
  pages_expect_caption "Manual under the pointer" "${M[pink7]}" "${M[white7]}" 1
  pages_expect_caption "Database Install beside it" "${M[pink1]}" "${M[white1]}" 0

  # shellcheck disable=SC2086
  pages_hover_shot away $PAGES_AWAY
  pages_read "$PAGES_SHOT" "${captions[@]}"
  pages_expect_caption "Manual after the pointer left" "${M[pink7]}" "${M[white7]}" 0
  e2e_assert_ok "reader banner without its highlight (rmse ${M[banner]})" pages_below 0.03 "${M[banner]}"

  pages_hover_shot hover-locked 127 202
  pages_read "$PAGES_SHOT" "${captions[@]}"
  pages_expect_caption "locked Database Install under the pointer" "${M[pink1]}" "${M[white1]}" 0

  pages_hover_shot hover-reader 122 398
  pages_read "$PAGES_SHOT" "${captions[@]}"
  e2e_assert_ok "reader banner highlight under the pointer (rmse ${M[banner]})" pages_below "${M[banner]}" 0.03
  # shellcheck disable=SC2086
  pages_hover_shot away-reader $PAGES_AWAY
  pages_read "$PAGES_SHOT" "${captions[@]}"
  e2e_assert_ok "highlight gone after the pointer left (rmse ${M[banner]})" pages_below 0.03 "${M[banner]}"

  # The FAQ link of page 99: pink under the pointer, black after it.
  # shellcheck disable=SC2054 # the commas belong to each probe
  local -a faq=(pink=count,247,455,158,13,255,125,125,40 black=count,247,455,158,13,0,0,0,60)
  pages_open 99
  pages_hover_shot hover-faq 300 461
  pages_read "$PAGES_SHOT" "${faq[@]}"
  if ((M[pink] > 20 && M[black] < 5)); then e2e_pass "FAQ link pink under the pointer (${M[pink]} pixels)"
  else e2e_fail "FAQ link under the pointer: ${M[pink]} pink, ${M[black]} black pixels"; fi
  # shellcheck disable=SC2086
  pages_hover_shot away-faq $PAGES_AWAY
  pages_read "$PAGES_SHOT" "${faq[@]}"
  if ((M[black] > 20 && M[pink] < 3)); then e2e_pass "FAQ link black again (${M[black]} pixels)"
  else e2e_fail "FAQ link after the pointer left: ${M[pink]} pink, ${M[black]} black pixels"; fi

  # After a check that says yes, the database entry answers the pointer.
  printf '6.1:1' >"$disc/check_answer.txt"
  # shellcheck disable=SC2086
  e2e_click $PAGES_CHECK_BUTTON
  pages_hover_shot hover-unlocked 127 202
  pages_read "$PAGES_SHOT" "${captions[@]}"
  pages_expect_caption "unlocked Database Install under the pointer" "${M[pink1]}" "${M[white1]}" 1
}

while read -r pages_product pages_locale pages_lang; do
  eval "test_pages_walk_${pages_product,,}_${pages_lang}() { pages_walk $pages_product $pages_locale $pages_lang; }"
done <<'ROWS'
MERIDAN en_US.UTF-8 en
MERIDAN ko_KR.UTF-8 ko
ORVEX en_US.UTF-8 en
ORVEX ko_KR.UTF-8 ko
ROWS
unset pages_product pages_locale pages_lang
