# Shared by the tests that drive Windows programs under Wine. Sourced by a script that defines
# fail MESSAGE (report and exit).

# until_true SECONDS WHAT COMMAND...: polls COMMAND until it succeeds, failing after SECONDS.
until_true()
{
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited $seconds s for $what"
        sleep 0.1
    done
}

# windows_path PATH: a Linux path as Windows programs under Wine name it (drive Z: is /).
windows_path() { echo "Z:${1//\//\\}"; }
