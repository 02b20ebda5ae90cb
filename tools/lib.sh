# Shared by the run and test commands: paths, packages, Wine and the virtual display.
# shellcheck shell=bash
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
WINE_BIN=/usr/lib/wine/wine64
WINESERVER_BIN=/usr/lib/wine/wineserver

# Debian packages the project needs; installed when missing, so both commands work on a
# fresh Debian 12 machine run as root.
PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev googletest libgtest-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64
    binutils-mingw-w64-i686 wine wine64 fonts-wine xvfb xauth imagemagick)

log() { printf '== %s\n' "$*" >&2; }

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
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Wine never touches ~/.wine: every call names one of our own prefixes.
wine_env() {
    export WINEPREFIX="$1"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINELOADER="$WINE_BIN"
    export WINESERVER="$WINESERVER_BIN"
}

wine_run() { "$WINE_BIN" "$@"; }
# A persistent server with the prefix's services already up, started with its output
# detached: services that inherit a pipe would keep ctest waiting for its end.
wine_start_server() {
    "$WINESERVER_BIN" -p </dev/null >/dev/null 2>&1
    wine_run cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}
wine_reg() { "$WINE_BIN" reg "$@" >/dev/null; }
wineserver_stop() { "$WINESERVER_BIN" -k 2>/dev/null || true; "$WINESERVER_BIN" -w 2>/dev/null || true; }

# A private virtual display when none is set; stopped by stop_display.
XVFB_PID=""
start_display() {
    if [ -n "${DISPLAY:-}" ]; then
        return 0
    fi
    local n=77
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    export DISPLAY=":$n"
}
stop_display() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}

# make_prefix PREFIX NETDIR WARMUP_EXE: a Wine prefix made once and reused, with what the
# program and the tests need: captions drawn by Wine, Tahoma for "MS Shell Dlg", drive N:
# as a network drive on NETDIR, the share \\fileserver\fax on NETDIR, and the folder
# browser's first-run warm-up.
make_prefix() {
    local prefix="$1" netdir="$2" warmup="$3"
    if [ -f "$prefix/.lanassist-ready" ]; then
        return 0
    fi
    log "creating Wine prefix $prefix"
    rm -rf "$prefix"
    mkdir -p "$prefix" "$netdir"
    wine_env "$prefix"
    wine_run wineboot -i >/dev/null 2>&1
    "$WINESERVER_BIN" -w
    wine_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    local font
    for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
        cp "/usr/share/wine/fonts/$font" "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
    done
    ln -sfn "$netdir" "$prefix/dosdevices/n:"
    wine_reg add 'HKLM\Software\Wine\Drives' /v 'n:' /d network /f
    mkdir -p "$prefix/dosdevices/unc/fileserver"
    ln -sfn "$netdir" "$prefix/dosdevices/unc/fileserver/fax"
    # The drive type is read when the server starts.
    wineserver_stop
    if [ -f "$warmup" ]; then
        wine_run "$warmup" >/dev/null 2>&1 || true
    fi
    wineserver_stop
    touch "$prefix/.lanassist-ready"
}
