# The Debian packages the project needs, installed when missing, so that both commands work on a
# fresh Debian 12 machine run as root.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# wine32 comes from Debian's i386 architecture and runs the 32-bit build where the kernel runs
# 32-bit programs; elsewhere it installs all the same and is never started. fonts-urw-base35
# has the clone of Symbol that the prefixes' stand-in is made from. python3-fusepy and the FUSE
# library it brings, which mounts by itself when run as root, make the end-to-end tests' waiting
# share; umount of mount detaches one that a killed run left.
PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev googletest libgtest-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64
    binutils-mingw-w64-i686 wine wine64 wine32:i386 fonts-wine fonts-liberation fonts-urw-base35 xvfb xauth imagemagick locales
    python3-fusepy mount)

ensure_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "installing ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
        return 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    case " ${missing[*]}" in *:i386*)
        dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
    esac
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
