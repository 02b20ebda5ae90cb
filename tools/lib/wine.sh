# Wine: the loaders, the environment of our own prefixes, the tools and the server.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The loaders by path: once wine32 is installed, /usr/bin/wine is the 32-bit one. The one
# server serves both in a prefix.
WINE64_BIN=/usr/lib/wine/wine64
WINE32_BIN=/usr/lib/wine/wine
WINESERVER_BIN=/usr/lib/wine/wineserver

# Every loader starts as "${UNRANDOMISED[@]}" LOADER ...: without the kernel's address
# randomisation. Debian's Wine 8 has no preloader, and its 64-bit loader is a program at the
# fixed address 0x7d000000 whose heap the kernel otherwise places anywhere in about 1 GB above
# it. Every Wine process first maps the shared user data page at 0x7ffe0000; where the heap
# lies over that page the process ends at once with exit code 1 (about 1 start in 10^4, and a
# test run starts hundreds). Unrandomised, the heap follows the loader, far below the page.
# The setting goes over fork and exec: the processes Wine starts, and a server a loader
# starts, run so too.
UNRANDOMISED=(setarch -R)

# win32_runs: whether this machine runs 32-bit programs. Some kernels have no 32-bit support:
# there wine32 installs, but its loader cannot even start, so the loader is run, not looked at.
# Asked once; the answer is exported for the scripts the run starts (ctest's emulators).
# LANASSIST_WIN32=no set beforehand answers for the probe, to try the 64-bit-only path.
win32_runs() {
    if [ -z "${LANASSIST_WIN32:-}" ]; then
        if "${UNRANDOMISED[@]}" "$WINE32_BIN" --version >/dev/null 2>&1; then
            LANASSIST_WIN32=yes
        else
            LANASSIST_WIN32=no
        fi
        export LANASSIST_WIN32
    fi
    [ "$LANASSIST_WIN32" = yes ]
}

# wine_loader ARCH: the loader for the programs of the win64 or the win32 build.
wine_loader() {
    case "$1" in
        win32) echo "$WINE32_BIN" ;;
        *) echo "$WINE64_BIN" ;;
    esac
}

# wine_env PREFIX: Wine never touches ~/.wine: every call names one of our own prefixes.
wine_env() {
    export WINEPREFIX="$1"
    # Only the errors: a process that fails to start says why.
    export WINEDEBUG=-all,err+all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINELOADER="$WINE64_BIN"
    export WINESERVER="$WINESERVER_BIN"
    # Wine maps unix file names by the locale's charset: under UTF-8 a name of any characters
    # keeps them, as a share's names do. A caller's own UTF-8 locale (code page 932's) stays.
    case "${LC_ALL:-}" in
        *.UTF-8 | *.utf8) ;;
        *) export LC_ALL=C.UTF-8 ;;
    esac
}

# The tools below are the 64-bit ones: the 32-bit reg would write the registry's 32-bit view.
wine_run() { "${UNRANDOMISED[@]}" "$WINE64_BIN" "$@"; }
wine_reg() { wine_run reg "$@" >/dev/null; }

# A persistent server with the prefix's services already up, started with its output
# detached: services that inherit a pipe would keep ctest waiting for its end.
wine_start_server() {
    "$WINESERVER_BIN" -p </dev/null >/dev/null 2>&1
    wine_run cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}
wineserver_stop() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    "$WINESERVER_BIN" -k 2>/dev/null || true
    "$WINESERVER_BIN" -w 2>/dev/null || true
}
