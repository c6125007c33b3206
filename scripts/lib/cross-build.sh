# Shared by the scripts that cross-build a library for Windows from Debian's source of the version
# installed here (build-qt-windows, build-xlsxwriter-windows). Sourced, not run; the caller sets
# `script` (its name, for messages) and uses `set -euo pipefail`.
#
# The source comes through an apt configuration of our own under the cache folder (its own
# sources.list and lists), so the machine's apt sources are never changed. A build happens in a
# temporary folder and moves into the cache only when it is complete: a failed or interrupted
# build leaves nothing there.

cross_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kasuberu

fail() {
    echo "$script: $*" >&2
    exit 1
}

# installed_source_version DEV_PACKAGE: the Debian source version the installed package came from.
installed_source_version() {
    dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null ||
        fail "$1 is not installed: run scripts/setup-deps"
}

# upstream_version DEBIAN_VERSION: 6.4.2+dfsg-10 -> 6.4.2
upstream_version() {
    local version=${1#*:}
    version=${version%%+*}
    echo "${version%%-*}"
}

# The Debian mirror the machine already uses, in either sources format.
debian_mirror() {
    local mirror=${KASUBERU_DEBIAN_MIRROR:-} codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    if [ -z "$mirror" ]; then
        mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v suite="$codename" '
            BEGIN { RS = ""; FS = "\n" }
            {
                uri = ""; ok = 0
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^URIs:/) { split($i, f, " "); uri = f[2] }
                    if ($i ~ /^Suites:/ && (" " $i " ") ~ (" " suite " ")) ok = 1
                }
                if (ok && uri != "") { print uri; exit }
            }')
    fi
    if [ -z "$mirror" ]; then
        mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed 's/\[[^]]*\]//' | awk -v suite="$codename" '$1 ~ /^deb/ && $3 == suite { print $2; exit }')
    fi
    [ -n "$mirror" ] && [ -n "$codename" ] ||
        fail "no Debian mirror found in /etc/apt/sources.list*; set KASUBERU_DEBIAN_MIRROR=<url>"
    echo "$mirror $codename"
}

# new_work_folder: a temporary folder for one build, removed when the script ends (with any
# half-moved result).
new_work_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-$script.XXXXXX")
    trap 'rm -rf "$work" "${partial:-}"' EXIT
    chmod 755 "$work" # apt's download user reads the folder it writes into
}

# unpack_debian_source SOURCE_PACKAGE VERSION: Debian's source, checked by apt against the
# mirror's signed index, unpacked into $work/src.
unpack_debian_source() {
    local package=$1 version=$2 where mirror codename
    command -v dpkg-source >/dev/null || fail "dpkg-source (package dpkg-dev) is missing: run scripts/setup-deps"
    where=$(debian_mirror)
    mirror=${where% *}
    codename=${where#* }
    local apt_dir=$cross_cache/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    echo "deb-src $mirror $codename main" >"$apt_dir/sources.list"
    local apt_options=(
        -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
        -o APT::Sandbox::User=root # the cache folder is the caller's, not apt's download user's
    )
    echo "Getting Debian's $package $version source from $mirror ..."
    apt-get "${apt_options[@]}" -qq --error-on=any update ||
        fail "the source list of $mirror ($codename) could not be read: no $package source reachable"
    (cd "$work" && apt-get "${apt_options[@]}" -qq source --download-only "$package=$version") ||
        fail "Debian's source of $package $version could not be downloaded from $mirror"
    dpkg-source -x "$work/${package}_"*.dsc "$work/src" >/dev/null 2>"$work/unpack.log" || {
        cat "$work/unpack.log" >&2
        fail "the $package $version source could not be unpacked"
    }
}

# use_ccache: sets `launcher` to the CMake options that compile through ccache, when it is there.
# Paths relative to the temporary folder let a retried build, in another folder, hit what the
# last one compiled.
use_ccache() {
    launcher=()
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR=$work
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
}

# hold_build_lock PREFIX: one build of PREFIX at a time on this machine. A second copy of the tests
# waits for the first one's build and then finds it in the cache, instead of building it again.
hold_build_lock() {
    mkdir -p "$cross_cache"
    exec 9>"$1.lock"
    if ! flock -n 9; then
        echo "$script: waiting for another build of $(basename "$1") to finish ..."
        flock 9
    fi
}

# install_into_cache BUILD_FOLDER PREFIX: installs the build under a staging root and moves it to
# PREFIX in one step.
install_into_cache() {
    local build=$1 prefix=$2
    DESTDIR=$work/install cmake --install "$build" >/dev/null || fail "installing into $prefix failed"
    partial=$prefix.partial.$$
    mv "$work/install$prefix" "$partial"
    mv -T "$partial" "$prefix"
}
