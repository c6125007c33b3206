#!/usr/bin/env bash
# The four dialogs of the real program in a virtual X server, each opened through its menu and
# typed into with the keyboard as a user does: a ticket typed into the search-data entry dialog
# and committed, a prize class with one pair typed into the winning-number entry dialog and
# committed, the same ticket run through the quick check, and the last-digit tally with the row
# of that ticket selected. What each dialog shows is read over the accessibility bus;
# a screenshot of each dialog goes to the screenshot folder.
# Usage: dialogs.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

# open_dialog TITLE ITEM...: runs the menu command, waits for the dialog titled TITLE and gives
# it the keyboard; prints its X id.
open_dialog()
{
    local title=$1 id
    shift
    xvfb_menu "$@"
    xvfb_probe wait dialog "^$title\$" >/dev/null
    id=$(xvfb_find_window "^$title\$" 10)
    xvfb_focus "$id"
    echo "$id"
}

# expect_value TITLE BOX TEXT: the box named BOX in the dialog TITLE holds TEXT.
expect_value()
{
    local shown
    shown=$(xvfb_probe value text "^$2\$" "^$1\$")
    [ "$shown" = "$3" ] || xvfb_fail "$1: $2 shows '$shown', not '$3'"
}

quick_check_says() { "${PROBE[@]}" --timeout 1 value text '^結果$' '^簡易チェック$' | grep -qE -- "$1"; }

xvfb_setup "$1" "$2" "$3"
xvfb_copy_examples
xvfb_start_main

xvfb_log "編集 → 検索データ: type a ticket, append it with >, commit with 登録"
dialog=$(open_dialog 検索データ登録 '編集(E)' '検索データ(D)')
# The focus starts on ｷｬﾝｾﾙ; 登録 and the record number follow it, then the name.
xvfb_keys Tab Tab Tab
xvfb_type "Tanaka"
xvfb_keys Return
xvfb_type "12"
xvfb_keys Return
xvfb_type "345678"
expect_value 検索データ登録 番号 345678
xvfb_keys Return Return
expect_value 検索データ登録 登録番号 2
xvfb_shot search-entry-dialog "$dialog"
xvfb_probe press 'push button' '^登録$' '^検索データ登録$'
xvfb_probe gone dialog '^検索データ登録$'
[ "$(xvfb_probe wait-rows 結果一覧 1)" = $'1\tTanaka\t12\t345678\t' ] ||
    xvfb_fail "the result list does not show the ticket"

xvfb_log "編集 → 当たり番号: a class named 1st with the pair *, 345678, committed with 登録"
dialog=$(open_dialog 当たり番号登録 '編集(E)' '当たり番号(N)')
xvfb_keys Tab Tab Tab
xvfb_type "1st"
xvfb_keys Return
xvfb_type "*"
xvfb_keys Return
xvfb_type "345678"
# Enter moves on to 組番号登録, and Enter there adds the pair.
xvfb_keys Return Return
[ "$(xvfb_probe wait-rows 組番号一覧 1 '^当たり番号登録$')" = $'*\t345678' ] ||
    xvfb_fail "the pair list does not show the pair"
xvfb_shot winning-entry-dialog "$dialog"
xvfb_probe press 'push button' '^登録$' '^当たり番号登録$'
xvfb_probe gone dialog '^当たり番号登録$'
xvfb_probe wait 'list item' '^1st$' >/dev/null

xvfb_log "実行 → 簡易チェック: six digits run the check at once"
dialog=$(open_dialog 簡易チェック '実行(X)' '簡易チェック(E)')
xvfb_type "345678"
xvfb_until 10 "the quick check's result" quick_check_says '^\* 345678 当たり！ 1st'
xvfb_shot quick-check-dialog "$dialog"
xvfb_probe press 'push button' '^終了$' '^簡易チェック$'
xvfb_probe gone dialog '^簡易チェック$'

xvfb_log "実行 → 下１桁本数確認: row 8 lists the ticket"
dialog=$(open_dialog 指定番号本数チェック '実行(X)' '下１桁本数確認(O)')
# The list gets the focus with row 0 current but unselected; each Down moves one row on.
xvfb_keys Down Down Down Down Down Down Down Down
[ "$(xvfb_probe wait-rows 該当データ一覧 1 '^指定番号本数チェック$')" = $'345678\t12\tTanaka' ] ||
    xvfb_fail "the tally does not list the ticket under 8"
xvfb_shot tally-dialog "$dialog"
xvfb_probe press 'push button' '^終了$' '^指定番号本数チェック$'
xvfb_probe gone dialog '^指定番号本数チェック$'

xvfb_log "ファイル → 終了: いいえ to the one save question, exit code 0"
xvfb_menu 'ファイル(F)' '終了(E)'
xvfb_probe wait alert "$MESSAGE_TITLE" >/dev/null
xvfb_shot save-question
xvfb_probe press 'push button' '^いいえ' "$MESSAGE_TITLE"
xvfb_wait_exit "$PROGRAM_PID"
[ "$EXIT_CODE" -eq 0 ] || xvfb_fail "the program ended with $EXIT_CODE, not 0"
xvfb_log "passed"
