# Shared steps of the tests that drive the real program in a virtual X server.
# A scenario script sources this file, calls xvfb_begin (or xvfb_setup and what it needs of the
# rest) with the program, the source tree and the screenshot folder, and then uses the steps
# below. What the program shows is read over the accessibility bus (atspi_probe.py): window
# titles, texts, list rows. Every wait polls for a condition under a time limit, and whatever
# was started is stopped on every way out (trap on EXIT).
# With XVFB_WM=openbox the program runs under that window manager, which places and focuses
# windows as a desktop does; without it, windows keep the places the program gives them.
# shellcheck shell=bash disable=SC2034 # its names are read by the scenario scripts

XVFB_SKIP=77 # CTest's SKIP_RETURN_CODE for these tests
# The version and the built help file come from CMake (KASUBERU_VERSION, KASUBERU_HELP_FILE).
MAIN_TITLE="^カスベルVer\\.${KASUBERU_VERSION//./\\.}\$"
MESSAGE_TITLE="^カスベル Ver\\.${KASUBERU_VERSION//./\\.}\$"
# Qt's own file dialogs speak Japanese like the rest of the program.
FILE_DIALOG_TITLE=${FILE_DIALOG_TITLE:-'^(開く|名前を付けて保存)$'}
FILE_DIALOG_ACCEPT=${FILE_DIALOG_ACCEPT:-'^(開く|保存)'}
PROBE=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_probe.py")

xvfb_log() { echo "[xvfb] $*"; }

xvfb_fail()
{
    echo "[xvfb] FAILED: $*" >&2
    xvfb_shot "failure" || true
    exit 1
}

# xvfb_setup PROGRAM SOURCE_DIR SHOT_DIR: checks the tools, makes a private work folder with its
# own runtime directory (so the single-instance lock of a developer's running copy is not ours),
# starts Xvfb on a display number of its own choosing, a session bus of its own for the
# accessibility bus, and the window manager when XVFB_WM names one.
xvfb_setup()
{
    KASUBERU=$1
    SOURCE_DIR=$2
    SHOT_DIR=$3
    local tool
    for tool in Xvfb xdotool xdpyinfo xwininfo xprop import timeout dbus-daemon /usr/bin/python3 \
        ${XVFB_WM:-}; do
        if ! command -v "$tool" >/dev/null; then
            echo "[xvfb] skipped: $tool is missing (scripts/setup-deps installs it)"
            exit "$XVFB_SKIP"
        fi
    done
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || {
        echo "[xvfb] skipped: python3-gi or gir1.2-atspi-2.0 is missing (scripts/setup-deps)"
        exit "$XVFB_SKIP"
    }
    [ -x "$KASUBERU" ] || xvfb_fail "no program at $KASUBERU"
    [ -n "${KASUBERU_VERSION:-}" ] || xvfb_fail "KASUBERU_VERSION is not set"

    XVFB_PIDS=()
    WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-xvfb.XXXXXX")
    trap xvfb_teardown EXIT
    trap 'exit 143' TERM INT HUP
    mkdir -p "$SHOT_DIR" "$WORK_DIR/runtime"
    chmod 700 "$WORK_DIR/runtime"
    export XDG_RUNTIME_DIR=$WORK_DIR/runtime
    # The user's own data (draws typed in) in the work folder, never the real user's.
    export XDG_DATA_HOME=$WORK_DIR/data
    # The real X platform, whatever the caller's environment says, and the widgets on the bus.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

    # -noreset: a server that resets when its last client leaves refuses the next one for a moment.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK_DIR/display" \
        >"$WORK_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    xvfb_until 10 "Xvfb to answer" xvfb_display_ready
    DISPLAY=:$(head -n1 "$WORK_DIR/display")
    export DISPLAY

    DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --nopidfile --print-address=1 \
        --print-pid=3 3>"$WORK_DIR/dbus.pid" 2>/dev/null | head -n1)
    [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || xvfb_fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS
    XVFB_PIDS+=("$(head -n1 "$WORK_DIR/dbus.pid")")

    if [ -n "${XVFB_WM:-}" ]; then
        "$XVFB_WM" >"$WORK_DIR/wm.log" 2>&1 &
        XVFB_WM_PID=$!
        XVFB_PIDS+=("$XVFB_WM_PID")
        xvfb_until 30 "$XVFB_WM to manage the screen" xvfb_wm_ready
    fi
    xvfb_log "Xvfb on $DISPLAY${XVFB_WM:+ with $XVFB_WM}, working in $WORK_DIR"
}

xvfb_display_ready()
{
    kill -0 "$XVFB_PID" 2>/dev/null || xvfb_fail "Xvfb did not start: $(cat "$WORK_DIR/xvfb.log")"
    [ -s "$WORK_DIR/display" ] &&
        DISPLAY=:$(head -n1 "$WORK_DIR/display") xdpyinfo >/dev/null 2>&1
}

# A window manager that follows the common desktop rules announces itself on the root window.
xvfb_wm_ready()
{
    kill -0 "$XVFB_WM_PID" 2>/dev/null || xvfb_fail "$XVFB_WM ended: $(cat "$WORK_DIR/wm.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

xvfb_teardown()
{
    local status=$?
    local pid
    for pid in "${XVFB_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${XVFB_PIDS[@]}"; do
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    [ -n "${WORK_DIR:-}" ] && rm -rf "$WORK_DIR"
    exit "$status"
}

# xvfb_until SECONDS WHAT COMMAND...: runs COMMAND every 50 ms until it succeeds; fails the test
# with WHAT when it has not within SECONDS.
xvfb_until()
{
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || xvfb_fail "waited ${seconds} s for $what"
        sleep 0.05
    done
}

# xvfb_probe COMMAND ARG...: asks the accessibility bus (see atspi_probe.py); fails the test when
# the condition is not met in time.
xvfb_probe()
{
    "${PROBE[@]}" "$@" || xvfb_fail "probe $*"
}

# xvfb_copy_examples: the help file and one search-data and one winning-number file in the work
# folder, as cards.dat and numbers.ban: the shipped examples/cards.dat (19 cards) and
# examples/otoshidama-2026.ban (four of the cards win).
xvfb_copy_examples()
{
    cp "$KASUBERU_HELP_FILE" "$WORK_DIR/"
    cp "$SOURCE_DIR/examples/cards.dat" "$WORK_DIR/cards.dat"
    cp "$SOURCE_DIR/examples/otoshidama-2026.ban" "$WORK_DIR/numbers.ban"
}

# xvfb_start_program: starts the program in the work folder; its pid is in PROGRAM_PID.
xvfb_start_program()
{
    (cd "$WORK_DIR" && exec "$KASUBERU") &
    PROGRAM_PID=$!
    XVFB_PIDS+=("$PROGRAM_PID")
}

# xvfb_start_main: starts the program and waits for its main window, whose X id goes to
# MAIN_WINDOW.
xvfb_start_main()
{
    xvfb_start_program
    MAIN_WINDOW=$(xvfb_find_window "$MAIN_TITLE")
    xvfb_probe wait frame "$MAIN_TITLE" >/dev/null
}

# xvfb_begin PROGRAM SOURCE_DIR SHOT_DIR: the usual start of a scenario: Xvfb, the work folder
# with the examples, and the program up to its main window.
xvfb_begin()
{
    xvfb_setup "$@"
    xvfb_copy_examples
    xvfb_start_main
}

# xvfb_menu ITEM...: runs the menu-bar command reached through the items named, as shown.
xvfb_menu() { xvfb_probe menu "$@"; }

# xvfb_answer_box TITLE_REGEX TEXT_REGEX BUTTON: waits for the message box, checks that one of
# its texts matches, and presses the button named BUTTON.
xvfb_answer_box()
{
    local texts
    xvfb_probe wait alert "$1" >/dev/null
    texts=$(xvfb_probe texts "$1")
    grep -qE -- "$2" <<<"$texts" || xvfb_fail "the box /$1/ says '$texts', not /$2/"
    xvfb_probe press 'push button' "^$3\$" "$1"
    xvfb_probe gone alert "$1"
}

# xvfb_exit_main: ファイル → 終了, answering いいえ to any save question, and checks that the
# program ends with exit code 0.
xvfb_exit_main()
{
    xvfb_menu 'ファイル(F)' '終了(E)'
    local deadline=$((SECONDS + 20))
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        if "${PROBE[@]}" --timeout 0.5 wait alert "$MESSAGE_TITLE" >/dev/null 2>&1; then
            "${PROBE[@]}" --timeout 2 press 'push button' '^いいえ' "$MESSAGE_TITLE" || true
        fi
        [ "$SECONDS" -lt "$deadline" ] || xvfb_fail "the program did not end"
    done
    xvfb_wait_exit "$PROGRAM_PID"
    [ "$EXIT_CODE" -eq 0 ] || xvfb_fail "the program ended with $EXIT_CODE, not 0"
}

# xvfb_find_window TITLE_REGEX [SECONDS]: prints the X id of the visible window whose title
# matches.
xvfb_find_window()
{
    local id
    id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" | head -n1) ||
        xvfb_fail "no window titled /$1/"
    [ -n "$id" ] || xvfb_fail "no window titled /$1/"
    echo "$id"
}

# xvfb_window_geometry ID: prints "X Y WIDTH HEIGHT" of the window's contents on the screen.
# (xdotool getwindowgeometry counts a window manager's title bar twice.)
xvfb_window_geometry()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# xvfb_outer_geometry ID: prints "X Y WIDTH HEIGHT" of the window with the frame that the window
# manager draws around it (none without one).
xvfb_outer_geometry()
{
    local x y width height left=0 right=0 top=0 bottom=0 extents
    read -r x y width height <<<"$(xvfb_window_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# xvfb_focus ID: gives the window the keyboard and waits until it has it.
xvfb_focus()
{
    timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null ||
        timeout 10 xdotool windowfocus --sync "$1" || xvfb_fail "could not focus window $1"
    xvfb_until 10 "window $1 to have the keyboard" xvfb_has_focus "$1"
}

xvfb_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# xvfb_keys KEY...: presses keys one after the other in the focused window.
xvfb_keys() { timeout 20 xdotool key --clearmodifiers --delay 100 "$@" || xvfb_fail "xdotool key $*"; }

# xvfb_type TEXT: types ASCII text into the focused window.
xvfb_type() { timeout 30 xdotool type --delay 30 -- "$1" || xvfb_fail "xdotool type $1"; }

# xvfb_open_file FILE ITEM...: runs the menu command given by ITEM... and answers the file
# dialog with FILE: its name box is filled and its accept button pressed.
xvfb_open_file()
{
    local file=$1
    shift
    xvfb_menu "$@"
    xvfb_probe wait dialog "$FILE_DIALOG_TITLE" >/dev/null
    xvfb_probe set-text text '.' "$file" "$FILE_DIALOG_TITLE"
    xvfb_probe press 'push button' "$FILE_DIALOG_ACCEPT" "$FILE_DIALOG_TITLE"
    xvfb_probe gone dialog "$FILE_DIALOG_TITLE"
}

# xvfb_shot NAME [WINDOW_ID]: the whole screen, or the window's rectangle of it, as NAME.png,
# for a person to look at; the tests decide on what the accessibility bus reports.
xvfb_shot()
{
    local file=$SHOT_DIR/$1.png
    [ -n "${DISPLAY:-}" ] || return 1
    if [ -n "${2:-}" ]; then
        local x y width height
        read -r x y width height <<<"$(xvfb_outer_geometry "$2")"
        timeout 20 import -window root -crop "${width}x${height}+${x}+${y}" +repage "$file"
    else
        timeout 20 import -window root "$file"
    fi
    xvfb_log "screenshot $file"
}

# xvfb_wait_exit PID [SECONDS]: waits for the process to end and sets EXIT_CODE to its exit code.
# Not for a command substitution: only this shell can wait for its children.
xvfb_wait_exit()
{
    xvfb_until "${2:-15}" "process $1 to end" xvfb_ended "$1"
    EXIT_CODE=0
    wait "$1" || EXIT_CODE=$?
}

xvfb_ended() { ! kill -0 "$1" 2>/dev/null; }
