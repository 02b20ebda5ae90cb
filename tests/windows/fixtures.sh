#!/bin/sh
# Files and folders the Windows tests examine, made anew before every run.
# Usage: fixtures.sh PREFIX NETDIR
#   NETDIR is drive N: (a network drive) and the share \\fileserver\fax of the prefix; its
#   whole content is replaced. C:\FaxLocal is a plain directory on the local disk C:.
# Hidden and system attributes need a package on the unix side, so the tests set those
# themselves; read-only comes from the permission bits, which Wine reports as the attribute.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: fixtures.sh PREFIX NETDIR" >&2
    exit 2
fi
prefix=$1
net=$2

# Refuse anything but the folder drive N: of this prefix stands for, since its content goes.
if [ ! -d "$prefix/drive_c" ] || [ ! -d "$net" ] ||
    [ "$(cd "$prefix/dosdevices/n:" 2>/dev/null && pwd -P)" != "$(cd "$net" && pwd -P)" ]; then
    echo "fixtures.sh: $net is not drive N: of the Wine prefix $prefix" >&2
    exit 1
fi

# Removes the paths, read-only folders included, so that nothing of an earlier run is left. A
# link goes without being followed: the end-to-end tests' share is linked into N: from a mount.
remove() {
    for p in "$@"; do
        if [ -e "$p" ] || [ -L "$p" ]; then
            [ -L "$p" ] || chmod -R u+w "$p" 2>/dev/null || true
            rm -rf "$p"
        fi
    done
}

# file PATH: a small file with some content, as an ordinary file on a share has.
file() {
    printf 'fixture\r\n' >"$1"
}

remove "$net"/* "$net"/.[!.]* "$net"/..?*
remove "$prefix/drive_c/FaxLocal"

# Journal directories: plain, holding files, and refused ones.
mkdir "$net/Fax" "$net/Hidden" "$net/SystemDir" "$net/ReadOnlyDir" "$net/.HiddenReadOnly"
file "$net/Fax/journal.db"
file "$net/Fax/Hidden.db"
file "$net/Fax/System.db"
file "$net/Fax/ReadOnly.db"
file "$net/journal.db"
# Files whose folder is refused when it is taken in their place.
file "$net/Hidden/journal.db"
file "$net/ReadOnlyDir/journal.db"

# Address books: with and without extension, in a folder whose name has a full stop, refused.
mkdir "$net/Adr" "$net/Adr.alt"
file "$net/Adr/Adressen.dbf"
file "$net/Adr/Adressen2"
file "$net/Adr/Adr.txt"
file "$net/Adr/Versteckt.dbf"
file "$net/Adr/System.dbf"
file "$net/Adr/ReadOnly.dbf"
file "$net/Adr.alt/Adressen"

# Folders that already hold something of the name an address book placed in them gets.
mkdir "$net/Books" "$net/Books/Plain" "$net/Books/Hidden" "$net/Books/ReadOnly" "$net/Books/Folder"
file "$net/Books/Plain/KaploAdr.dbf"
file "$net/Books/Hidden/KaploAdr.dbf"
file "$net/Books/ReadOnly/KaploAdr.dbf"
mkdir "$net/Books/Folder/KaploAdr.dbf"

# A journal folder whose path is too long for the folder browser's status line.
mkdir -p "$net/Journal mit einem sehr langen Ordnernamen/Fax"

mkdir "$prefix/drive_c/FaxLocal"

# The address book page's chooser: a folder holding one address book, where new ones are made.
mkdir "$net/Pages" "$net/Pages/Book"
file "$net/Pages/Book/Vorhanden.dbf"
# Names with characters the system code page (1252) lacks: a stand-in would name another file.
file "$net/Pages/Book/Kunden-ő.dbf"
mkdir "$net/Pages/Fax-ő"
file "$net/Pages/Fax-ő/Adressen.dbf"
# Under code page 932: the yen sign, whose stand-in is the byte of a backslash, and a letter
# that code page lacks; a Japanese book and folder whose second bytes are a backslash's.
mkdir "$net/Pages/Fax¥Neu"
file "$net/Pages/Book/A¥B.dbf"
file "$net/Pages/Book/Bücher.dbf"
file "$net/Pages/Book/表.dbf"
mkdir "$net/Pages/ソ"

# The end-to-end scenarios' own: a dot-file, which Wine reports as hidden.
mkdir "$net/E2e"
file "$net/E2e/.Versteckt.dbf"
# A book named with a character that code page 1252 lacks; its stand-in names no file here.
file "$net/E2e/Kunden-ő.dbf"
# A journal folder that passes every check: N:\Lang\ and 25 times "Faxjournal", a path of 258
# bytes, longer than a registry string may be (255) yet short enough for the system (259).
mkdir -p "$net/Lang/$(printf 'Faxjournal%.0s' $(seq 25))"

# Last, as no file can be made in them afterwards by anyone but root.
chmod 444 "$net/Fax/ReadOnly.db" "$net/Adr/ReadOnly.dbf" "$net/Books/ReadOnly/KaploAdr.dbf"
chmod 555 "$net/ReadOnlyDir" "$net/.HiddenReadOnly"
