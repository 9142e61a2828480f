# Shared by play.sh and test.sh: installs what packages.txt lists and is missing, then builds.
# Usage: source tools/setup.sh; tovrin_install; tovrin_build BUILD_DIR [CMAKE_ARGS...]

tovrin_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

tovrin_install() {
    local missing=() pkg
    while read -r pkg; do
        pkg=${pkg%%#*}
        pkg=$(echo "$pkg" | tr -d '[:space:]')
        [ -z "$pkg" ] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done <"$tovrin_root/packages.txt"
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null; then
        echo "Please install these packages, then run this again:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        return 1
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2 || return 1
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >&2 || return 1
}

tovrin_build() {
    local dir=$1
    shift
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$tovrin_root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_C_COMPILER=clang-16 \
            "${launcher[@]}" "$@" >&2 || return 1
    fi
    cmake --build "$dir" --parallel "$(nproc)" >&2
}
