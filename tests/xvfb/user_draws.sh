#!/usr/bin/env bash
# This year's postcard numbers typed in by the user, through the real program in a virtual X
# server: お年玉の当選番号を入力… with 2027's numbers (invented for the test) and claim period,
# loaded and kept in the draw list beside the shipped draws, where kasuberu-check finds it too;
# the program started again 20 days before the end of the period names the draw in the status
# bar, loads it from the menu, and the search and the print preview follow. The day is fixed
# through the test-only KASUBERU_TEST_TODAY; the user's data folder is the scenario's own
# (xvfb_setup).
# Usage: user_draws.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

ENTRY_TITLE='^お年玉の当選番号を入力$'
PICKER_TITLE='^当選番号を選ぶ$'
DRAW_2027='2027年（令和9年）お年玉付郵便はがき'

xvfb_setup "$1" "$2" "$3"
xvfb_copy_examples
export KASUBERU_TEST_TODAY=2027-02-01
xvfb_start_main

xvfb_log "ファイル → お年玉の当選番号を入力…: 2027's numbers and claim period, typed"
xvfb_menu 'ファイル(F)' 'お年玉の当選番号を入力(Y)…'
xvfb_probe wait dialog "$ENTRY_TITLE" >/dev/null
dialog=$(xvfb_find_window "$ENTRY_TITLE" 10)
xvfb_focus "$dialog"
# The year box holds this year; the 1等 box has the keyboard. Each class's prize box follows
# its numbers; no prize is typed.
xvfb_type "123456"
xvfb_keys Tab Tab
xvfb_type "6789"
xvfb_keys Tab Tab
xvfb_type "01 23 45"
xvfb_keys Tab Tab
xvfb_type "2027-01-19"
xvfb_keys Tab
xvfb_type "2027-07-20"
xvfb_probe wait label '3等　\* / \*01　\* / \*23　\* / \*45' "$ENTRY_TITLE" >/dev/null
xvfb_shot postcard-entry "$dialog"
xvfb_keys Return
xvfb_probe gone dialog "$ENTRY_TITLE"
xvfb_probe wait label "^${DRAW_2027}　引換期間 2027年1月19日～7月20日（あと 169 日）\$" \
    "$MAIN_TITLE" >/dev/null

xvfb_log "ファイル → 当選番号を選ぶ…: the draw heads the list, with its period"
xvfb_menu 'ファイル(F)' '当選番号を選ぶ(D)…'
xvfb_probe wait dialog "$PICKER_TITLE" >/dev/null
# Read whole, then cut: a reader that stops early would break the writer's pipe.
rows=$(xvfb_probe rows 当選番号の一覧 "$PICKER_TITLE")
first=${rows%%$'\n'*}
[ "$first" = "${DRAW_2027}（自分で入力）"$'\t2027年1月19日～7月20日\tあと 169 日' ] ||
    xvfb_fail "the first draw is '$first'"
xvfb_shot draw-picker "$(xvfb_find_window "$PICKER_TITLE" 10)"
xvfb_probe press 'push button' '^キャンセル$' "$PICKER_TITLE"
xvfb_probe gone dialog "$PICKER_TITLE"
xvfb_exit_main

xvfb_log "kasuberu-check sees the draw the window kept, and takes its name"
check="$(dirname "$KASUBERU")/kasuberu-check"
rows=$("$check" draws)
first=${rows%%$'\n'*}
kept="$XDG_DATA_HOME/kasuberu/draws/otoshidama-2027-own.ban"
[ "$first" = "${DRAW_2027}"$'\t2027年1月19日～7月20日\tあと 169 日\t'"$kept" ] ||
    xvfb_fail "kasuberu-check draws lists first '$first'"
quick=$("$check" quick otoshidama-2027-own A 006789) || xvfb_fail "kasuberu-check quick failed"
[ "$quick" = "A 006789 当たり！ 2等 " ] || xvfb_fail "kasuberu-check quick says '$quick'"

xvfb_log "started again 20 days before the end: the status bar names the draw"
export KASUBERU_TEST_TODAY=2027-06-30
xvfb_start_main
xvfb_probe wait label "^引換期限　${DRAW_2027}（あと 20 日）\$" "$MAIN_TITLE" >/dev/null
xvfb_shot main-window-reminder "$MAIN_WINDOW"
xvfb_menu 'ファイル(F)' '引換期限の近い回を読み込む(R)'
xvfb_probe wait label "^${DRAW_2027}　引換期間 2027年1月19日～7月20日（あと 20 日）\$" \
    "$MAIN_TITLE" >/dev/null
# One text at a time, so that the period can be read at the start-up size.
xvfb_probe gone label '^引換期限　' "$MAIN_TITLE"
xvfb_shot main-window-claim-status "$MAIN_WINDOW"

xvfb_log "a search with a winning card reminds of the deadline"
printf 'Tanaka,A,123456\r\nSuzuki,B,000001\r\n' >"$WORK_DIR/mine.dat"
xvfb_open_file "$WORK_DIR/mine.dat" 'ファイル(F)' '開く(O)' '検索データ(D)'
xvfb_menu '実行(X)' '当たり番号検索(S)'
xvfb_answer_box '^検索実行結果$' '引換期間は 2027年7月20日 までです（あと 20 日）' OK

xvfb_log "印刷…: the preview opens"
xvfb_menu 'ファイル(F)' '印刷(P)…'
xvfb_probe wait dialog 'プレビュー' >/dev/null
preview=$(xvfb_find_window 'プレビュー' 10)
xvfb_shot print-preview "$preview"
xvfb_focus "$preview"
xvfb_keys Escape
xvfb_probe gone dialog 'プレビュー'
xvfb_exit_main
