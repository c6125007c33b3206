#!/usr/bin/env bash
# The main window's layout and the dialogs' places in the real program in a virtual X server.
# The panel with the two lists reaches down to the status bar at start-up and after every
# resize; the smallest window, at start and after any resize back to it, lays out the panel at
# 529 x 241 with the filter box 392 from its left edge. Every dialog that the program centres
# opens centred on the main window, on its first showing as on later ones. Sizes are read over
# the accessibility bus, window places from the X server with the window manager's frame.
# Usage: window_layout.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

# Centres may differ by this much: the window manager draws a fixed-size window's foot thinner
# than a resizable one's, and a frame not yet drawn is taken to be the main window's.
CENTRE_TOLERANCE=3

extents() { xvfb_probe extents "$1" "$2" "$MAIN_TITLE"; }

# layout_is PANEL_WIDTH PANEL_HEIGHT FILTER_LEFT: the panel (the unnamed frame that holds the
# lists) has that size, the filter box that left edge in it, and the status bar starts where the
# panel ends. LAYOUT tells what was found.
layout_is()
{
    local px py pw ph fx sy
    read -r px py pw ph <<<"$(extents frame '^$')"
    read -r fx _ <<<"$(extents 'combo box' '.')"
    read -r _ sy _ <<<"$(extents 'status bar' '')"
    LAYOUT="panel ${pw}x${ph}, filter box at $((fx - px)), status bar $((sy - py - ph)) px below"
    [ "$pw $ph $((fx - px)) $((sy - py - ph))" = "$1 $2 $3 0" ]
}

expect_layout()
{
    local deadline=$((SECONDS + 10))
    until layout_is "$@"; do
        [ "$SECONDS" -lt "$deadline" ] ||
            xvfb_fail "the main window shows $LAYOUT; expected panel ${1}x${2}, filter box at $3"
        sleep 0.05
    done
}

# resize WIDTH HEIGHT: asks for that size of the main window's contents, as a user's drag does.
resize() { timeout 10 xdotool windowsize "$MAIN_WINDOW" "$1" "$2" || xvfb_fail "xdotool windowsize"; }

# centred_on_main ID: the window's outer rectangle is centred on the main window's. OFFSET
# tells by how much it is not.
centred_on_main()
{
    local x y w h mx my mw mh
    read -r x y w h <<<"$(xvfb_outer_geometry "$1")"
    read -r mx my mw mh <<<"$(xvfb_outer_geometry "$MAIN_WINDOW")"
    local dx=$(((2 * x + w - 2 * mx - mw) / 2)) dy=$(((2 * y + h - 2 * my - mh) / 2))
    OFFSET="${dx} ${dy}"
    [ "${dx#-}" -le "$CENTRE_TOLERANCE" ] && [ "${dy#-}" -le "$CENTRE_TOLERANCE" ]
}

# expect_centred TITLE_REGEX WHAT: the visible window titled so is centred on the main window.
expect_centred()
{
    local id deadline=$((SECONDS + 10))
    id=$(xvfb_find_window "$1" 10)
    until centred_on_main "$id"; do
        [ "$SECONDS" -lt "$deadline" ] ||
            xvfb_fail "$2 is off the main window's centre by (x y) $OFFSET px"
        sleep 0.05
    done
    xvfb_log "$2: centred, off by (x y) $OFFSET px"
}

xvfb_setup "$1" "$2" "$3"
xvfb_copy_examples
xvfb_start_main

xvfb_log "start-up: the smallest layout, the panel down to the status bar"
expect_layout 529 241 392
read -r _ _ start_width start_height <<<"$(xvfb_window_geometry "$MAIN_WINDOW")"
xvfb_shot main-window-start "$MAIN_WINDOW"

xvfb_log "resized to 800 x 600 the panel and the right-hand column follow the width and height"
resize 800 600
expect_layout $((529 + 800 - start_width)) $((241 + 600 - start_height)) $((392 + 800 - start_width))

xvfb_log "back to the size at start-up: the start-up layout again"
resize "$start_width" "$start_height"
expect_layout 529 241 392
xvfb_shot main-window-back "$MAIN_WINDOW"

if [ -n "${XVFB_WM:-}" ]; then
    xvfb_log "smaller than the smallest: the window manager keeps it at the smallest"
    resize 300 200
    expect_layout 529 241 392
fi

xvfb_log "the dialogs open centred on the main window, the first time as later"
xvfb_menu 'ヘルプ(H)' 'カスベルについて(A)'
expect_centred '^カスベルについて$' "the about box, first showing"
xvfb_shot about-box
xvfb_probe press 'push button' '^OK$' '^カスベルについて$'
xvfb_probe gone dialog '^カスベルについて$'
xvfb_menu 'ヘルプ(H)' 'カスベルについて(A)'
expect_centred '^カスベルについて$' "the about box, second showing"
xvfb_probe press 'push button' '^OK$' '^カスベルについて$'
xvfb_probe gone dialog '^カスベルについて$'

xvfb_menu '編集(E)' '検索データ(D)'
expect_centred '^検索データ登録$' "the search-data entry dialog"
xvfb_probe press 'push button' '^ｷｬﾝｾﾙ$' '^検索データ登録$'
xvfb_probe gone dialog '^検索データ登録$'

xvfb_menu '実行(X)' '当たり番号検索(S)'
expect_centred "$MESSAGE_TITLE" "the message box"
xvfb_shot message-box
xvfb_answer_box "$MESSAGE_TITLE" '^検索データを入力してください$' OK

xvfb_menu 'ファイル(F)' '開く(O)' '検索データ(D)'
expect_centred "$FILE_DIALOG_TITLE" "the file dialog"
xvfb_probe press 'push button' '^キャンセル$' "$FILE_DIALOG_TITLE"
xvfb_probe gone dialog "$FILE_DIALOG_TITLE"

xvfb_exit_main
xvfb_log "passed"
