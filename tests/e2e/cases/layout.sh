# shellcheck shell=bash
# The main window as it first shows, for each product in English and in
# Korean, read from the screen: the background's grounds and separator lines,
# the product's logo and welcome art where they belong, white menu captions
# (drawn in a font that has Hangul on Korean screens) and the additional
# modules entry for MERIDAN only. Each start leaves its window shot in
# $E2E_SCREENSHOTS (default: the run's output folder) as
# start-<product>-<en|ko>.png; E2E_SCREENSHOTS=docs/screenshots refreshes the
# committed ones.

LAYOUT_ASSETS=$(realpath -m "$E2E_SRC_DIR/../../assets")



# layout_below A B: the decimal number A is smaller than B.
layout_below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 < b + 0) }'; }

# layout_luma "R G B": the sum of the channels, a rough brightness.
layout_luma() { local -a c; read -r -a c <<<"$1"; echo $((c[0] + c[1] + c[2])); }

# layout_asset PRODUCT logo|welcome: the committed picture of that product.
layout_asset() {
  local stem
  case $1 in
    ORVEX) stem=orvex ;; PELANDIS) stem=pelandis ;; MERIDAN) stem=meridan ;; KV35) stem=kv35 ;;
  esac
  local file
  for file in "$LAYOUT_ASSETS/$2_$stem".*; do echo "$file"; return; done
}

# layout_screenshot_dir: where the window shots are kept.
layout_screenshot_dir() {
  local dir=${E2E_SCREENSHOTS:-$E2E_OUT/screenshots}
  mkdir -p "$dir" && echo "$dir"
}

# layout_keep_shot SHOT NAME: copies SHOT as NAME into the screenshot folder,
# without time stamps, so that an unchanged window gives an unchanged file.
layout_keep_shot() {
  local dir
  dir=$(layout_screenshot_dir) || return 1
  /usr/bin/convert "$1" -strip -define png:exclude-chunks=date,time "$dir/$2"
}

layout_case() {
  local product=$1 locale=$2 lang=$3 disc shot
  disc=$(e2e_make_disc "$product") || { e2e_fail "disc could not be made"; return; }
  e2e_start "$disc" "$locale" || { e2e_fail "no launcher window $(e2e_driver_error)"; return; }
  # The pointer rests on the blue margin right of the content panel, over no
  # control, so no entry shows its hover colour.
  e2e_hover 790 300
  shot=$E2E_CASE/start.png
  e2e_window_shot "$shot" || { e2e_fail "no window shot"; return; }
  layout_keep_shot "$shot" "start-${product,,}-$lang.png"
  e2e_assert_eq "window shot is the client area" "800x520" "$(/usr/bin/identify -format '%wx%h' "$shot")"

  # Every probe of this window in one pass over the shot.
  # shellcheck disable=SC2054 # the commas belong to each probe
  local -a probes=(
    bottom=pixel,400,516 column=pixel,10,300 top_left=pixel,5,5 bottom_left=pixel,10,500
    art_line=pixel,498,46 art_top=pixel,240,60 art_bottom=pixel,240,470 box_border=pixel,500,157
    menu10=count,26,344,190,20,255,255,255,40 reader=count,35,377,133,14,255,255,255,40)
  local y other row name x ty
  for y in 178 208 242 270 303 335 366; do
    probes+=("sep$y=pixel,210,$y" "above$y=pixel,210,$((y - 3))" "left$y=pixel,20,$y")
  done
  for other in ORVEX PELANDIS MERIDAN KV35; do
    probes+=("logo_$other=rmse,19,42,$(layout_asset "$other" logo)"
             "art_$other=rmse,225,46,$(layout_asset "$other" welcome)")
  done
  local -a rows=(lbl_menu99:27:158 lbl_menu1:27:190 lbl_menu2:27:221 lbl_menu4:27:283 lbl_menu7:27:313)
  for row in "${rows[@]}"; do
    IFS=: read -r name x ty <<<"$row"
    probes+=("white_$name=count,$x,$ty,190,17,255,255,255,40" "shapes_$name=patterns,$x,$ty,190,17")
  done
  local -A m=()
  local key value
  while read -r key value; do m[$key]=$value; done < <(e2e_measure "$shot" "${probes[@]}")

  # Grounds of the background: light blue-green top left, dark blue at the
  # bottom edge (the window colour's shade), blue in the menu column.
  e2e_assert_ok "bottom edge dark blue (${m[bottom]})" e2e_color_near "${m[bottom]}" "7 42 100" 14
  e2e_assert_ok "menu column ground blue (${m[column]})" e2e_color_near "${m[column]}" "16 84 133" 24
  local top bottom
  top=$(layout_luma "${m[top_left]}")
  bottom=$(layout_luma "${m[bottom_left]}")
  if ((top > bottom + 100)); then e2e_pass "ground lighter at the top ($top > $bottom)"
  else e2e_fail "ground not lighter at the top: top $top, bottom $bottom"; fi

  # The seven separators are 1-pixel light lines from x 26 to 224: lighter
  # than the ground 3 pixels above them, and absent left of x 26.
  local line above outside
  for y in 178 208 242 270 303 335 366; do
    line=$(layout_luma "${m[sep$y]}")
    above=$(layout_luma "${m[above$y]}")
    outside=$(layout_luma "${m[left$y]}")
    if ((line > above + 90 && line > outside + 90)); then e2e_pass "separator at y $y"
    else e2e_fail "separator at y $y: line $line, above $above, left of the column $outside"; fi
  done

  # The product's own logo and welcome art, unscaled, at their places; the
  # other products' pictures do not match there.
  for other in ORVEX PELANDIS MERIDAN KV35; do
    if [[ $other == "$product" ]]; then
      e2e_assert_ok "logo of $product at 19,42 (rmse ${m[logo_$other]})" layout_below "${m[logo_$other]}" 0.03
      e2e_assert_ok "welcome art of $product at 225,46 (rmse ${m[art_$other]})" layout_below "${m[art_$other]}" 0.03
    else
      e2e_assert_ok "logo is not $other's (rmse ${m[logo_$other]})" layout_below 0.06 "${m[logo_$other]}"
      e2e_assert_ok "welcome art is not $other's (rmse ${m[art_$other]})" layout_below 0.04 "${m[art_$other]}"
    fi
  done
  if [[ $product == KV35 ]]; then
    e2e_assert_ok "welcome art top line grey-teal (${m[art_line]})" e2e_color_near "${m[art_line]}" "68 98 100" 12
  else
    e2e_assert_ok "welcome art top line blue (${m[art_line]})" e2e_color_near "${m[art_line]}" "25 115 142" 12
  fi
  e2e_assert_ok "welcome art ground white at the top (${m[art_top]})" e2e_color_near "${m[art_top]}" "255 255 255" 8
  e2e_assert_ok "welcome art ground grey at the bottom (${m[art_bottom]})" e2e_color_near "${m[art_bottom]}" "230 230 230" 8
  # No page is open: the page template's box border is not there.
  e2e_assert_ok "no page picture over the welcome art (${m[box_border]})" e2e_color_far "${m[box_border]}" "183 183 183" 10

  # White captions in every menu row; on Korean screens the letters are
  # Hangul glyphs, not a row of identical boxes.
  for row in "${rows[@]}"; do
    name=${row%%:*}
    if ((${m[white_$name]} > 40)); then e2e_pass "$name caption white (${m[white_$name]} pixels)"
    else e2e_fail "$name caption: ${m[white_$name]} white pixels in its row"; fi
    if ((${m[shapes_$name]} > 10)); then e2e_pass "$name caption has real letters (${m[shapes_$name]} column shapes)"
    else e2e_fail "$name caption: only ${m[shapes_$name]} column shapes (boxes instead of letters?)"; fi
  done
  if [[ $product == MERIDAN ]]; then
    if ((m[menu10] > 40)); then e2e_pass "additional modules entry shown (${m[menu10]} pixels)"
    else e2e_fail "additional modules entry missing for MERIDAN (${m[menu10]} white pixels)"; fi
  else
    if ((m[menu10] < 5)); then e2e_pass "no additional modules entry"
    else e2e_fail "additional modules entry shown for $product (${m[menu10]} white pixels)"; fi
  fi
  # The reader banner's name in white letters.
  if ((m[reader] > 40)); then e2e_pass "reader banner name white (${m[reader]} pixels)"
  else e2e_fail "reader banner name: ${m[reader]} white pixels"; fi
}

while read -r layout_product layout_locale layout_lang; do
  eval "test_layout_start_${layout_product,,}_${layout_lang}() { layout_case $layout_product $layout_locale $layout_lang; }"
done <<'ROWS'
ORVEX en_US.UTF-8 en
ORVEX ko_KR.UTF-8 ko
PELANDIS en_US.UTF-8 en
PELANDIS ko_KR.UTF-8 ko
MERIDAN en_US.UTF-8 en
MERIDAN ko_KR.UTF-8 ko
KV35 en_US.UTF-8 en
KV35 ko_KR.UTF-8 ko
ROWS
unset layout_product layout_locale layout_lang
