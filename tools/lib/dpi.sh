# Prefixes at another display resolution, for the tests of how the program scales: a copy of a
# ready test prefix that differs only in the display's pixels per inch, run on a virtual display
# of its own whose screen has as many more pixels (a denser monitor of the same size), so that
# the shared prefix and display stay as every other test expects them.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/prefix.sh"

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
