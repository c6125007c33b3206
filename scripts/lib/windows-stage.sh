# Shared by scripts/test-windows and scripts/bench-windows: the Windows build's folder, the Wine
# environment its programs run in, and the X display and Wine server they need. Sourced from the
# top of the checkout by a script that uses `set -euo pipefail`.

windows_build=${KASUBERU_WINDOWS_BUILD:-build-windows}
mingw_libs=/usr/x86_64-w64-mingw32

# wine_environment QT_PREFIX: the environment every Windows program of the build runs in.
wine_environment() {
    local qt=$1 mingw_runtime
    mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
    export PATH="/usr/lib/wine:$PATH"
    export WINEPREFIX="$PWD/$windows_build/wineprefix"
    export WINEDEBUG=-all
    # No Mono or Gecko installer prompts, and no Linux menu entries for the shortcuts the setup
    # program makes.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Qt's DLLs and the MinGW runtime they link (the programs of ours link it in) are found there.
    export WINEPATH="Z:${qt//\//\\}\\bin;Z:${mingw_runtime//\//\\};Z:${mingw_libs//\//\\}\\lib"
    # Wine gives Qt's offscreen platform no window at all: the windows platform, on our display.
    export QT_QPA_PLATFORM=windows
    unset WAYLAND_DISPLAY
}

# start_display_and_wine: an X display of our own and one Wine server for the build's prefix,
# both stopped when the script ends.
start_display_and_wine() {
    stage_work=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-windows.XXXXXX")
    stage_pids=()
    trap 'wineserver64 --kill 2>/dev/null || true
        [ ${#stage_pids[@]} -eq 0 ] || kill "${stage_pids[@]}" 2>/dev/null || true
        rm -rf "$stage_work"' EXIT

    # -noreset: a server that resets when its last client leaves refuses the next one for a
    # moment.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$stage_work/display" \
        >"$stage_work/xvfb.log" 2>&1 &
    stage_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$stage_work/display" ] && break
        sleep 0.1
    done
    [ -s "$stage_work/display" ] || {
        cat "$stage_work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    }
    export DISPLAY=:$(head -n1 "$stage_work/display")

    # One Wine server, started before anything else in this prefix and kept until the end. A
    # server with a timeout shuts its service processes down whenever the last program exits, and
    # a program that starts during that shutdown dies with "recvmsg: Connection reset by peer".
    # The services get their own output file: started under ctest they would hold a test's pipe
    # open.
    mkdir -p "$WINEPREFIX"
    wineserver64 --kill 2>/dev/null || true
    wineserver64 --persistent
    if ! wine64 wineboot --init </dev/null >"$windows_build/wineboot.log" 2>&1; then
        cat "$windows_build/wineboot.log" >&2
        exit 1
    fi
}
