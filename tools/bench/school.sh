#!/usr/bin/env bash
# The morning-crowd benchmark: the school at 1280x720 with the students arriving in view, drawn at
# Low and at Medium quality, beside the yardstick (the least a frame costs on this machine with the
# libraries alone) measured in the same minute. Prints one JSON object: the machine's load, the
# yardstick's figures, each quality's figures from the playtest's --stats, and the ratios the
# targets are stated in. It asserts nothing; a run that fails says so and exits non-zero.
#
#   tools/bench/school.sh [BUILD_DIR]      (default: build)
#   TOVRIN_YARDSTICK=path/to/yardstick/run  when it is not at ../shared/yardstick/run
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
playtest="$build/tovrin-playtest"
yardstick=${TOVRIN_YARDSTICK:-$root/../shared/yardstick/run}

die() {
    echo "school.sh: $*" >&2
    exit 1
}
[ -x "$playtest" ] || die "no playtest program at $playtest: build first"
[ -x "$yardstick" ] || die "no yardstick at $yardstick: set TOVRIN_YARDSTICK"
command -v jq >/dev/null || die "jq is needed to put the figures together"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

# One run at one quality level: the script with the level stored before the game starts.
measure() {
    local quality=$1 script="$work/morning_$1.play"
    { echo "pref Quality $quality"; cat "$here/morning.play"; } >"$script"
    if ! "$playtest" --render --size 1280x720 --stats "$script" >"$work/out_$quality" 2>"$work/err_$quality"; then
        cat "$work/out_$quality" "$work/err_$quality" >&2
        die "the morning script failed at quality $quality"
    fi
    local stats
    stats=$(tail -n 1 "$work/out_$quality")
    echo "$stats" | jq -e 'has("render_ms_p50") and .frames > 0' >/dev/null ||
        die "no figures from the run at quality $quality: $stats"
    echo "$stats"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
yard=$("$yardstick") || die "the yardstick failed"
echo "$yard" | jq -e 'has("render_ms") and has("render_low_ms") and has("sim_ms")' >/dev/null ||
    die "the yardstick printed no figures: $yard"
low=$(measure 0)
medium=$(measure 1)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

jq -n --argjson y "$yard" --argjson low "$low" --argjson medium "$medium" \
    --arg before "$load_before" --arg after "$load_after" '
    def r: . * 100 | round / 100;
    {
      load_average: {before: $before, after: $after},
      yardstick: $y,
      low: $low,
      medium: $medium,
      ratios: {
        sim_p50_to_yardstick: ([$low.sim_ms_p50, $medium.sim_ms_p50] | max / $y.sim_ms | r),
        sim_p99_to_p50: ([($low.sim_ms_p99 / $low.sim_ms_p50), ($medium.sim_ms_p99 / $medium.sim_ms_p50)] | max | r),
        low_render_to_yardstick: ($low.render_ms_p50 / $y.render_low_ms | r),
        medium_render_to_yardstick: ($medium.render_ms_p50 / $y.render_ms | r)
      },
      targets: {
        sim_p50_to_yardstick: 8, sim_p99_to_p50: 4, low_render_to_yardstick: 2,
        medium_render_to_yardstick: 2, load_ms: 1000, peak_rss_mb: 300
      },
      load_ms: ([$low.load_ms, $medium.load_ms] | max),
      peak_rss_mb: ([$low.peak_rss_mb, $medium.peak_rss_mb] | max)
    }'
