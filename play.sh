#!/usr/bin/env bash
# Builds the game if needed and starts it. Flags go to the game: ./play.sh --help
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
tovrin_install
tovrin_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/tovrin "$@"
