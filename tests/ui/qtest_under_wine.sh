#!/usr/bin/env bash
# Runs a QtTest program under Wine and prints its results. Wine can leave a Windows program's
# redirected standard output empty, so the results go to a file of this run's own (QtTest's
# -o FILE,txt) and are printed from there. Usage: qtest_under_wine.sh WINE TEST.exe [ARGS...]
set -uo pipefail
wine=$1
test=$2
shift 2
dir=$(mktemp -d "${TMPDIR:-/tmp}/kasuberu-qtest.XXXXXX")
trap 'rm -rf "$dir"' EXIT
"$wine" "$test" -o "$dir/results.txt,txt" "$@"
status=$?
if [ -f "$dir/results.txt" ]; then
    cat "$dir/results.txt"
else
    echo "qtest_under_wine: $test wrote no results (exit status $status)"
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
