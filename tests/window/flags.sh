#!/usr/bin/env bash
# What the program says to its command line: help, version, a wrong flag, no display.
# Usage: flags.sh PATH_TO_TOVRIN
set -uo pipefail
game=$1
fail() { echo "FAIL: $*"; exit 1; }

out=$("$game" --help 2>&1); code=$?
[ $code -eq 0 ] || fail "--help exited $code"
for flag in --version --data-dir --touch --dev; do
    grep -q -- "$flag" <<<"$out" || fail "--help does not mention $flag"
done

out=$("$game" --version 2>&1); code=$?
[ $code -eq 0 ] && grep -Eq '^tovrin [0-9]+\.[0-9]+\.[0-9]+$' <<<"$out" || fail "--version said '$out' ($code)"

out=$("$game" --no-such-flag 2>&1); code=$?
[ $code -eq 2 ] || fail "an unknown flag exited $code"
grep -q -- "--data-dir" <<<"$out" || fail "an unknown flag does not show the usage"

out=$(SDL_VIDEODRIVER=nowhere DISPLAY= "$game" --data-dir "$(mktemp -d)" 2>&1); code=$?
[ $code -eq 1 ] || fail "without a display the game exited $code"
lines=$(grep -c . <<<"$out")
[ "$lines" -eq 1 ] || fail "without a display the game said $lines lines: $out"
echo "flags behave: $out"
