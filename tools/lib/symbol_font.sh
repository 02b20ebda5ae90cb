# The stand-in for the Symbol font, which the page documents draw their bullets with (byte
# 0xB7 in the symbol character set). Wine brings no Symbol that draws them, and the metric
# clone of it that Debian ships, URW's "Standard Symbols PS", is not taken for one as it is:
# Wine gives a font asked for in the symbol character set only a face that declares that set,
# and the clone declares Latin 1 and maps its codes as Unicode. The stand-in is a copy of the
# clone with three changes in place: it declares the symbol set, maps the same codes as a
# symbol font, and is named Symbol.
# shellcheck shell=bash

SYMBOL_CLONE=/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf
SYMBOL_NAME=Symbol

# font_number FILE OFFSET SIZE: the big-endian number of SIZE bytes at OFFSET.
font_number() {
    local n=0 byte
    for byte in $(od -An -v -tu1 -j "$2" -N "$3" "$1"); do
        n=$((n * 256 + byte))
    done
    echo "$n"
}

# font_put FILE OFFSET SIZE NUMBER: writes NUMBER big-endian in SIZE bytes at OFFSET.
font_put() {
    local file="$1" offset="$2" size="$3" n="$4" bytes="" i
    for ((i = size - 1; i >= 0; i--)); do
        bytes+=$(printf '\\x%02x' $(((n >> (8 * i)) & 255)))
    done
    printf '%b' "$bytes" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

# font_table FILE TAG: where the table TAG starts, from the font's table directory.
font_table() {
    local count i entry
    count=$(font_number "$1" 4 2)
    for ((i = 0; i < count; i++)); do
        entry=$((12 + 16 * i))
        if [ "$(dd if="$1" bs=1 skip="$entry" count=4 status=none)" = "$2" ]; then
            font_number "$1" $((entry + 8)) 4
            return 0
        fi
    done
    return 1
}

# make_symbol_font DEST: writes the stand-in to DEST; fails when the clone is missing or its
# names do not leave room for the new one.
make_symbol_font() {
    local dest="$1" os2 cmap name count strings i record length
    cp "$SYMBOL_CLONE" "$dest" || return 1
    { os2=$(font_table "$dest" OS/2) && cmap=$(font_table "$dest" cmap) &&
        name=$(font_table "$dest" name); } || return 1
    # The code pages it covers: the symbol character set alone (bit 31 of the first field).
    font_put "$dest" $((os2 + 78)) 4 $((1 << 31)) || return 1
    # Its map for Windows in Unicode (platform 3, encoding 1) becomes the symbol map
    # (encoding 0); the codes stay, with the bullet at 0xB7, as in Symbol.
    count=$(font_number "$dest" $((cmap + 2)) 2)
    for ((i = 0; i < count; i++)); do
        record=$((cmap + 4 + 8 * i))
        if [ "$(font_number "$dest" "$record" 4)" -eq $(((3 << 16) | 1)) ]; then
            font_put "$dest" $((record + 2)) 2 0 || return 1
        fi
    done
    # Its family and full name for Windows (name ids 1 and 4, platform 3, in UTF-16) become
    # Symbol, written over the longer names where they stand.
    count=$(font_number "$dest" $((name + 2)) 2)
    strings=$((name + $(font_number "$dest" $((name + 4)) 2)))
    for ((i = 0; i < count; i++)); do
        record=$((name + 6 + 12 * i))
        [ "$(font_number "$dest" "$record" 2)" -eq 3 ] || continue
        case "$(font_number "$dest" $((record + 6)) 2)" in 1 | 4) ;; *) continue ;; esac
        length=$((2 * ${#SYMBOL_NAME}))
        [ "$(font_number "$dest" $((record + 8)) 2)" -ge "$length" ] || return 1
        printf '%s' "$SYMBOL_NAME" | iconv -f ASCII -t UTF-16BE |
            dd of="$dest" bs=1 seek=$((strings + $(font_number "$dest" $((record + 10)) 2))) \
                conv=notrunc status=none || return 1
        font_put "$dest" $((record + 8)) 2 "$length" || return 1
    done
}
