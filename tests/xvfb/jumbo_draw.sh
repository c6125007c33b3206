#!/usr/bin/env bash
# A ジャンボ draw typed in the terms of its results page and searched, through the real program
# in a virtual X server and by keyboard alone: 宝くじの当せん番号を入力… with 年末ジャンボ 2025's
# 1等 22組 146504, its 前後賞 and 組違い賞 and their amounts (2等 and 3等 are invented), then the
# tickets 22組 146500–146509 as one 連番 and 06組 and 6組 146504 in the search-data entry dialog,
# and 当たり番号検索. The winners are read over the accessibility bus: 1等 alone for 22組 146504,
# 前後賞 for 146503 and 146505, 組違い賞 for both spellings of 組 6, and the total.
# Usage: jumbo_draw.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

ENTRY_TITLE='^宝くじの当せん番号を入力$'
SEARCH_TITLE='^検索データ登録$'
RUN_TITLE='^連番を追加$'

# dialog_window TITLE: waits for the dialog and gives it the keyboard; prints its X id.
dialog_window()
{
    local id
    xvfb_probe wait dialog "$1" >/dev/null
    id=$(xvfb_find_window "$1" 10)
    xvfb_focus "$id"
    echo "$id"
}

# type_into BOX TEXT: types TEXT into the box that has the keyboard, whose accessible name is BOX,
# and checks that it holds TEXT. xdotool types a character no key carries by mapping it to a spare
# key for the moment, and under load a character now and then is lost on the way: the box is
# then typed again, keyboard only still.
type_into()
{
    local try shown
    for try in 1 2 3; do
        xvfb_type "$2"
        shown=$(xvfb_probe value text "^$1\$" "$ENTRY_TITLE")
        [ "$shown" = "$2" ] && return 0
        xvfb_log "$1 holds '$shown' after try $try; typed again"
        xvfb_keys ctrl+a BackSpace
    done
    xvfb_fail "$1 holds '$shown', not '$2'"
}

# ticket_row NAME GROUP NUMBER: the result list's row of that ticket.
ticket_row() { grep -P "^\\d+\\t$1\\t$2\\t$3\\t" <<<"$RESULTS" || xvfb_fail "no row for $1 $2 $3"; }

xvfb_setup "$1" "$2" "$3"
export KASUBERU_TEST_TODAY=2026-01-10
xvfb_start_main
xvfb_focus "$MAIN_WINDOW"

xvfb_log "ファイル → 宝くじの当せん番号を入力…: 年末ジャンボ 2025, typed row by row"
xvfb_keys alt+f l
dialog=$(dialog_window "$ENTRY_TITLE")
# The title box has the keyboard; the draw date, the claim period and the first class follow.
type_into くじの名前 "第1082回 年末ジャンボ宝くじ"
xvfb_keys Tab
xvfb_type "2025-12-31"
xvfb_keys Tab
xvfb_type "2026-01-08"
xvfb_keys Tab
xvfb_type "2027-01-07"
xvfb_keys Tab
type_into "1 番目の賞の名前" "1等"
xvfb_keys Tab
type_into "1 番目の賞の賞金" "7億"
# The form box keeps 組と番号.
xvfb_keys Tab Tab
type_into "1 番目の賞の番号" "22組146504"
# Past the row's 削除 and 賞を追加 to 前後賞, on, and its prize; then 組違い賞 the same way.
xvfb_keys Tab Tab Tab Tab
type_into "前後賞の賞金" "1.5億"
xvfb_keys Tab Tab
type_into "組違い賞の賞金" "10万"
# 賞を追加 puts the keyboard in the new row's name box.
xvfb_keys alt+a
type_into "2 番目の賞の名前" "2等"
xvfb_keys Tab
type_into "2 番目の賞の賞金" "1億"
xvfb_keys Tab Down Tab
type_into "2 番目の賞の番号" "4組133153"
xvfb_keys alt+a
type_into "3 番目の賞の名前" "3等"
xvfb_keys Tab
type_into "3 番目の賞の賞金" "3,000"
xvfb_keys Tab Down Down Down Down Down Tab
xvfb_type "973"
preview=$(xvfb_probe value '*' '^作る当たり番号$' "$ENTRY_TITLE")
for line in '第1082回 年末ジャンボ宝くじ' '1等　700,000,000円　22 / 146504　022 / 146504' \
    '1等の前後賞　150,000,000円　22 / 146503　022 / 146503　22 / 146505　022 / 146505' \
    '2等　100,000,000円　\*4 / 133153' '3等　3,000円　\* / \*973'; do
    grep -qx -- "$line" <<<"$preview" || xvfb_fail "the preview lacks '$line': $preview"
done
grep -q '^1等の組違い賞　100,000円　' <<<"$preview" || xvfb_fail "no 組違い賞 in: $preview"
xvfb_shot lottery-entry "$dialog"
xvfb_keys Return
xvfb_probe gone dialog "$ENTRY_TITLE"
xvfb_probe wait label '^第1082回 年末ジャンボ宝くじ　引換期間 ' "$MAIN_TITLE" >/dev/null

xvfb_log "編集 → 検索データ: 06組 and 6組 146504, then 22組 146500–146509 as one 連番"
xvfb_focus "$MAIN_WINDOW"
xvfb_keys alt+e d
dialog=$(dialog_window "$SEARCH_TITLE")
# The focus starts on ｷｬﾝｾﾙ; 登録 and the record number follow it, then the name.
xvfb_keys Tab Tab Tab
xvfb_type "B"
xvfb_keys Return
xvfb_type "06"
xvfb_keys Return
xvfb_type "146504"
# Enter moves on to >, and Enter there goes to the next record; the name box is four on.
xvfb_keys Return Return Tab Tab Tab Tab
xvfb_type "C"
xvfb_keys Return
xvfb_type "6"
xvfb_keys Return
xvfb_type "146504"
xvfb_keys Return Return
xvfb_keys alt+r
dialog_window "$RUN_TITLE" >/dev/null
xvfb_type "A"
xvfb_keys Tab
xvfb_type "22"
xvfb_keys Tab
xvfb_type "146500"
# 枚数 holds 10 already.
xvfb_keys Return
xvfb_probe gone dialog "$RUN_TITLE"
xvfb_shot search-entry-run "$dialog"
xvfb_probe press 'push button' '^登録$' "$SEARCH_TITLE"
xvfb_probe gone dialog "$SEARCH_TITLE"
xvfb_probe wait-rows 結果一覧 12 >/dev/null

xvfb_log "実行 → 当たり番号検索: the winners and what they won"
xvfb_focus "$MAIN_WINDOW"
xvfb_keys alt+x s
xvfb_answer_box '^検索実行結果$' '5本、当たっています' OK
xvfb_probe wait label '^当せん金の合計　1,000,200,000円（5本）' "$MAIN_TITLE" >/dev/null
RESULTS=$(xvfb_probe rows 結果一覧)
first=$(ticket_row A 22 146504)
if ! grep -q '1等' <<<"$first" || grep -q '組違い' <<<"$first"; then
    xvfb_fail "22組 146504 shows '$first'"
fi
for number in 146503 146505; do
    ticket_row A 22 "$number" | grep -q '前後賞' || xvfb_fail "22組 $number wins no 前後賞"
done
for group in 06 6; do
    ticket_row '[BC]' "$group" 146504 | grep -q '組違い賞' ||
        xvfb_fail "${group}組 146504 wins no 組違い賞"
done
ticket_row A 22 146506 | grep -q '等' && xvfb_fail "22組 146506 wins"
xvfb_shot jumbo-results "$MAIN_WINDOW"
xvfb_exit_main
