# Sourced by the shell checks: a scratch folder `work`, removed on exit (read-
# only folders made in it included), a count of failures, and the ending.
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# Says "WHAT passed" when nothing failed; exits 1 on any failure.
finish_checks() {
    [ "$failures" -eq 0 ] && echo "$1 passed"
    exit $((failures > 0))
}
