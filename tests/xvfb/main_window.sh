#!/usr/bin/env bash
# The real program in a virtual X server, driven through its menus with xdotool: it opens a
# search-data file and the result list fills, opens winning numbers and runs the search, shows
# the help, refuses a second copy (exit code 1) while the first goes on, and closes through the
# menu with exit code 0. Screenshots of each step go to the screenshot folder.
# Usage: main_window.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

MAIN_TITLE='^カスベルVer\.2\.21$'
MESSAGE_TITLE='^カスベル Ver\.2\.21$'
RESULT_TITLE='^検索実行結果$'
HELP_TITLE='^カスベルヘルプ$'
# Parts of the result list in window coordinates, below the menu bar and the column header: its
# rows, and its column of won classes.
LIST_AREA=330x150+10+40
CLASS_AREA=74x150+264+40

xvfb_setup "$1" "$2" "$3"
xvfb_copy_examples

xvfb_start_program
main=$(xvfb_find_window "$MAIN_TITLE")
xvfb_focus "$main"
xvfb_shot main-window-empty "$main"
empty_ink=$(xvfb_ink "$SHOT_DIR/main-window-empty.png" "$LIST_AREA")

xvfb_log "open the search data through ファイル → 開く → 検索データ"
xvfb_open_file "$main" "$WORK_DIR/cards.dat" alt+f o d
sleep 0.5
xvfb_shot main-window-loaded "$main"
loaded_ink=$(xvfb_ink "$SHOT_DIR/main-window-loaded.png" "$LIST_AREA")
xvfb_log "ink in the result list: $empty_ink before, $loaded_ink after"
[ "$loaded_ink" -gt $((empty_ink + 200)) ] || xvfb_fail "the result list did not fill"

xvfb_log "open the winning numbers and run the search"
xvfb_open_file "$main" "$WORK_DIR/numbers.ban" alt+f o n
sleep 0.5
xvfb_shot main-window-numbers "$main"
xvfb_focus "$main"
xvfb_keys alt+x s
result=$(xvfb_find_window "$RESULT_TITLE" 10)
xvfb_shot search-result
xvfb_focus "$result"
xvfb_keys Return
xvfb_wait_window_gone "$result"
sleep 0.3
xvfb_shot main-window-searched "$main"
before=$(xvfb_ink "$SHOT_DIR/main-window-numbers.png" "$CLASS_AREA")
after=$(xvfb_ink "$SHOT_DIR/main-window-searched.png" "$CLASS_AREA")
xvfb_log "ink in the class column: $before before the search, $after after"
[ "$after" -gt $((before + 30)) ] || xvfb_fail "the search marked no winner in the list"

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
xvfb_focus "$main"
xvfb_keys alt+f e
# Nothing was changed since the loads, but a save prompt, should one come, is answered No.
for _ in $(seq 1 50); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    prompt=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name "$MESSAGE_TITLE" 2>/dev/null |
        head -n1 || true)
    if [ -n "$prompt" ]; then
        xvfb_focus "$prompt"
        xvfb_keys Escape
    fi
    sleep 0.2
done
xvfb_wait_exit "$PROGRAM_PID"
[ "$EXIT_CODE" -eq 0 ] || xvfb_fail "the program ended with $EXIT_CODE, not 0"
xvfb_log "passed"
