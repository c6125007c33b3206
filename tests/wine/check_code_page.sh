#!/usr/bin/env bash
# kasuberu-check.exe writing into a file or a pipe under Wine: without --encoding it follows the
# code page the console and `type` read (here the ANSI one: the program has no console), so a
# Japanese system gets code page 932 and any other UTF-8; --encoding still decides when given.
# Usage: check_code_page.sh WINE KASUBERU-CHECK.EXE
set -euo pipefail
wine=$1
check=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-code-page.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# The user's own draws of this test alone (none).
export APPDATA="$work/data" XDG_DATA_HOME="$work/data"

# run LOCALE NAME ARGS...: the output of kasuberu-check ARGS into a file NAME, and through a pipe
# into NAME.piped, with Wine's code pages those of LOCALE.
run() {
    local locale=$1 name=$2
    shift 2
    LC_ALL=$locale "$wine" "$check" "$@" >"$work/$name"
    LC_ALL=$locale "$wine" "$check" "$@" | cat >"$work/$name.piped"
}
same() { cmp -s "$work/$1" "$work/$2" || fail "$1 and $2 differ: $(head -c 80 "$work/$1" | xxd | head -3)"; }

run ja_JP.UTF-8 japanese draws
run ja_JP.UTF-8 cp932 draws --encoding cp932
run ja_JP.UTF-8 asked-utf8 draws --encoding utf-8
run en_US.UTF-8 english draws
run en_US.UTF-8 utf8 draws --encoding utf-8
same japanese cp932
same japanese.piped cp932
same english utf8
same english.piped utf8
same asked-utf8 utf8
# The list of shipped draws holds Japanese titles, so the two encodings cannot agree by chance.
cmp -s "$work/cp932" "$work/utf8" && fail "the draws list reads the same in both encodings"
echo "redirected output follows the code page; --encoding overrides it"
