#!/usr/bin/env bash
# kasuberu-check.exe writing into a file or a pipe under Wine: without --encoding it follows the
# code page the console and `type` read (here the ANSI one: the program has no console), so a
# Japanese system gets code page 932 and any other UTF-8; --encoding still decides when given.
# Japanese column names given to import find their columns whatever the output's encoding.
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
. "$(dirname "$0")/wine_lib.sh"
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
# Column names typed in Japanese still find their columns when the output is cp932: Windows
# hands the arguments over as text whatever the output's encoding. They go through a batch file
# in code page 932, since Wine would garble them on its own command line here.
printf '名前,組,番号\n山田,12,345678\n' >"$work/in.csv"
printf '@"%s" import --name 名前 --group 組 --number 番号 --out t.dat in.csv\r\n' \
    "$(windows_path "$(realpath "$check")")" | iconv -f UTF-8 -t CP932 >"$work/import.bat"
(cd "$work" && LC_ALL=ja_JP.UTF-8 "$wine" cmd /c import.bat >"$work/import.out" 2>&1) ||
    fail "import by Japanese column names: $(iconv -f CP932 -t UTF-8 "$work/import.out")"
[ "$(iconv -f CP932 -t UTF-8 "$work/t.dat")" = $'山田,12,345678\r' ] ||
    fail "import wrote: $(xxd "$work/t.dat" | head -3)"
echo "redirected output follows the code page; --encoding overrides it"
