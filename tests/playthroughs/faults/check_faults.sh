#!/bin/sh
# Scripts that are wrong exit 2 and scripts whose checks fail exit 1, each naming SCRIPT:LINE.
# Every script here says on its first line what it must do: "# exit CODE LINE [FLAGS...]".
# Usage: check_faults.sh PLAYTEST
playtest="$1"
here=$(dirname "$0")
bad=0
for script in "$here"/*.play; do
    set -- $(head -n 1 "$script")
    want=$3 line=$4
    shift 4
    out=$("$playtest" "$@" "$script" 2>&1)
    got=$?
    if [ "$got" != "$want" ]; then
        echo "$script: exited $got, not $want:"
        echo "$out"
        bad=1
    elif [ "$want" != 0 ] && ! echo "$out" | grep -q "^$script:$line:"; then
        echo "$script: the report does not begin with $script:$line:"
        echo "$out"
        bad=1
    elif [ "$want" = 1 ] && ! echo "$out" | grep -q "player at\|no scene is open"; then
        echo "$script: the report does not say where the player is:"
        echo "$out"
        bad=1
    fi
done
# Wrong flags exit 2 as well.
for flags in "--size 10x10" "--seed many" "--no-such-flag"; do
    "$playtest" $flags "$here/no_such_object.play" >/dev/null 2>&1
    got=$?
    [ "$got" = 2 ] || { echo "flags '$flags' exited $got, not 2"; bad=1; }
done
"$playtest" "$here/there-is-no-such-script.play" >/dev/null 2>&1
[ $? = 2 ] || { echo "a missing script does not exit 2"; bad=1; }
exit $bad
