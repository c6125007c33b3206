# Shared steps of the tests that drive the real program in a virtual X server.
# A scenario script sources this file, calls xvfb_begin (or xvfb_setup and what it needs of the
# rest) with the program, the source tree and the screenshot folder, and then uses the steps
# below. Every wait has a time limit, and whatever
# was started is stopped on every way out (trap on EXIT).
# shellcheck shell=bash disable=SC2034 # its names are read by the scenario scripts

XVFB_SKIP=77 # CTest's SKIP_RETURN_CODE for these tests
# The version and the built help file come from CMake (KASUBERU_VERSION, KASUBERU_HELP_FILE).
MAIN_TITLE="^カスベルVer\\.${KASUBERU_VERSION//./\\.}\$"
MESSAGE_TITLE="^カスベル Ver\\.${KASUBERU_VERSION//./\\.}\$"
# Parts of the main window's lists in window coordinates, below the menu bar and the column
# headers: the rows of the result list, its column of won classes, the winning-number list's rows.
LIST_AREA=330x150+10+40
CLASS_AREA=74x150+264+40
WINNING_AREA=110x100+395+120

xvfb_log() { echo "[xvfb] $*"; }

xvfb_fail()
{
    echo "[xvfb] FAILED: $*" >&2
    xvfb_shot "failure" || true
    exit 1
}

# xvfb_setup PROGRAM SOURCE_DIR SHOT_DIR: checks the tools, makes a private work folder with its
# own runtime directory (so the single-instance lock of a developer's running copy is not ours),
# and starts Xvfb on a display number of its own choosing.
xvfb_setup()
{
    KASUBERU=$1
    SOURCE_DIR=$2
    SHOT_DIR=$3
    local tool
    for tool in Xvfb xdotool xdpyinfo xwininfo import convert timeout; do
        if ! command -v "$tool" >/dev/null; then
            echo "[xvfb] skipped: $tool is missing (scripts/setup-deps installs it)"
            exit "$XVFB_SKIP"
        fi
    done
    [ -x "$KASUBERU" ] || xvfb_fail "no program at $KASUBERU"

    XVFB_PIDS=()
    WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-xvfb.XXXXXX")
    trap xvfb_teardown EXIT
    trap 'exit 143' TERM INT HUP
    mkdir -p "$SHOT_DIR" "$WORK_DIR/runtime"
    chmod 700 "$WORK_DIR/runtime"
    export XDG_RUNTIME_DIR=$WORK_DIR/runtime
    # The real X platform, whatever the caller's environment says.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export LANG=C.UTF-8 LC_ALL=C.UTF-8

    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK_DIR/display" \
        >"$WORK_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local waited=0
    until [ -s "$WORK_DIR/display" ] && DISPLAY=:$(head -n1 "$WORK_DIR/display") xdpyinfo \
        >/dev/null 2>&1; do
        kill -0 "$XVFB_PID" 2>/dev/null || xvfb_fail "Xvfb did not start: $(cat "$WORK_DIR/xvfb.log")"
        waited=$((waited + 1))
        [ "$waited" -le 100 ] || xvfb_fail "Xvfb did not answer within 10 s"
        sleep 0.1
    done
    DISPLAY=:$(head -n1 "$WORK_DIR/display")
    export DISPLAY
    xvfb_log "Xvfb on $DISPLAY, working in $WORK_DIR"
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

# xvfb_copy_examples: the help file and one search-data and one winning-number file in the work
# folder, as cards.dat and numbers.ban: the shipped examples/cards.dat and
# examples/otoshidama-2026.ban (one of its cards wins), or two small files in code page 932
# written here when the examples are not there.
xvfb_copy_examples()
{
    cp "$KASUBERU_HELP_FILE" "$WORK_DIR/"
    if [ -f "$SOURCE_DIR/examples/cards.dat" ]; then
        cp "$SOURCE_DIR/examples/cards.dat" "$WORK_DIR/cards.dat"
    else
        # 田中さん,12,345678 / 鈴木さん,03,104729 / 自分,,987654
        printf '\x93\x63\x92\x86\x82\xb3\x82\xf1,12,345678\r\n\x97\xe9\x96\xd8\x82\xb3\x82\xf1,03,104729\r\n\x8e\xa9\x95\xaa,,987654\r\n' \
            >"$WORK_DIR/cards.dat"
    fi
    if [ -f "$SOURCE_DIR/examples/otoshidama-2026.ban" ]; then
        cp "$SOURCE_DIR/examples/otoshidama-2026.ban" "$WORK_DIR/numbers.ban"
    else
        # 1等: any group, 345678 / 3等: any group, numbers ending in 29
        printf '\x31\x93\x99,1\r\n*,345678\r\n\x33\x93\x99,1\r\n*,*29\r\n' >"$WORK_DIR/numbers.ban"
    fi
}

# xvfb_start_program: starts the program in the work folder; its pid is in PROGRAM_PID.
xvfb_start_program()
{
    (cd "$WORK_DIR" && exec "$KASUBERU") &
    PROGRAM_PID=$!
    XVFB_PIDS+=("$PROGRAM_PID")
}

# xvfb_start_main: starts the program and waits for its main window, whose id goes to
# MAIN_WINDOW, and gives it the keyboard.
xvfb_start_main()
{
    xvfb_start_program
    MAIN_WINDOW=$(xvfb_find_window "$MAIN_TITLE")
    xvfb_focus "$MAIN_WINDOW"
}

# xvfb_begin PROGRAM SOURCE_DIR SHOT_DIR: the usual start of a scenario: Xvfb, the work folder
# with the examples, and the program up to its main window.
xvfb_begin()
{
    xvfb_setup "$@"
    xvfb_copy_examples
    xvfb_start_main
}

# xvfb_exit_main: ファイル → 終了, answering No (Escape) to any save prompt, and checks that the
# program ends with exit code 0.
xvfb_exit_main()
{
    xvfb_focus "$MAIN_WINDOW"
    xvfb_keys alt+f e
    local prompt
    for _ in $(seq 1 50); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        prompt=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name "$MESSAGE_TITLE" \
            2>/dev/null | head -n1 || true)
        if [ -n "$prompt" ]; then
            xvfb_focus "$prompt"
            xvfb_keys Escape
        fi
        sleep 0.2
    done
    xvfb_wait_exit "$PROGRAM_PID"
    [ "$EXIT_CODE" -eq 0 ] || xvfb_fail "the program ended with $EXIT_CODE, not 0"
}

# xvfb_find_window TITLE_REGEX [SECONDS]: prints the id of the visible window whose title matches.
xvfb_find_window()
{
    local id
    id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" | head -n1) ||
        xvfb_fail "no window titled /$1/"
    [ -n "$id" ] || xvfb_fail "no window titled /$1/"
    echo "$id"
}

# xvfb_other_window PID KNOWN_ID [SECONDS]: waits for a visible window of PID other than KNOWN_ID
# (a dialog whose title we do not fix) and prints its id.
xvfb_other_window()
{
    local tries=$((${3:-15} * 10)) id
    while [ "$tries" -gt 0 ]; do
        id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | tail -n1 || true)
        [ -n "$id" ] && {
            echo "$id"
            return
        }
        tries=$((tries - 1))
        sleep 0.1
    done
    xvfb_fail "no second window of process $1"
}

# xvfb_shown ID: whether the window is mapped and viewable.
xvfb_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# xvfb_wait_window_gone ID [SECONDS]
xvfb_wait_window_gone()
{
    local tries=$((${2:-15} * 10))
    while xvfb_shown "$1"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || xvfb_fail "window $1 did not close"
        sleep 0.1
    done
}

# xvfb_focus ID: gives the window the keyboard (Xvfb has no window manager to activate it).
xvfb_focus()
{
    timeout 10 xdotool windowfocus --sync "$1" || xvfb_fail "could not focus window $1"
    sleep 0.2
}

# xvfb_keys KEY...: presses keys one after the other in the focused window.
xvfb_keys()
{
    timeout 20 xdotool key --clearmodifiers --delay 150 "$@" || xvfb_fail "xdotool key $*"
    sleep 0.3
}

# xvfb_type TEXT: types text into the focused window.
xvfb_type()
{
    timeout 30 xdotool type --delay 30 -- "$1" || xvfb_fail "xdotool type $1"
    sleep 0.2
}

# xvfb_open_file MAIN_ID FILE KEY...: runs the open command given by KEY... (the menu path) and
# answers the file dialog with FILE; Return is pressed again while a completion list holds it.
xvfb_open_file()
{
    local main=$1 file=$2 dialog tries
    shift 2
    xvfb_focus "$main"
    xvfb_keys "$@"
    dialog=$(xvfb_other_window "$PROGRAM_PID" "$main")
    sleep 0.5 # the dialog gives its file-name box the focus once it is shown
    xvfb_focus "$dialog"
    xvfb_type "$file"
    for tries in 1 2 3; do
        xvfb_keys Return
        xvfb_shown "$dialog" || return 0
    done
    xvfb_fail "the file dialog did not take $file"
}

# xvfb_shot NAME [WINDOW_ID]: the whole screen, or the window's rectangle of it, as NAME.png.
# import reads the screen as shown, open menus included.
xvfb_shot()
{
    local file=$SHOT_DIR/$1.png
    [ -n "${DISPLAY:-}" ] || return 1
    if [ -n "${2:-}" ]; then
        local X Y WIDTH HEIGHT SCREEN WINDOW
        eval "$(xdotool getwindowgeometry --shell "$2")"
        timeout 20 import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
    else
        timeout 20 import -window root "$file"
    fi
    xvfb_log "screenshot $file"
}

# xvfb_ink FILE GEOMETRY: the number of pixels in GEOMETRY (WxH+X+Y) of FILE that are not
# (nearly) white, which is where a list has drawn text.
xvfb_ink()
{
    convert "$1" -crop "$2" +repage -fuzz 8% -fill white -opaque white -fill black +opaque white \
        -colorspace gray -format '%[fx:round(w*h*(1-mean))]' info:
}

# xvfb_wait_ink NAME WINDOW_ID GEOMETRY MORE_THAN [SECONDS]: takes the window's screenshot NAME
# until GEOMETRY of it holds more than MORE_THAN pixels of ink (a busy machine may paint late);
# fails when it never does.
xvfb_wait_ink()
{
    local tries=$((${5:-10} * 2)) ink
    while :; do
        xvfb_shot "$1" "$2" >/dev/null
        ink=$(xvfb_ink "$SHOT_DIR/$1.png" "$3")
        if [ "$ink" -gt "$4" ]; then
            xvfb_log "$1: $ink pixels of ink in $3 (more than $4)"
            return 0
        fi
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || xvfb_fail "$1: only $ink pixels of ink in $3, wanted more than $4"
        sleep 0.5
    done
}

# xvfb_wait_exit PID [SECONDS]: waits for the process to end and sets EXIT_CODE to its exit code.
# Not for a command substitution: only this shell can wait for its children.
xvfb_wait_exit()
{
    local tries=$((${2:-15} * 10))
    while kill -0 "$1" 2>/dev/null; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || xvfb_fail "process $1 did not end"
        sleep 0.1
    done
    EXIT_CODE=0
    wait "$1" || EXIT_CODE=$?
}
