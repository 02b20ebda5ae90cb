# The checks of the shipped programs, counted into the run's totals PASSED and FAILED.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The programs must start on a bare Windows: they may import only DLLs that Windows ships.
# And they are shipped stripped: no symbol table, no debug sections.
SYSTEM_DLLS=" KERNEL32.DLL USER32.DLL GDI32.DLL COMCTL32.DLL COMDLG32.DLL ADVAPI32.DLL SHELL32.DLL \
    OLE32.DLL OLEAUT32.DLL MSVCRT.DLL SHLWAPI.DLL "
# The choosers' libraries are loaded when the user opens a chooser: imported, every start
# would pay for them.
ON_DEMAND_DLLS=" COMDLG32.DLL SHELL32.DLL "

# check_shipped EXE OBJDUMP: checks the imports and the stripping of EXE where it was built.
check_shipped() {
    local exe="$1" objdump="$2" dll bad="" eager="" symbols debug
    [ -f "$exe" ] || return 0
    # DLL names are case-insensitive; the linkers write them in either case.
    for dll in $("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr '[:lower:]' '[:upper:]'); do
        case "$SYSTEM_DLLS" in *" $dll "*) ;; *) bad="$bad $dll" ;; esac
        case "$ON_DEMAND_DLLS" in *" $dll "*) eager="$eager $dll" ;; esac
    done
    if [ -n "$bad" ] || [ -n "$eager" ]; then
        [ -z "$bad" ] || log "imports of $exe: FAILED, not shipped with Windows:$bad"
        [ -z "$eager" ] || log "imports of $exe: FAILED, loaded at every start:$eager"
        FAILED=$((FAILED + 1))
    else
        log "imports of $exe: only system DLLs, none of those loaded on demand"
        PASSED=$((PASSED + 1))
    fi
    symbols=$("$objdump" -t "$exe" | grep -c '^\[')
    debug=$("$objdump" -h "$exe" | grep -c '\.debug')
    if [ "$symbols" -ne 0 ] || [ "$debug" -ne 0 ]; then
        log "$exe: FAILED, not stripped ($symbols symbols, $debug debug sections)"
        FAILED=$((FAILED + 1))
    else
        log "$exe: stripped, $(stat -c %s "$exe") bytes"
        PASSED=$((PASSED + 1))
    fi
}
