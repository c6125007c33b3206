#!/usr/bin/env bash
# The setup program and the ZIP under Wine: a silent install into a folder whose name holds
# Japanese characters and a space, the installed kasuberu-check.exe giving the same bytes as the
# Linux one on the examples, the installed kasuberu.exe painting its first window, a second install
# over the first, an install and an uninstall refused while the program runs, a destination that
# cannot be written, the ZIP holding the same files, and a silent uninstall that removes every
# installed file, the shortcuts and the registry entries.
# Usage: setup_program.sh WINE SETUP.EXE PROGRAM.ZIP SOURCE_DIR VERSION [LINUX_KASUBERU_CHECK]
set -euo pipefail
wine=$1
setup=$2
zip=$3
source_dir=$4
version=$5
linux_check=${6:-}

[ -n "${DISPLAY:-}" ] || {
    echo "skipped: no X display (scripts/test-windows starts one)"
    exit 77
}
for tool in unzip; do
    command -v "$tool" >/dev/null || {
        echo "skipped: $tool is missing (scripts/setup-deps installs it)"
        exit 77
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-setup.XXXXXX")
readonly_folder="$work/読み取り専用"
trap 'chattr -i "$readonly_folder" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
. "$(dirname "$0")/wine_lib.sh"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\kasuberu'
registered_version() {
    "$wine" reg query "$uninstall_key" /v DisplayVersion /reg:64 2>/dev/null | tr -d '\r' |
        awk '$1 == "DisplayVersion" { print $3 }'
}
not_registered() { [ -z "$(registered_version)" ]; }
shortcuts() { find "$WINEPREFIX/drive_c" -name 'カスベル.lnk' | sort; }
file_list() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

# install FOLDER: a silent install. /D= takes the rest of the command line as it stands, and Wine
# would quote an argument with a space: cmd passes the line on unchanged.
install() {
    local status=0
    "$wine" cmd /c "$(windows_path "$setup") /S /D=$(windows_path "$1")" >"$work/setup.log" 2>&1 ||
        status=$?
    return "$status"
}

# A silent install into a folder named with Japanese characters and a space.
target="$work/カスベル テスト/プログラム"
install "$target" || fail "the silent install ended with status $?: $(cat "$work/setup.log")"
for file in kasuberu.exe kasuberu-check.exe kasuberu-check-pdf.exe kasuberu.hlp qt.conf \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll plugins/platforms/qwindows.dll \
    plugins/styles/qwindowsvistastyle.dll translations/qtbase_ja.qm libstdc++-6.dll \
    libgcc_s_seh-1.dll libwinpthread-1.dll draws/draws.tsv draws/otoshidama-2014.prizes.tsv \
    draws/otoshidama-2026.prizes.tsv examples/cards.dat README.md LICENSE uninstall.exe; do
    [ -f "$target/$file" ] || fail "the installation has no $file"
done
[ "$(registered_version)" = "$version" ] || fail "the uninstall entry says version '$(registered_version)'"
[ "$(shortcuts | wc -l)" -eq 2 ] || fail "expected a Start-menu entry and a desktop shortcut: $(shortcuts)"
# Both start the program in the user's documents folder, which the shell names for each user,
# not in the install folder, where a standard user cannot save.
while read -r shortcut; do
    strings -el "$shortcut" | grep -qxF '%USERPROFILE%\Documents' ||
        fail "$shortcut does not start in the documents folder: $(strings -el "$shortcut")"
done < <(shortcuts)
[ ! -e "$target/examples/.gitattributes" ] || fail "the repository's examples/.gitattributes was installed"
installed_files=$(file_list "$target")
size=$(du -sk --apparent-size "$target" | cut -f1)
echo "installed $(echo "$installed_files" | wc -l) files, $size KiB"
# Windows' list of programs shows the size the setup program registered (KiB, rounded per file).
estimated=$(("$("$wine" reg query "$uninstall_key" /v EstimatedSize /reg:64 | tr -d '\r' |
    awk '$1 == "EstimatedSize" { print $3 }')"))
[ "$estimated" -gt $((size * 9 / 10)) ] && [ "$estimated" -le "$size" ] ||
    fail "the registered size is $estimated KiB for $size KiB installed"
# What is shipped carries no debug information (the build keeps its own copies with it).
for file in kasuberu.exe kasuberu-check.exe libstdc++-6.dll Qt6Core.dll; do
    sections=$(x86_64-w64-mingw32-objdump -h "$target/$file")
    [[ $sections != *.debug_* ]] || fail "the installed $file carries debug information"
done

# The installed kasuberu-check.exe says what the Linux one says, byte for byte, on the examples
# and on a shipped draw found in the installed draws folder.
cp "$source_dir"/examples/* "$work/"
if [ -n "$linux_check" ]; then
    compare() {
        local windows_status=0 linux_status=0
        (cd "$work" && "$wine" "$target/kasuberu-check.exe" "$@" >"$work/windows.out" 2>&1) ||
            windows_status=$?
        (cd "$work" && XDG_DATA_HOME="$work/no-data" "$linux_check" "$@" >"$work/linux.out" 2>&1) ||
            linux_status=$?
        [ "$windows_status" -eq "$linux_status" ] ||
            fail "kasuberu-check $*: exit $windows_status on Windows, $linux_status on Linux"
        cmp -s "$work/windows.out" "$work/linux.out" ||
            fail "kasuberu-check $*: the output differs: $(diff <(xxd "$work/windows.out") <(xxd "$work/linux.out") | head)"
    }
    compare search cards.dat otoshidama-2026.ban
    compare search --show winners --csv jumbo-2017-tickets.dat jumbo-2017-731.ban
    compare search --encoding cp932 cards.dat otoshidama-2025
    compare quick otoshidama-2026.ban 01 123456
    compare tally --digits 2 cards.dat
    echo "the installed kasuberu-check.exe gives the Linux program's bytes"
else
    echo "no Linux kasuberu-check to compare with (scripts/test builds it first): comparison left out"
fi

# The installed program paints its first window with the installed Qt, plugins and all.
status=0
(cd "$work" && KASUBERU_EXIT_AFTER_FIRST_PAINT=1 timeout 120 "$wine" "$target/kasuberu.exe" \
    >"$work/program.log" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the installed kasuberu.exe ended with status $status: $(cat "$work/program.log")"

# Run again over the installation: an upgrade in place, one entry still.
echo "user's own file" >"$target/メモ.txt"
install "$target" || fail "installing over the installation ended with status $?"
[ "$(file_list "$target" | grep -vxF 'メモ.txt')" = "$installed_files" ] ||
    fail "installing over the installation changed the files it holds"
[ "$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:64 |
    tr -d '\r' | grep -ci 'kasuberu$')" -eq 1 ] || fail "more than one uninstall entry"

# While the program runs (its single-instance lock held), a silent install and a silent uninstall
# are refused with status 3 before they change anything: a file taken away stays away.
"$wine" "$target/kasuberu.exe" >"$work/running.log" 2>&1 &
running=$!
rm "$target/examples/cards.dat"
refused_while_running() {
    local status=0
    install "$target" || status=$?
    # Until the program has taken its lock, the install goes ahead: the file comes back.
    [ "$status" -eq 3 ] || { rm -f "$target/examples/cards.dat"; return 1; }
}
until_true 120 "the setup program to refuse while the program runs" refused_while_running
[ ! -e "$target/examples/cards.dat" ] || fail "the refused install wrote files"
status=0
# _?= runs the uninstaller in place, so that its own status comes back. Like /D= it takes the rest
# of the command line as it stands: cmd passes it on unchanged, from the installation's folder.
(cd "$target" && "$wine" cmd /c "uninstall.exe /S _?=$(windows_path "$target")" \
    >"$work/uninstall.log" 2>&1) || status=$?
[ "$status" -eq 3 ] || fail "uninstalling while the program runs ended with status $status"
[ -e "$target/kasuberu.exe" ] && [ -n "$(registered_version)" ] ||
    fail "the refused uninstall removed files or the uninstall entry"
kill "$running"
wait "$running" 2>/dev/null || true
until_true 120 "the install to go ahead once the program has ended" install "$target"
[ "$(file_list "$target" | grep -vxF 'メモ.txt')" = "$installed_files" ] ||
    fail "the install after the program ended left the installation incomplete"

# A folder that cannot be written is refused with the script's error status, and nothing is
# written into it. Root writes whatever the permissions say, so as root the folder is made
# immutable instead.
mkdir "$readonly_folder"
if [ "$(id -u)" -ne 0 ]; then
    chmod 555 "$readonly_folder"
elif ! chattr +i "$readonly_folder" 2>/dev/null; then
    readonly_folder=
fi
if [ -n "$readonly_folder" ]; then
    status=0
    install "$readonly_folder" || status=$?
    [ "$status" -eq 2 ] || fail "installing into a read-only folder ended with status $status"
    [ -z "$(ls -A "$readonly_folder")" ] || fail "the read-only folder was written: $(ls -A "$readonly_folder")"
    [ "$(registered_version)" = "$version" ] || fail "the refused install changed the uninstall entry"
else
    echo "no read-only folder to try: root may not make a folder immutable here (chattr +i)"
fi

# The ZIP holds what the setup program installs (less its uninstaller).
unzip -q "$zip" -d "$work/zip"
[ "$(file_list "$work/zip")" = "$(echo "$installed_files" | grep -vxF uninstall.exe)" ] ||
    fail "the ZIP and the installation differ: $(diff <(file_list "$work/zip") <(echo "$installed_files"))"

# The silent uninstall runs from a copy of itself and returns at once: wait for its outcome.
"$wine" "$target/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller ended with status $?"
until_true 120 "the uninstall to finish" not_registered
until_true 60 "the installed files to go" test ! -e "$target/kasuberu.exe"
left=$(file_list "$target")
[ "$left" = "メモ.txt" ] || fail "the uninstall left installed files: $left"
[ -z "$(shortcuts)" ] || fail "the uninstall left shortcuts: $(shortcuts)"
echo "installed, upgraded, refused an unwritable folder and uninstalled cleanly"
