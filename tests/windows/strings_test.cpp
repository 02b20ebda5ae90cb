// Every text of the string table, byte for byte in code page 1252: leading blanks, double
// blanks, misspellings and line breaks are the program's own and must survive the build.
#include "framework/StringTable.h"
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Holds the program's string table to a fixed list of ids and texts. The first test goes from the
// list to the table and compares each listed text; the second goes the other way and walks a range
// of ids to find texts the list does not have. Together they make the list the full picture of
// that range, so a string added, removed or reworded in the resources needs the same change here.
// A third test looks at one long text by itself, to tell a cut in the loader from a wrong text.
// All of them read through fw::LoadStr and share nothing but the constant list, so their order
// does not matter.
struct Entry {
    // Written as a plain number, not as a constant from the resource header, so renumbering a
    // constant there cannot silently move the expectation with it.
    UINT id;
    // Code page 1252 bytes ended by a NUL. Inserts such as %1!4s! in 151 and the bars in 607 stand
    // here as stored, because LoadStr is expected to return them unexpanded.
    const char* text;
};

const Entry kStrings[] = {
    {150, "Info \xFC"
          "ber KAPLO LAN Vezodeviz..."},
    {151, "Version %1!4s! Revision %2!4s!"},
    {152, "Copyright \xA9"
          " 2026 GEP"},
    {500, "<< &Zur\xFC"
          "ck"},
    {501, "&Weiter >>"},
    {502, "&Beenden"},
    {503, "&Abbrechen"},
    {550, ">> Verzeichnis des KAPLO!faxJournals des KAPLO!fax Servers eingeben<<"},
    {551, ">> KAPLO! Adressbuch ausw\xE4"
          "hlen <<"},
    {601, "W\xE4"
          "hle KAPLO! Adressbuch :"},
    {602, "Ordner :"},
    {603, "Dateiname :"},
    {604, "Dateityp :"},
    {605, "Ausw\xE4"
          "hlen"},
    {606, "Abbrechen"},
    {607, "dBase Files (*.dbf)|*.dbf|All Files (*.*)|*.*||"},
    {620, "\\/:*?\"<>|"},
    {621, "/*?\"<>|"},
    {1010, "KAPLO! LAN Vezodeviz"},
    {1011, "Keine Ausf\xFC"
           "hrung von KAPLO! LAN Vezodeviz !\n\nUnbekannter Problem verhindert  Ausf\xFC"
           "hrung."},
    {1012,
     "    Keine Ausf\xFC"
     "hrung von KAPLO! LAN Vezodeviz !\n\nEs konnte keine KAPLO! 32 Installation gefunden werden!"},
    {1013, "    Keine Ausf\xFC"
           "hrung von KAPLO! LAN Vezodeviz !\n\nInternes Problem der Registerdatenbank verhindert "
           "Ausf\xFC"
           "hrung ."},
    {1014, "    Keine Ausf\xFC"
           "hrung von KAPLO! LAN Vezodeviz !\n\nUng\xFC"
           "ltiger Eintrag in der Registerdatenbank verhindert Ausf\xFC"
           "hrung ."},
    {1015, "    Keine Ausf\xFC"
           "hrung von KAPLO! LAN Vezodeviz !\n\nKeine KAPLO! Anwendungen im "
           "Installationsverzeichnis gefunden !"},
    {1020, "Wollen Sie die Einstellungen des KAPLO! LAN Vezodevizen jetzt speichern ?"},
    {1021, "Es wurden alle Einstellungen erfolgreich gespeichert."},
    {1022, "Die Einstellungen konten nicht gespeichert werden."},
    {1023, "Wollen Sie die Ausf\xFC"
           "hrung des KAPLO! Lan Vezodevizen abbrechen ?"},
    {1030, "Bitte das Verzeichnis des KAPLO!Fax Server ausw\xE4"
           "hlen:"},
    // The browse buttons' accessible names and tooltips.
    {1031, "Ordner ausw\xE4"
           "hlen..."},
    {1032, "Adressbuch ausw\xE4"
           "hlen..."},
    // The wizard's line while a call on the network drive waits.
    {1040, "Warte auf %1 ..."},
    {1100, "    Die Eingabe ist unzul\xE4"
           "ssig.\n\nDas von Ihnen angegebene Verzeichnis enth\xE4"
           "lt nicht zul\xE4"
           "ssige Zeichen.\nBitte \xFC"
           "berpr\xFC"
           "fen Sie Ihre Eingabe."},
    {1101,
     "    KAPLO!fax Journal-Verzeichnis ung\xFC"
     "ltig!\n\nDas von Ihnen angegebene Verzeichnis existiert entweder nicht oder Sie haben von "
     "diesem \nRechner aus keinen Zugriff. Bitte geben Sie ein zulassiges Verzeichnis an."},
    {1102, "    Diese  KAPLO!fax Journal-Verzeichnisangabe ist ein Datei !\n\nM\xF6"
           "chten Sie das KAPLO!fax Journal im selben Verzeichnis speichern, dann dr\xFC"
           "cken Sie >>JA<<.\nAnderfalls w\xE4"
           "hlen Sie >>NEIN>> und wiederholen Sie ihre Eingabe."},
    {1103, "    Das Verzeichnis ist schreibgesch\xFC"
           "tzt!\n\nDas von Ihnen angegebene Verzeichnis ist schreibgesch\xFC"
           "tzt. F\xFC"
           "r die Nutzung\nder Journaldatenbank sind Schreibrechte erforderlich."},
    {1104, "    KAPLO!fax Journal-Verzeichnisangabe ist unzul\xE4"
           "ssig!\n\nBei dem von Ihnen angegebenen Verzeichnis ist das System-, Tempor\xE4"
           "r und/oder Versteckt-Attribute gesetzti.\nEin Verzeichnis mit einem dieser Attribute "
           "ist nicht zul\xE4"
           "ssig. Bitte geben Sie ein zulassiges Verzeichnis an."},
    {1105, "    Die Pfadangabe ist unzul\xE4"
           "ssig.\n\n Bitte geben sie ein Verzeichnis auf einem verbundenen Netzwerklaufwerk an."},
    {1106, "    Keine KAPLO!fax Journal-Verzeichnisangabe vorhanden!\n\nEs wurde ein leere "
           "Zeichenkette als KAPLO!fax Journal Verzeichnis angegeben.\nBitte geben Sie ein g\xFC"
           "ltiges Verzeichnis an."},
    {1120, "    Die Eingabe ist unzul\xE4"
           "ssig!\n\nDie von Ihnen angegebene Pfadangabe f\xFC"
           "r das KAPLO!Adressbuch enth\xE4"
           "lt unl\xE4"
           "ssige Zeichen.\nBitte \xFC"
           "berpr\xFC"
           "fen Sie Ihre Eingabe. "},
    {1121, "    Ung\xFC"
           "ltige Datei-Angabe\n\nDie angegebene Datei existiert nicht oder es kann nicht auf sie "
           "zugegriffen werden.\nBitte \xFC"
           "berpr\xFC"
           "fen Sie Ihre Eingabe."},
    {1122, "    KAPLO! Adressbuchangabe ist ein Verzeichnis !\n\nM\xF6"
           "chten Sie das KAPLO!Adressbuch im diesem Verzeichnis speichern,dann dr\xFC"
           "cken Sie >>JA<<.\nAnderfalls w\xE4"
           "hlen Sie >>NEIN<< und wiederholen Sie ihre Eingabe."},
    {1123, "    Die Adressdatenbank liegt in einem schreibgesch\xFC"
           "tzt Verzeichnis!\nDie von Ihnen angegebene Datei liegt in einem schreibgesch\xFC"
           "tzten Verzeichnis.\nF\xFC"
           "r die Nutzung der Adressdatenbank sind Schreibrechte erforderlich"},
    {1124, "    KAPLO! Adressbuchangabe ist unzul\xE4"
           "ssig!\n\nDie von Ihnen angegebene Datei ist eine System-, tempor\xE4"
           "re oder versteckte Datei. Dateien mit einem oder \nmeheren dieser Attribute sind nicht "
           "zugelassen. Btte geben Sie eine zul\xE4"
           "ssige Adressdatenbank an."},
    {1125, "    Die Datenbank-Datei ist schreibgesch\xFC"
           "tzt!\n\nDie von Ihnen angegebene Datei ist schreibgesch\xFC"
           "tzt. F\xFC"
           "r die Nutzung des\nAdressdatenbank sind Schreibrechte erforderlich."},
    {1126,
     "    Die Pfadangabe ist unzul\xE4"
     "ssig.\n\nBitte geben Sie ein Datenbank-Datei auf einem verbundenen Netzwerklaufwerk an."},
    {1127, "    Keine Dateiangabe vorhanden.\n\nEs wurde eine leere Zeichenkette als "
           "Datenbankdatei angegeben.\n Bitte geben Sie eine Adressdatenbank-Datei an."},
    {1128, "    KAPLO! Adressbuch-Datei konnte NICHT erstellt werden!\n\nBei der Erstellung ist "
           "ein Fehler aufgetreten weswegen die Adressbuchdatei nicht erstellt werden konnte."},
};

// The comparison covers the length too, so the blank at the end of 1120 counts as much as the four
// at its start.
TEST(StringTable, EveryEntryHasItsExactBytes) {
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports all the
    // wrong ids.
    for (const Entry& e : kStrings)
        EXPECT_EQ(fw::LoadStr(e.id), std::string(e.text)) << "string " << e.id;
}

// Covers ids 100 to 1199, while the list runs from 150 to 1128. A new string outside that range
// goes unnoticed until the bounds are widened.
TEST(StringTable, HoldsNoOtherEntries) {
    // A stray id in the ranges the program uses would mean a typo in an id.
    for (UINT id = 100; id < 1200; ++id) {
        bool known = false;
        // The OR keeps a match once found, so later entries cannot clear it: 621 becomes known at
        // its own entry and stays so, while 622 matches nothing.
        for (const Entry& e : kStrings)
            known = known || e.id == id;
        // Listed ids are skipped because their texts are compared in the test above.
        if (!known) {
            // Relies on LoadStr answering an id without a string with an empty text. Windows
            // stores strings in blocks of 16, so 622 shares a block with 620 and 621 and is simply
            // a string of length zero there.
            EXPECT_EQ(fw::LoadStr(id), "") << "unexpected string " << id;
        }
    }
}

TEST(StringTable, LongEntriesAreNotCut) {
    // 1104 is longer than the first buffer the loader tries.
    EXPECT_GT(fw::LoadStr(1104).size(), 200u);
    // The length alone would also accept a text cut somewhere after 200 bytes; the closing full
    // stop shows that the end arrived too.
    EXPECT_EQ(fw::LoadStr(1104).back(), '.');
}

} // namespace
