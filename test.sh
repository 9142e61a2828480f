#!/usr/bin/env bash
# Builds and runs every test: unit tests, then the scripted playthroughs.
#   ./test.sh            the normal build, in build/
#   ./test.sh sanitize   the same under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
tovrin_install

dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = sanitize ]; then
    dir=build-sanitize
    args=(-DCMAKE_BUILD_TYPE=Debug -DTOVRIN_SANITIZE=ON)
fi
tovrin_build "$dir" "${args[@]}"

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
