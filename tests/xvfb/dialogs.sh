#!/usr/bin/env bash
# The four dialogs of the real program in a virtual X server, each opened through its menu with
# xdotool keys: a ticket typed into the search-data entry dialog and committed, a prize class
# with one pair typed into the winning-number entry dialog and committed, the same ticket run
# through the quick check, and the last-digit tally with the row of that ticket selected. A
# screenshot of each dialog goes to the screenshot folder.
# Usage: dialogs.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

# The rows of the result list and of the winning-number list, in window coordinates.
LIST_AREA=330x150+10+40
WINNING_AREA=110x100+395+120
# The tally's ticket list, in the dialog's coordinates below its column headers.
TICKET_AREA=220x90+150+40

# open_dialog TITLE_REGEX KEY...: runs the menu command and prints the dialog's window id.
open_dialog()
{
    local title=$1
    shift
    xvfb_focus "$main"
    xvfb_keys "$@"
    local id
    id=$(xvfb_find_window "$title" 10)
    xvfb_focus "$id"
    echo "$id"
}

xvfb_setup "$1" "$2" "$3"
xvfb_copy_examples
xvfb_start_main
main=$MAIN_WINDOW
xvfb_shot dialogs-main-empty "$main"
empty_ink=$(xvfb_ink "$SHOT_DIR/dialogs-main-empty.png" "$LIST_AREA")

xvfb_log "編集 → 検索データ: type a ticket, append it with >, commit with 登録"
dialog=$(open_dialog '^検索データ登録$' alt+e d)
# The focus starts on ｷｬﾝｾﾙ; 登録 and the record number follow it, then the name.
xvfb_keys Tab Tab Tab
xvfb_type "Tanaka"
xvfb_keys Return
xvfb_type "12"
xvfb_keys Return
xvfb_type "345678"
xvfb_keys Return Return
xvfb_shot search-entry-dialog "$dialog"
xvfb_keys Tab Tab Return
xvfb_wait_window_gone "$dialog"
xvfb_wait_ink dialogs-main-ticket "$main" "$LIST_AREA" $((empty_ink + 100))

xvfb_log "編集 → 当たり番号: a class named 1st with the pair *, 345678, committed with 登録"
dialog=$(open_dialog '^当たり番号登録$' alt+e n)
xvfb_keys Tab Tab Tab
xvfb_type "1st"
xvfb_keys Return
xvfb_type "*"
xvfb_keys Return
xvfb_type "345678"
xvfb_keys Return Return
xvfb_shot winning-entry-dialog "$dialog"
xvfb_keys Tab Tab Return
xvfb_wait_window_gone "$dialog"
xvfb_wait_ink dialogs-main-class "$main" "$WINNING_AREA" 50

xvfb_log "実行 → 簡易チェック: six digits run the check at once"
dialog=$(open_dialog '^簡易チェック$' alt+x e)
xvfb_type "345678"
sleep 0.3
xvfb_shot quick-check-dialog "$dialog"
red=$(convert "$SHOT_DIR/quick-check-dialog.png" -fuzz 10% -fill white +opaque red \
    -fill black -opaque red -colorspace gray -format '%[fx:round(w*h*(1-mean))]' info:)
[ "$red" -gt 500 ] || xvfb_fail "the result box is not red ($red red pixels)"
# Number, result, 実行, 終了.
xvfb_keys Tab Tab Tab Return
xvfb_wait_window_gone "$dialog"

xvfb_log "実行 → 下１桁本数確認: row 8 lists the ticket"
dialog=$(open_dialog '^指定番号本数チェック$' alt+x o)
# The list gets the focus with row 0 current but unselected; each Down moves one row on.
xvfb_keys Down Down Down Down Down Down Down Down
xvfb_wait_ink tally-dialog "$dialog" "$TICKET_AREA" 50
xvfb_keys Tab Tab Return
xvfb_wait_window_gone "$dialog"

xvfb_log "ファイル → 終了: No to the one save question, exit code 0"
xvfb_focus "$main"
xvfb_keys alt+f e
prompt=$(xvfb_other_window "$PROGRAM_PID" "$main")
xvfb_focus "$prompt"
xvfb_keys alt+n
xvfb_wait_exit "$PROGRAM_PID"
[ "$EXIT_CODE" -eq 0 ] || xvfb_fail "the program ended with $EXIT_CODE, not 0"
xvfb_log "passed"
