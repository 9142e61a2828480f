#!/bin/sh
# A run repeats exactly: the same script and seed end in the same poses twice over, and again when
# every frame is drawn, and twice over on a phone; another seed, with chance in the script, ends
# elsewhere.
# Usage: same_seed_same_run.sh PLAYTEST SCRIPT
playtest="$1"
script="$2"
size=640x360

digest() {
    out=$("$playtest" --stats --size "$size" "$@" "$script") || {
        echo "the script failed with $*:" >&2
        echo "$out" >&2
        exit 1
    }
    echo "$out" | tail -n 1 | sed -n 's/.*"digest": "\([0-9a-f]*\)".*/\1/p'
}

first=$(digest --seed 1) || exit 1
second=$(digest --seed 1) || exit 1
drawn=$(SDL_VIDEODRIVER=offscreen digest --seed 1 --render) || exit 1
other=$(digest --seed 2) || exit 1
phone=$(digest --seed 1 --touch) || exit 1
phoneAgain=$(digest --seed 1 --touch) || exit 1
echo "seed 1: $first, again: $second, drawn: $drawn; seed 2: $other; on a phone: $phone, again: $phoneAgain"

[ -n "$first" ] || { echo "no digest in the figures" >&2; exit 1; }
[ "$first" = "$second" ] || { echo "the same seed played twice ended apart" >&2; exit 1; }
[ "$first" = "$drawn" ] || { echo "drawing every frame changed the run" >&2; exit 1; }
[ "$phone" = "$phoneAgain" ] || { echo "the same seed played twice on a phone ended apart" >&2; exit 1; }
[ "$first" != "$other" ] || { echo "another seed ended in the very same poses" >&2; exit 1; }
