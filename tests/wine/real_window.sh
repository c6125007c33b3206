#!/usr/bin/env bash
# kasuberu.exe under Wine with Qt's windows platform, on the X display the Windows stage started:
# the main window comes up, an example search-data file and winning numbers are opened and the
# search is run from the keyboard, the outcome is read from the result box (検索実行結果) through the X
# clipboard (Ctrl+C copies a Windows message box's text), and the program closes normally,
# releasing its single-instance lock so that a second copy starts. A screenshot is kept.
# Usage: real_window.sh WINE KASUBERU.EXE SOURCE_DIR SHOT_DIR VERSION
set -euo pipefail
wine=$1
program=$2
source_dir=$3
shot_dir=$4
version=$5

main_title="^カスベルVer\\.${version//./\\.}\$"
message_title="^検索実行結果$"
for tool in xdotool xclip import; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (scripts/setup-deps installs it)"
        exit 77
    fi
done
[ -n "${DISPLAY:-}" ] || {
    echo "skipped: no X display (scripts/test-windows starts one)"
    exit 77
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-wine-window.XXXXXX")
pid=
finish()
{
    local status=$?
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
mkdir -p "$shot_dir"

fail()
{
    echo "FAILED: $*" >&2
    echo "visible windows:" >&2
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
        echo "  $id: $(xdotool getwindowname "$id" 2>/dev/null)" >&2
    done
    import -window root "$shot_dir/failure.png" 2>/dev/null || true
    exit 1
}

. "$(dirname "$0")/wine_lib.sh"

# visible_windows REGEX: the X ids of the visible windows whose titles match, one per line (none
# is no error). A window that Wine destroys while xdotool looks at it makes xdotool stop with
# BadWindow: it looks again.
visible_windows() {
    local ids
    for _ in $(seq 20); do
        # xdotool exits 1 both when nothing matches and on an X error; only the latter says so.
        if ids=$(xdotool search --onlyvisible --name "$1" 2>"$work/xdotool.err") ||
            ! grep -q "X Error" "$work/xdotool.err"; then
            echo "$ids"
            return 0
        fi
    done
    fail "xdotool could not list the windows: $(cat "$work/xdotool.err")"
}
# window_named REGEX: the X id of the visible window whose title matches, if any.
window_named() { visible_windows "$1" | head -n1; }
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { [ -z "$(window_named "$1")" ]; }

# focus REGEX: the window with that title takes the keyboard.
focus()
{
    local id
    id=$(window_named "$1")
    [ -n "$id" ] || fail "no window /$1/"
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
}

# open_file KEYS PATH: a File → Open command by its menu keys, then the path typed into the
# file dialog that comes up.
open_file()
{
    local before
    before=$(visible_windows '.' | sort)
    focus "$main_title"
    xdotool key --delay 150 "$@"
    until_true 30 "the open dialog" dialog_appeared "$before"
    sleep 0.5
    xdotool type --delay 20 "$(windows_path "$path")"
    xdotool key Return
    until_true 30 "the open dialog to close" no_dialog
}
dialog_appeared()
{
    local now
    now=$(visible_windows '.' | sort)
    dialog=$(comm -13 <(echo "$1") <(echo "$now") | head -n1)
    [ -n "$dialog" ]
}
no_dialog() { ! xdotool getwindowname "$dialog" >/dev/null 2>&1 || ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
clipboard_has() { xclip -o -selection clipboard 2>/dev/null | grep -q "$1"; }

cp "$source_dir/examples/cards.dat" "$source_dir/examples/otoshidama-2026.ban" "$work/"
cd "$work"
"$wine" "$program" >"$work/program.log" 2>&1 &
pid=$!
until_true 120 "the main window /$main_title/" has_window "$main_title"

path=$work/cards.dat
open_file alt+f o d
path=$work/otoshidama-2026.ban
open_file alt+f o n

# 実行 → 当たり番号検索; the outcome comes in a message box, whose text Ctrl+C copies.
focus "$main_title"
xdotool key --delay 150 alt+x s
until_true 30 "the search's message box" has_window "$message_title"
focus "$message_title"
xdotool key ctrl+c
until_true 10 "the message on the clipboard" clipboard_has "本、当たっています"
echo "the search says: $(xclip -o -selection clipboard | tr -s '\r\n' ' ')"
import -window root "$shot_dir/search.png"
xdotool key Return
until_true 10 "the message box to close" no_window "$message_title"

# ファイル → 終了: the program ends by itself with exit status 0.
focus "$main_title"
xdotool key --delay 150 alt+f e
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"

# The lock is free again: a second start gets it and paints its window (and quits then).
status=0
KASUBERU_EXIT_AFTER_FIRST_PAINT=1 timeout 120 "$wine" "$program" >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "a second start ended with status $status (the lock still held?)"
echo "closed normally; a second start got the lock"
