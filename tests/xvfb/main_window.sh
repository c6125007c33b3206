#!/usr/bin/env bash
# The real program in a virtual X server, driven through its menus: it opens a search-data file
# and the result list shows its cards, opens winning numbers and runs the search, which reports
# the winners and marks their rows, chooses a shipped draw from the File menu (its claim period
# shows in the status bar and in the search result), shows the help, refuses a second copy (exit
# code 1) while the first goes on, imports tickets from a CSV file through the import dialog, and
# closes through the menu with exit code 0. What each step shows is read over the accessibility
# bus; screenshots of each step go to the screenshot folder.
# Usage: main_window.sh PROGRAM SOURCE_DIR SHOT_DIR
set -euo pipefail
# shellcheck source=tests/xvfb/xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

# expect_rows LIST COUNT LINE...: waits for COUNT rows in the list and checks that each LINE
# (cells joined by TABs) is one of them.
expect_rows()
{
    local list=$1 count=$2 rows line
    shift 2
    rows=$(xvfb_probe wait-rows "$list" "$count")
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$rows" || xvfb_fail "$list has no row '$line':"$'\n'"$rows"
    done
}

PICKER_TITLE='^当選番号を選ぶ$'

xvfb_begin "$@"
xvfb_shot main-window-empty "$MAIN_WINDOW"

xvfb_log "open the search data through ファイル → 開く → 検索データ"
xvfb_open_file "$WORK_DIR/cards.dat" 'ファイル(F)' '開く(O)' '検索データ(D)'
expect_rows 結果一覧 19 $'1\t田中 一郎\tA0312\t601248\t' $'19\tｱｵｷ ｹﾝｼﾞ\tE0150\t731582\t'
xvfb_shot main-window-loaded "$MAIN_WINDOW"

xvfb_log "open the winning numbers: their classes fill the filter box"
xvfb_open_file "$WORK_DIR/numbers.ban" 'ファイル(F)' '開く(O)' '当たり番号(N)'
xvfb_probe wait 'list item' '^3等$' >/dev/null

xvfb_log "実行 → 当たり番号検索: four winners, and their rows say which class"
xvfb_menu '実行(X)' '当たり番号検索(S)'
xvfb_shot search-result
xvfb_answer_box '^検索実行結果$' '^4本、当たっています！\(\^o\^\)丿$' OK
expect_rows 結果一覧 19 $'2\t佐藤 花子\tB1246\t205037\t2等 ' $'3\t鈴木商店\tC0087\t318473\t3等 '
xvfb_shot main-window-searched "$MAIN_WINDOW"

xvfb_log "ファイル → 当選番号を選ぶ…: the shipped draws, newest first, with their claim periods"
xvfb_menu 'ファイル(F)' '当選番号を選ぶ(D)…'
xvfb_probe wait dialog "$PICKER_TITLE" >/dev/null
draws=$(xvfb_probe rows 当選番号の一覧 "$PICKER_TITLE")
years=$(cut -f1 <<<"$draws" | cut -c1-4)
[ "$years" = "$(sort -rn <<<"$years")" ] || xvfb_fail "the draws are not newest first:"$'\n'"$draws"
# The 2023 draw's period ended on 2023-07-18; one card wins its 3等 (*73).
draw_2023=$'2023年（令和5年）お年玉付郵便はがき\t2023年1月16日～7月18日\t終了しました'
row=$(grep -nxF -- "$draw_2023" <<<"$draws" | cut -d: -f1) ||
    xvfb_fail "no row '$draw_2023':"$'\n'"$draws"
xvfb_shot draw-picker "$(xvfb_find_window "$PICKER_TITLE" 10)"
xvfb_log "choose it with the arrow keys and Enter"
xvfb_focus "$(xvfb_find_window "$PICKER_TITLE" 10)"
for ((i = 1; i < row; i++)); do xvfb_keys Down; done
xvfb_keys Return
xvfb_probe gone dialog "$PICKER_TITLE"
xvfb_probe wait label '^2023年（令和5年）お年玉付郵便はがき　引換期間は終了しました$' "$MAIN_TITLE" >/dev/null
xvfb_shot main-window-draw "$MAIN_WINDOW"

xvfb_log "the search with the draw: the result says that its claim period has ended"
xvfb_menu '実行(X)' '当たり番号検索(S)'
xvfb_probe wait alert '^検索実行結果$' >/dev/null
result=$(xvfb_probe texts '^検索実行結果$')
grep -qxF 'この回の引換期間は 2023年7月18日 で終了しています。' <<<"$result" ||
    xvfb_fail "the result says '$result', without the claim period"
xvfb_answer_box '^検索実行結果$' '^1本、当たっています！\(\^o\^\)丿$' OK
expect_rows 結果一覧 19 $'3\t鈴木商店\tC0087\t318473\t3等 '

xvfb_log "open the help from the start directory"
xvfb_menu 'ヘルプ(H)' 'カスベルヘルプ(H)'
help=$(xvfb_find_window '^カスベルヘルプ$' 10)
xvfb_probe wait '*' '^目次$' '^カスベルヘルプ$' >/dev/null
xvfb_shot help-window "$help"
xvfb_focus "$help"
xvfb_keys Escape
xvfb_probe gone '*' '^目次$' '^カスベルヘルプ$'

xvfb_log "a second copy is refused"
(cd "$WORK_DIR" && exec "$KASUBERU") &
second=$!
XVFB_PIDS+=("$second")
box=$(xvfb_find_window "$MESSAGE_TITLE")
[ "$(xdotool getwindowpid "$box")" = "$second" ] || xvfb_fail "the message is not the second copy's"
xvfb_shot second-copy
xvfb_answer_box "$MESSAGE_TITLE" '^すでに起動済みです$' OK
xvfb_wait_exit "$second"
[ "$EXIT_CODE" -eq 1 ] || xvfb_fail "the second copy ended with $EXIT_CODE, not 1"
kill -0 "$PROGRAM_PID" 2>/dev/null || xvfb_fail "the first copy ended with the second"
xvfb_probe wait frame "$MAIN_TITLE" >/dev/null

xvfb_log "import two tickets from a CSV through ファイル → インポート…: the list grows by two"
printf '\xef\xbb\xbf氏名,組,番号\r\n山田 太郎,12,345678\r\n"佐藤,花子",13,111111\r\n' \
    >"$WORK_DIR/more.csv"
# The file dialog is titled インポート, as the import dialog that follows it.
xvfb_menu 'ファイル(F)' 'インポート(I)…'
xvfb_probe wait 'push button' '^開く' '^インポート$' >/dev/null
xvfb_probe set-text text '.' "$WORK_DIR/more.csv" '^インポート$'
xvfb_probe press 'push button' '^開く' '^インポート$'
xvfb_probe wait 'push button' '^取り込む' '^インポート$' >/dev/null
# The encoding is a choice: a combo box, which AT-SPI names by its current item.
xvfb_probe wait 'combo box' '^UTF-8 \(BOM付き\)$' '^インポート$' >/dev/null
xvfb_shot import-dialog
xvfb_probe press 'push button' '^取り込む' '^インポート$'
xvfb_probe wait label '^2件を取り込みました。1行は変えて取り込みました。$' '^インポート$' >/dev/null
xvfb_shot import-done
xvfb_probe press 'push button' '^閉じる$' '^インポート$'
xvfb_probe gone dialog '^インポート$'
expect_rows 結果一覧 21 $'20\t山田 太郎\t12\t345678\t' $'21\t佐藤、花子\t13\t111111\t'

xvfb_log "close through ファイル → 終了"
xvfb_exit_main
xvfb_log "passed"
