#!/usr/bin/env bash
# The real program in a virtual X server, driven through its menus with xdotool: it opens a
# search-data file and the result list fills, opens winning numbers and runs the search, shows
# the help, refuses a second copy (exit code 1) while the first goes on, and closes through the
# menu with exit code 0. Screenshots of each step go to the screenshot folder.
# Usage: main_window.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

RESULT_TITLE='^検索実行結果$'
HELP_TITLE='^カスベルヘルプ$'

xvfb_begin "$@"
main=$MAIN_WINDOW
xvfb_shot main-window-empty "$main"
empty_ink=$(xvfb_ink "$SHOT_DIR/main-window-empty.png" "$LIST_AREA")

xvfb_log "open the search data through ファイル → 開く → 検索データ"
xvfb_open_file "$main" "$WORK_DIR/cards.dat" alt+f o d
xvfb_wait_ink main-window-loaded "$main" "$LIST_AREA" $((empty_ink + 200))

xvfb_log "open the winning numbers and run the search"
xvfb_open_file "$main" "$WORK_DIR/numbers.ban" alt+f o n
xvfb_wait_ink main-window-numbers "$main" "$WINNING_AREA" 100
xvfb_focus "$main"
xvfb_keys alt+x s
result=$(xvfb_find_window "$RESULT_TITLE" 10)
sleep 0.3
xvfb_shot search-result
xvfb_focus "$result"
xvfb_keys Return
xvfb_wait_window_gone "$result"
unmarked_ink=$(xvfb_ink "$SHOT_DIR/main-window-numbers.png" "$CLASS_AREA")
xvfb_wait_ink main-window-searched "$main" "$CLASS_AREA" $((unmarked_ink + 30))

xvfb_log "open the help from the start directory"
xvfb_focus "$main"
xvfb_keys alt+h h
help=$(xvfb_find_window "$HELP_TITLE" 10)
sleep 0.3
xvfb_shot help-window "$help"
xvfb_focus "$help"
xvfb_keys Escape
xvfb_wait_window_gone "$help"

xvfb_log "a second copy is refused"
(cd "$WORK_DIR" && exec "$KASUBERU") &
second=$!
XVFB_PIDS+=("$second")
box=$(xvfb_find_window "$MESSAGE_TITLE")
[ "$(xdotool getwindowpid "$box")" = "$second" ] || xvfb_fail "the message is not the second copy's"
sleep 0.3
xvfb_shot second-copy
xvfb_focus "$box"
xvfb_keys Return
xvfb_wait_exit "$second"
[ "$EXIT_CODE" -eq 1 ] || xvfb_fail "the second copy ended with $EXIT_CODE, not 1"
kill -0 "$PROGRAM_PID" 2>/dev/null || xvfb_fail "the first copy ended with the second"
xvfb_shown "$main" || xvfb_fail "the main window is gone"

xvfb_log "close through ファイル → 終了"
xvfb_exit_main
xvfb_log "passed"
