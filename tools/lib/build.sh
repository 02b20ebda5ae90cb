# The cmake step of a build folder.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# configure_build NAME DIR [cmake arguments]: the two Windows builds, win64 and win32, bring
# their own toolchain and build type.
configure_build() {
    local name="$1" dir="$2"
    shift 2
    case "$name" in
        win64) set -- -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
            -DCMAKE_BUILD_TYPE=Release "$@" ;;
        win32) set -- -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-i686.cmake" \
            -DCMAKE_BUILD_TYPE=Release "$@" ;;
    esac
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
}
