#!/usr/bin/env bash
# The Debian package as a user gets it: cpack makes it from the build's install rules, and it must
# hold what `cmake --install` installs, under /usr, stripped, with a computed Depends line, plus
# what Debian's policy asks (compressed manual pages, the copyright file in DEP-5 form, a
# changelog of this version); lintian finds no error and no warning that
# packaging/debian/lintian-overrides does not give a reason for. As root it is then installed with apt-get (which resolves its dependencies), and the installation
# is checked: the desktop entry and metainfo pass their validators, the manual page is found,
# /usr/bin/kasuberu-check gives the build's bytes on the examples and finds the shipped draws
# under /usr/share, /usr/bin/kasuberu paints its first window and opens the installed help, and
# every library either program loads belongs to a package that kasuberu depends on. Removing the
# package leaves the user's own draws and data files as they were.
# Installing is system-wide: a second copy of this test waits for the first (flock on a fixed
# file); everything else happens in a temporary folder of this process.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
lock_file=/var/lock/kasuberu-debian-package-test.lock
# No questions: the test runs without a terminal.
export DEBIAN_FRONTEND=noninteractive

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
installed() { dpkg-query -W -f='${Status}' kasuberu 2>/dev/null | grep -q ' installed$'; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-deb.XXXXXX")
# apt reads a local package as its unprivileged user, which must reach it.
chmod 755 "$work"
we_installed=
cleanup() {
    local status=$?
    if [ -n "$we_installed" ] && installed; then
        apt-get remove -y -o DPkg::Lock::Timeout=600 kasuberu </dev/null >"$work/cleanup.log" 2>&1 ||
            echo "could not remove kasuberu: $(cat "$work/cleanup.log")" >&2
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The package, made as a user of the build would, into this process's folder.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "$build/CPackConfig.cmake names no version"
deb=$work/kasuberu_${version}_$(dpkg --print-architecture).deb
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
mv "$work/cpack/$(basename "$deb")" "$deb" 2>/dev/null ||
    fail "cpack made no $(basename "$deb"): $(ls "$work/cpack")"

# Its files are those the install rules give, under /usr, and the desktop finds them there; the
# Debian package alone compresses the manual pages and adds the files Debian's policy asks for.
file_list() { (cd "$1" && find . ! -type d | sed 's|^\./|/|' | LC_ALL=C sort); }
dpkg-deb -x "$deb" "$work/contents"
DESTDIR=$work/rules cmake --install "$build" --prefix /usr >/dev/null
packaged=$(file_list "$work/contents")
doc=/usr/share/doc/kasuberu
expected=$( (file_list "$work/rules" | sed 's|^/usr/share/man/.*\.[1-9]$|&.gz|'
    printf '%s\n' "$doc/changelog.gz" "$doc/copyright" /usr/share/lintian/overrides/kasuberu) |
    LC_ALL=C sort)
[ "$packaged" = "$expected" ] ||
    fail "the package and cmake --install differ: $(diff <(echo "$packaged") <(echo "$expected"))"
app_id=io.github.kasuberu.kasuberu
for file in /usr/bin/kasuberu /usr/bin/kasuberu-check /usr/bin/kasuberu-check-pdf \
    "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
    /usr/share/icons/hicolor/scalable/apps/kasuberu.svg /usr/share/icons/hicolor/32x32/apps/kasuberu.png \
    /usr/share/man/man1/kasuberu-check.1.gz /usr/share/kasuberu/kasuberu.hlp \
    /usr/share/kasuberu/draws/draws.tsv /usr/share/kasuberu/draws/otoshidama-2014.prizes.tsv \
    /usr/share/kasuberu/draws/otoshidama-2026.prizes.tsv /usr/share/doc/kasuberu/README.md \
    /usr/share/doc/kasuberu/LICENSE; do
    grep -qxF "$file" <<<"$packaged" || fail "the package has no $file"
done
for program in kasuberu kasuberu-check kasuberu-check-pdf; do
    ! readelf -S "$work/contents/usr/bin/$program" | grep -q '\.debug_info' ||
        fail "$program is packaged with its debug information"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "the computed Depends line lacks Qt: '$depends'"
grep -q "libxlsxwriter" <<<"$depends" || fail "the Depends line lacks the workbook writer: '$depends'"
echo "$(basename "$deb"): $(($(stat -c %s "$deb") / 1024)) KiB, $(wc -l <<<"$packaged") files"
echo "Depends: $depends"

# The changelog names this version. The copyright file is DEP-5, which lintian reads only in a
# source package: a header, and LICENSE's holders and terms in the paragraph for all files.
changelog_version=$(dpkg-parsechangelog -l "$work/contents$doc/changelog.gz" -S Version 2>&1) ||
    fail "dpkg-parsechangelog: $changelog_version"
[ "$changelog_version" = "$version" ] || fail "the changelog's newest version is $changelog_version"
copyright=$work/contents$doc/copyright
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file has no DEP-5 header: $(head -n 1 "$copyright")"
grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")" "$copyright" ||
    fail "the copyright file names other holders than LICENSE: $(grep '^Copyright:' "$copyright")"
# A DEP-5 text: each line indented by a space, an empty line written as " ." (a line of spaces
# alone would end the paragraph for some readers, so it is not read as an empty line).
terms=$(sed -n '/^License: Expat$/,$ { /^License:/d; s/^ \.$//p; s/^ \(.*[^ ].*\)$/\1/p; }' "$copyright")
[ "$terms" = "$(sed '1,/^Copyright/d' "$source_dir/LICENSE" | sed '1{/^$/d;}')" ] ||
    fail "the copyright file's Expat terms are not LICENSE's: $terms"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
echo "lintian: no error or warning beyond packaging/debian/lintian-overrides"

if [ "$(id -u)" -ne 0 ]; then
    echo "installing left out: apt-get needs root (scripts/test runs as root in CI)"
    exit 0
fi

# One installation on the machine at a time; a package installed by someone else is not ours to
# replace or remove.
exec 9>"$lock_file"
flock -n 9 || {
    echo "waiting for another copy of this test to remove its package"
    flock -w 1800 9 || fail "waited 30 minutes for $lock_file"
}
! installed || fail "kasuberu is already installed here; this test would replace and remove it" \
    "(apt-get remove kasuberu)"
we_installed=1
(cd "$work" && apt-get install -y -o DPkg::Lock::Timeout=600 "./$(basename "$deb")" \
    </dev/null >"$work/install.log" 2>&1) || fail "apt-get install: $(cat "$work/install.log")"
installed || fail "apt-get did not install kasuberu: $(cat "$work/install.log")"
while read -r file; do
    [ -e "$file" ] || fail "the installation has no $file"
done <<<"$packaged"

desktop-file-validate "/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
[ "$(man -w kasuberu-check)" = /usr/share/man/man1/kasuberu-check.1.gz ] ||
    fail "man finds no kasuberu-check page"

# The user's data: a draw of their own and a search-data file, neither of them the package's.
export XDG_DATA_HOME=$work/user-data KASUBERU_TEST_TODAY=2026-03-01
user_draws=$XDG_DATA_HOME/kasuberu/draws
mkdir -p "$user_draws" "$work/examples"
cp "$source_dir"/examples/* "$work/examples/"
cp "$source_dir/examples/otoshidama-2026.ban" "$user_draws/otoshidama-2027-own.ban"
printf '# file\tlottery\tyear\ttitle\tdraw\tclaim_from\tclaim_to\tnote\n%s\n' \
    "otoshidama-2027-own.ban	お年玉付郵便はがき	2027	2027年（自分で入力）	2027-01-18	2027-01-19	2027-07-20	" \
    >"$user_draws/draws.tsv"
printf '名前,組,番号\n山田,A,123456\n' >"$work/examples/nenga.csv"

# The installed kasuberu-check says what the build's says, byte for byte.
compare() {
    local installed_status=0 build_status=0
    (cd "$work/examples" && /usr/bin/kasuberu-check "$@" >"$work/installed.out" 2>&1) || installed_status=$?
    (cd "$work/examples" && "$build/bin/kasuberu-check" "$@" >"$work/build.out" 2>&1) || build_status=$?
    [ "$installed_status" -eq "$build_status" ] ||
        fail "kasuberu-check $*: exit $installed_status installed, $build_status built"
    cmp -s "$work/installed.out" "$work/build.out" ||
        fail "kasuberu-check $*: the output differs: $(diff "$work/installed.out" "$work/build.out" | head)"
}
compare --version
compare search cards.dat otoshidama-2026.ban
compare search --show winners --csv jumbo-2017-tickets.dat jumbo-2017-731.ban
compare search --encoding cp932 cards.dat otoshidama-2025
compare quick otoshidama-2027-own 01 455756
compare tally --digits 2 cards.dat
echo "the installed kasuberu-check gives the build's bytes"

# The shipped draws are the installed ones under /usr/share, listed beside the user's own.
LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/loaded /usr/bin/kasuberu-check draws >"$work/draws.out"
shipped=$(grep -vc 'otoshidama-2027-own' "$work/draws.out")
[ "$shipped" -eq "$(grep -c '^[^#]' "$source_dir/data/draws/draws.tsv")" ] ||
    fail "kasuberu-check draws lists $shipped shipped draws: $(cat "$work/draws.out")"
[ "$(grep -vc $'\t/usr/share/kasuberu/draws/[^/]*\.ban$' "$work/draws.out")" -eq 1 ] ||
    fail "the shipped draws are not read from /usr/share/kasuberu/draws: $(cat "$work/draws.out")"
grep -q $'\t'"$user_draws/otoshidama-2027-own.ban"'$' "$work/draws.out" ||
    fail "kasuberu-check draws misses the user's draw: $(cat "$work/draws.out")"
(cd "$work/examples" && LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/loaded /usr/bin/kasuberu-check \
    search --pdf "$work/winners.pdf" cards.dat otoshidama-2026) >/dev/null ||
    fail "the installed kasuberu-check search --pdf failed"
[ -s "$work/winners.pdf" ] || fail "the installed kasuberu-check-pdf wrote no PDF"
(cd "$work/examples" && /usr/bin/kasuberu-check import --out nenga.dat nenga.csv) >/dev/null ||
    fail "the installed kasuberu-check import failed"

# The installed program in a virtual X server, started away from any help file: its first
# window painted, then the help from /usr/share.
(
    # The lock is not for the X server and bus this starts, which could outlive the test.
    exec 9>&-
    export KASUBERU_VERSION=$version
    # shellcheck source=tests/xvfb/xvfb_lib.sh
    source "$source_dir/tests/xvfb/xvfb_lib.sh"
    xvfb_setup /usr/bin/kasuberu "$source_dir" "$build/screenshots/debian_package"
    export XDG_DATA_HOME=$work/user-data
    (cd "$WORK_DIR" && KASUBERU_EXIT_AFTER_FIRST_PAINT=1 LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/loaded \
        timeout 120 /usr/bin/kasuberu) || xvfb_fail "the installed kasuberu ended with status $?"
    xvfb_start_main
    xvfb_menu 'ヘルプ(H)' 'カスベルヘルプ(H)'
    xvfb_probe wait '*' '^目次$' '^カスベルヘルプ$' >/dev/null
    xvfb_shot installed-help
    xvfb_exit_main
) || fail "the installed program under Xvfb"
echo "the installed kasuberu painted its window and opened the installed help"

# Every library the programs loaded, plugins included, comes with kasuberu's dependencies. Qt's
# X platform also opens libXcursor (and with it libXrender) for themed cursors when it is there,
# and does without it: its packages are no dependency of Qt's either.
needed=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances kasuberu | grep -v '^ ' | sed 's/:.*//' | sort -u)
needed+=$'\nlibxcursor1\nlibxrender1'
libraries=$(cat "$work"/loaded.* | sed -n 's/.*calling init: \(\/.*\)$/\1/p' | sort -u)
[ -n "$libraries" ] || fail "LD_DEBUG reported no libraries"
# ld.so may name /lib/… where dpkg knows /usr/lib/…, or the other way round: both are asked, in
# one dpkg call, and the answers kept by the path without /usr.
declare -A owner_of
while IFS= read -r line; do
    path=${line#*: }
    owner_of[${path#/usr}]=${line%%[:,]*}
done < <(sed 's|^/usr||; p; s|^|/usr|' <<<"$libraries" | xargs dpkg -S 2>/dev/null || true)
outside=
while read -r library; do
    owner=${owner_of[${library#/usr}]:-}
    [ -n "$owner" ] || fail "no package holds $library"
    grep -qxF "$owner" <<<"$needed" || outside+="$library ($owner) "
done <<<"$libraries"
[ -z "$outside" ] || fail "loaded from packages kasuberu does not depend on: $outside"
echo "the $(wc -l <<<"$libraries") libraries the programs loaded all come with its dependencies"

# Removing the package removes its files and leaves the user's.
user_files() {
    (cd "$work" && find user-data examples -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}
before=$(user_files)
apt-get remove -y -o DPkg::Lock::Timeout=600 kasuberu \
    </dev/null >"$work/remove.log" 2>&1 || fail "apt-get remove: $(cat "$work/remove.log")"
! installed || fail "apt-get remove left kasuberu installed"
while read -r file; do
    [ ! -e "$file" ] || fail "apt-get remove left $file"
done <<<"$packaged"
[ "$(user_files)" = "$before" ] ||
    fail "apt-get remove changed the user's files: $(diff <(echo "$before") <(user_files))"
echo "installed with apt-get, checked, and removed leaving the user's draws and data files"
