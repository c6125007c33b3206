#!/usr/bin/env bash
# Saving over an existing file through Qt's save dialog, by keyboard: after はい to the dialog's
# overwrite question, the main window has the keyboard again, so that the user can go on
# without the mouse. Window managers hand the focus back on their own terms; this is the case
# that a window manager (openbox) showed to leave no window focused.
# Usage: overwrite_focus.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

SAVE_TITLE='^名前を付けて保存$'

xvfb_begin "$1" "$2" "$3"
xvfb_open_file "$WORK_DIR/cards.dat" 'ファイル(F)' '開く(O)' '検索データ(D)'
xvfb_probe wait-rows 結果一覧 19 >/dev/null

# The focus was lost in about one save of three: three saves in a row.
for round in 1 2 3; do
    xvfb_log "ファイル → 保存 → 検索データ over cards.dat, answered はい by keyboard ($round)"
    xvfb_menu 'ファイル(F)' '保存(S)' '検索データ(D)'
    xvfb_probe wait dialog "$SAVE_TITLE" >/dev/null
    xvfb_focus "$(xvfb_find_window "$SAVE_TITLE" 10)"
    xvfb_probe set-text text '.' "$WORK_DIR/cards.dat" "$SAVE_TITLE"
    xvfb_keys Return
    xvfb_probe wait alert "$SAVE_TITLE" >/dev/null
    [ "$round" -gt 1 ] || xvfb_shot overwrite-question
    # The question opens with いいえ as its default; Alt+Y answers はい(Y) as a user does.
    xvfb_keys alt+y
    xvfb_probe gone dialog "$SAVE_TITLE"
    xvfb_until 10 "the main window to have the keyboard again" xvfb_has_focus "$MAIN_WINDOW"
done
xvfb_shot main-window-after-save "$MAIN_WINDOW"
xvfb_exit_main
