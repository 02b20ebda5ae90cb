# The Wine prefixes the programs run in: made once with what the program and the tests need,
# then reused; each build folder has a test prefix of its own.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
source "$(dirname "${BASH_SOURCE[0]}")/symbol_font.sh"

# The stand-in for Symbol among the prefix's fonts.
SYMBOL_FONT=symbol-standin.otf

# A prefix is ready once made to the end; where 32-bit programs run it must have the 32-bit
# side too, which a prefix made before wine32 could run lacks (its syswow64 stays empty).
# Where they cannot run, that side never comes and nothing waits for it. A prefix made before
# it got the stand-in for Symbol is made anew.
prefix_ready() {
    [ -f "$1/.lanassist-ready" ] && [ -f "$1/drive_c/windows/Fonts/$SYMBOL_FONT" ] || return 1
    ! win32_runs || [ -f "$1/drive_c/windows/syswow64/kernel32.dll" ]
}

# prefix_failed PREFIX STEP: says which step of making the prefix failed; the prefix is not
# marked ready, so the next run makes it anew.
prefix_failed() {
    log "making the Wine prefix $1 failed at: $2"
    return 1
}

# make_prefix PREFIX NETDIR WARMUP_EXE LOADER: captions drawn by Wine, Tahoma for "MS Shell
# Dlg", a Symbol with the page documents' bullet, drive N: as a network drive on NETDIR, the
# share \\fileserver\fax on NETDIR, and the folder browser's first-run warm-up, run by the
# loader of the programs that will browse.
# Marked ready only when every step succeeded; fails with the step that did not.
make_prefix() {
    local prefix="$1" netdir="$2" warmup="$3" loader="$4"
    if prefix_ready "$prefix"; then
        return 0
    fi
    log "creating Wine prefix $prefix"
    rm -rf "$prefix"
    mkdir -p "$prefix" "$netdir" || { prefix_failed "$prefix" "its folders"; return 1; }
    wine_env "$prefix"
    wine_run wineboot -i >/dev/null 2>&1 || { prefix_failed "$prefix" "wineboot -i"; return 1; }
    "$WINESERVER_BIN" -w
    wine_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f ||
        { prefix_failed "$prefix" "the registry (window frames)"; return 1; }
    local font
    for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
        cp "/usr/share/wine/fonts/$font" "$prefix/drive_c/windows/Fonts/" ||
            { prefix_failed "$prefix" "the font $font (package fonts-wine)"; return 1; }
    done
    # Without a Symbol that has a glyph at 0xB7, the pages' bullets show as boxes.
    make_symbol_font "$prefix/drive_c/windows/Fonts/$SYMBOL_FONT" || {
        prefix_failed "$prefix" "the stand-in for Symbol from $SYMBOL_CLONE (package fonts-urw-base35)"
        return 1
    }
    ln -sfn "$netdir" "$prefix/dosdevices/n:" || { prefix_failed "$prefix" "drive N:"; return 1; }
    wine_reg add 'HKLM\Software\Wine\Drives' /v 'n:' /d network /f ||
        { prefix_failed "$prefix" "the registry (network drive N:)"; return 1; }
    { mkdir -p "$prefix/dosdevices/unc/fileserver" &&
        ln -sfn "$netdir" "$prefix/dosdevices/unc/fileserver/fax"; } ||
        { prefix_failed "$prefix" "the share \\\\fileserver\\fax"; return 1; }
    # The drive type is read when the server starts.
    wineserver_stop
    if [ ! -f "$warmup" ]; then
        prefix_failed "$prefix" "the folder browser's warm-up ($warmup is missing)"
        return 1
    fi
    "${UNRANDOMISED[@]}" "$loader" "$warmup" >/dev/null 2>&1 ||
        { prefix_failed "$prefix" "the folder browser's warm-up"; return 1; }
    wineserver_stop
    touch "$prefix/.lanassist-ready"
}

# test_prefix DIR: the test prefix of build folder DIR, so one wineserver each.
test_prefix() { echo "$BUILD/wine/$(basename "$1")-prefix"; }

# start_test_prefix ARCH DIR: makes the test prefix of build folder DIR (of the win64 or the
# win32 build) ready, with fresh fixtures and an empty screenshot folder, exports its
# environment and starts its server. Needs the display.
start_test_prefix() {
    local arch="$1" dir="$2" prefix net
    prefix=$(test_prefix "$dir")
    net="$BUILD/wine/$(basename "$dir")-net"
    make_prefix "$prefix" "$net" "$dir/tools/wine_warmup.exe" "$(wine_loader "$arch")" || return 1
    wine_env "$prefix"
    # Files and folders the Windows tests examine, made anew for every run.
    bash "$ROOT/tests/windows/fixtures.sh" "$prefix" "$net" || return 1
    rm -rf "$dir/screenshots"
    mkdir -p "$dir/screenshots"
    wine_start_server
}

# build_prefix DIR: the prefix the test command prepared, else the own one of build folder DIR.
build_prefix() { echo "${WINEPREFIX:-$(test_prefix "$1")}"; }

# program_prefix PROGRAM: that of the build folder of the test program PROGRAM, which lies in
# DIR/tests.
program_prefix() { build_prefix "$(dirname "$(dirname "$1")")"; }
