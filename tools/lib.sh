# Shared by the run and test commands: paths, packages, builds, Wine and the virtual display.
# shellcheck shell=bash
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
# The loaders by path: once wine32 is installed, /usr/bin/wine is the 32-bit one. The one
# server serves both in a prefix.
WINE64_BIN=/usr/lib/wine/wine64
WINE32_BIN=/usr/lib/wine/wine
WINESERVER_BIN=/usr/lib/wine/wineserver

# Debian packages the project needs; installed when missing, so both commands work on a
# fresh Debian 12 machine run as root. wine32 comes from Debian's i386 architecture and runs
# the 32-bit build.
PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev googletest libgtest-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64
    binutils-mingw-w64-i686 wine wine64 wine32:i386 fonts-wine fonts-liberation xvfb xauth imagemagick locales)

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
    case " ${missing[*]}" in *:i386*)
        dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
    esac
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure_build NAME DIR [cmake arguments]: the cmake step of one build folder. The two
# Windows builds, win64 and win32, bring their own toolchain and build type.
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

# wine_loader ARCH: the loader for the programs of the win64 or the win32 build.
wine_loader() {
    case "$1" in
        win32) echo "$WINE32_BIN" ;;
        *) echo "$WINE64_BIN" ;;
    esac
}

# Wine never touches ~/.wine: every call names one of our own prefixes.
wine_env() {
    export WINEPREFIX="$1"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINELOADER="$WINE64_BIN"
    export WINESERVER="$WINESERVER_BIN"
}

# The tools below are the 64-bit ones: the 32-bit reg would write the registry's 32-bit view.
wine_run() { "$WINE64_BIN" "$@"; }
# A persistent server with the prefix's services already up, started with its output
# detached: services that inherit a pipe would keep ctest waiting for its end.
wine_start_server() {
    "$WINESERVER_BIN" -p </dev/null >/dev/null 2>&1
    wine_run cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}
wine_reg() { "$WINE64_BIN" reg "$@" >/dev/null; }
wineserver_stop() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    "$WINESERVER_BIN" -k 2>/dev/null || true
    "$WINESERVER_BIN" -w 2>/dev/null || true
}

# The virtual display's screen at 96 pixels per inch, width x height.
SCREEN_SIZE=1024x768

# A private virtual display when none is set; stopped by stop_display.
XVFB_PID=""
start_display() {
    if [ -n "${DISPLAY:-}" ]; then
        return 0
    fi
    local n=77
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 "${SCREEN_SIZE}x24" -nolisten tcp >/dev/null 2>&1 &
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

# A prefix is ready once made to the end; once wine32 is installed it must have the 32-bit
# side too, which a prefix made without wine32 lacks (its syswow64 stays empty).
prefix_ready() {
    [ -f "$1/.lanassist-ready" ] || return 1
    [ ! -x "$WINE32_BIN" ] || [ -f "$1/drive_c/windows/syswow64/kernel32.dll" ]
}

# make_prefix PREFIX NETDIR WARMUP_EXE LOADER: a Wine prefix made once and reused, with what
# the program and the tests need: captions drawn by Wine, Tahoma for "MS Shell Dlg", drive N:
# as a network drive on NETDIR, the share \\fileserver\fax on NETDIR, and the folder
# browser's first-run warm-up, run by the loader of the programs that will browse.
make_prefix() {
    local prefix="$1" netdir="$2" warmup="$3" loader="$4"
    if prefix_ready "$prefix"; then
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
        "$loader" "$warmup" >/dev/null 2>&1 || true
    fi
    wineserver_stop
    touch "$prefix/.lanassist-ready"
}

# Each build folder DIR has a test prefix of its own, so one wineserver each.
test_prefix() { echo "$BUILD/wine/$(basename "$1")-prefix"; }

# start_test_prefix ARCH DIR: makes the test prefix of build folder DIR (of the win64 or the
# win32 build) ready, with fresh fixtures and an empty screenshot folder, exports its
# environment and starts its server. Needs the display.
start_test_prefix() {
    local arch="$1" dir="$2" prefix net
    prefix=$(test_prefix "$dir")
    net="$BUILD/wine/$(basename "$dir")-net"
    make_prefix "$prefix" "$net" "$dir/tools/wine_warmup.exe" "$(wine_loader "$arch")"
    wine_env "$prefix"
    # Files and folders the Windows tests examine, made anew for every run.
    bash "$ROOT/tests/windows/fixtures.sh" "$prefix" "$net" || return 1
    rm -rf "$dir/screenshots"
    mkdir -p "$dir/screenshots"
    wine_start_server
}

# program_prefix PROGRAM: the prefix the test command prepared, else the own one of the build
# folder of the test program PROGRAM, which lies in DIR/tests.
program_prefix() { echo "${WINEPREFIX:-$(test_prefix "$(dirname "$(dirname "$1")")")}"; }

# wine_exec ARCH PROGRAM [ARGS]: ctest's emulator. Runs a test program of the win64 or the
# win32 build in the prefix the test command prepared, else in its build folder's own.
wine_exec() {
    local loader
    loader=$(wine_loader "$1")
    shift
    wine_env "$(program_prefix "$1")"
    exec "$loader" "$@"
}

# Prefixes at another display resolution, for the tests of how the program scales: a copy of a
# ready test prefix that differs only in the display's pixels per inch, run on a virtual display
# of its own whose screen has as many more pixels (a denser monitor of the same size), so that
# the shared prefix and display stay as every other test expects them.

# dpi_prefix READY DPI: the copy of the test prefix READY at DPI pixels per inch.
dpi_prefix() { echo "${1%-prefix}-${2}dpi-prefix"; }

# make_dpi_prefix READY DPI: makes the copy anew from the ready prefix and sets its resolution,
# with the copy's environment exported. Wine 8 reads the resolution from the current hardware
# profile's fonts key when a process starts, and counts every program as aware of it.
make_dpi_prefix() {
    local ready="$1" dpi="$2" copy shared dir
    copy=$(dpi_prefix "$ready" "$dpi")
    if ! prefix_ready "$ready"; then
        echo "make_dpi_prefix: $ready is not a ready test prefix" >&2
        return 1
    fi
    wine_env "$copy"
    # A server of an earlier run that was killed would outlive its deleted prefix.
    [ -d "$copy" ] && wineserver_stop
    rm -rf "$copy"
    mkdir -p "$copy"
    # The system's DLLs, over a gigabyte, are only ever read: linked rather than copied.
    shared=(drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs)
    tar -C "$ready" "${shared[@]/#/--exclude=./}" -cf - . | tar -C "$copy" -xf - || return 1
    for dir in "${shared[@]}"; do
        if [ -d "$ready/$dir" ]; then
            cp -al "$ready/$dir" "$copy/$dir" || return 1
        fi
    done
    wine_reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f
    # The services that the tool brought up run at the old resolution.
    wineserver_stop
}

# start_dpi_display DPI: a private virtual display whose screen is SCREEN_SIZE at 96 pixels per
# inch, scaled to DPI; Xvfb picks a free display number itself. Stopped by stop_display.
start_dpi_display() {
    local dpi="$1" width=${SCREEN_SIZE%x*} height=${SCREEN_SIZE#*x} numberfile i
    numberfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$((width * dpi / 96))x$((height * dpi / 96))x24" -nolisten tcp \
        3>"$numberfile" </dev/null >/dev/null 2>&1 &
    XVFB_PID=$!
    for i in $(seq 1 100); do
        [ -s "$numberfile" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -1 "$numberfile")"
    rm -f "$numberfile"
    [ "$DISPLAY" != ":" ]
}

# wine_exec_dpi DPI EMULATOR PROGRAM [ARGS]: ctest's command for a test of the program at DPI
# pixels per inch. Runs PROGRAM through the build's emulator in a copy of the test prefix that
# the emulator would use (see wine_exec), at that resolution, on a display of its own. The
# display comes first: the copy's desktop process takes the screen size from the display it
# starts on.
wine_exec_dpi() {
    local dpi="$1" emulator="$2" program="$3" ready
    shift 2
    ready=$(program_prefix "$program")
    # Only the copy's server and the own display are stopped at the end.
    wine_env "$(dpi_prefix "$ready" "$dpi")"
    trap 'wineserver_stop; stop_display' EXIT
    start_dpi_display "$dpi" || return 1
    make_dpi_prefix "$ready" "$dpi" || return 1
    wine_start_server
    "$emulator" "$@"
}
