#!/usr/bin/env bash
# Fails when a C++ file differs from .clang-format. With --fix, rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-16 || command -v clang-format)
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = --fix ]; then
    "$fmt" -i "${files[@]}"
else
    "$fmt" --dry-run --Werror "${files[@]}"
fi
