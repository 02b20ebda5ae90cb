#include "paths/PathChecks.h"
#include "base/Limits.h"
#include "paths/PathText.h"
#include "res/resource.h"

namespace paths {

namespace {

bool Refuse(const CheckServices& services, unsigned messageId) {
    services.messages.ShowMessage(messageId, base::kMbIconError);
    return false;
}

bool Confirmed(const CheckServices& services, unsigned questionId) {
    return services.messages.ShowMessage(questionId, base::kMbYesNoQuestion) == base::kIdYes;
}

bool AcceptAs(EntryPage& page, const std::string& path) {
    page.Set(path);
    page.Show();
    return true;
}

// Accepts the path, which the page then holds unless it is the text typed.
bool AcceptAs(EntryPage& page, const std::string& path, const std::string& typed) {
    return path == typed || AcceptAs(page, path);
}

using CharsRule = bool (*)(const std::string& entry, const std::string& pathSet,
                           const std::string& nameSet, const CodePage& cp);

// Shows the stored entry again, then refuses it when it is empty or its characters fail.
bool TextPasses(const std::string& entry, EntryPage& page, const CheckServices& services,
                CharsRule rule, unsigned emptyId, unsigned charsId) {
    page.Show();
    if (entry.empty())
        return Refuse(services, emptyId);
    if (!rule(entry, services.texts.PathSet(), services.texts.NameSet(), services.codePage))
        return Refuse(services, charsId);
    return true;
}

// A drive letter and a colon followed by anything but a backslash, or by nothing where a bare
// drive is the drive's current folder.
bool IsDriveRelative(const std::string& entry, const CodePage& cp, BareDrive bareDrive) {
    if (entry.size() < 2 || GetDrivePart(entry, cp).empty())
        return false;
    if (entry.size() == 2)
        return bareDrive == BareDrive::CurrentFolder;
    return entry[2] != '\\';
}

bool EndsWithBackslash(const std::string& text, const CodePage& cp) {
    return !text.empty() && cp.FindLast(text, '\\') == text.size() - 1;
}

// What the rules of a check made of an existing path: refused with its message shown, or
// passed as a directory or as a file.
enum class Verdict { Refused, Directory, File };

Verdict RefusedWith(const CheckServices& services, unsigned messageId) {
    Refuse(services, messageId);
    return Verdict::Refused;
}

// The journal directory's rules in their order, for the entry and for the folder taken
// from a file entry alike; a file passes them, as it may still lead to its folder. The folder
// of an entry that passed on its drive letter lies on the same drive, which is not asked again.
Verdict JournalRules(const std::string& path, const CheckServices& services,
                     bool driveKnown = false) {
    std::uint32_t attributes = services.files.AttributesOf(path);
    if (attributes == kInvalidAttributes)
        return RefusedWith(services, IDS_JOURNAL_NOT_FOUND);
    // The journal keeps the entry as it is, and "n:" alone is the drive's current folder.
    if (!driveKnown &&
        !DriveRuleHolds(path, services.files, services.codePage, BareDrive::CurrentFolder))
        return RefusedWith(services, IDS_JOURNAL_NO_DRIVE);
    if (attributes & kAttrConcealed)
        return RefusedWith(services, IDS_JOURNAL_ATTRIBUTES);
    if (!(attributes & kAttrDirectory))
        return Verdict::File;
    // The attribute does not protect a folder on Windows: the share's rights decide.
    if ((attributes & kAttrReadOnly) || !services.files.MayCreateIn(path))
        return RefusedWith(services, IDS_JOURNAL_READ_ONLY);
    return Verdict::Directory;
}

// The address book's attribute rules, for the entry and for an existing file of the default
// name in the folder it names alike.
Verdict BookAttributeRules(std::uint32_t attributes, const CheckServices& services) {
    if (attributes & kAttrConcealed)
        return RefusedWith(services, IDS_BOOK_ATTRIBUTES);
    if (attributes & kAttrReadOnly)
        return RefusedWith(services, IDS_BOOK_READ_ONLY);
    return (attributes & kAttrDirectory) ? Verdict::Directory : Verdict::File;
}

// The address book's rules for an existing path of those attributes: those of its attributes,
// then, for a file, the share's right to write it.
Verdict BookRules(const std::string& path, std::uint32_t attributes,
                  const CheckServices& services) {
    const Verdict verdict = BookAttributeRules(attributes, services);
    if (verdict == Verdict::File && !services.files.MayWrite(path))
        return RefusedWith(services, IDS_BOOK_READ_ONLY);
    return verdict;
}

// The path whose attributes decide an address book entry, with them.
struct Examined {
    std::string path;
    std::uint32_t attributes;
};

// The entry, or the entry completed with the extension when only that one exists.
Examined ExamineBook(const std::string& entry, bool hasExt, const CheckServices& services) {
    std::uint32_t attributes = services.files.AttributesOf(entry);
    if (attributes != kInvalidAttributes || hasExt)
        return {entry, attributes};
    const std::string completed = entry + kBookExt;
    return {completed, services.files.AttributesOf(completed)};
}

// The book of the default name in the folder the user named, once the user has agreed: one
// there already is taken only if it passes as a typed one would; a missing one is made at once,
// so that the book the wizard names exists.
bool AcceptBookInFolder(const std::string& folder, EntryPage& page, const CheckServices& services) {
    const CodePage& cp = services.codePage;
    // A root keeps its backslash ("X:\"), so it must not get a second one.
    std::string dir = NormalizeDir(folder, cp);
    if (!EndsWithBackslash(dir, cp))
        dir += '\\';
    const std::string file = dir + kBookFileName;
    // A book that saving would refuse is neither made nor named.
    if (file.size() > base::kMaxStringBytes)
        return Refuse(services, IDS_NOT_SAVED);
    const std::uint32_t found = services.files.AttributesOf(file);
    if (found != kInvalidAttributes) {
        switch (BookRules(file, found, services)) {
        case Verdict::Refused:
            return false;
        case Verdict::Directory:
            return Refuse(services, IDS_BOOK_NOT_FOUND);
        case Verdict::File:
            break;
        }
    } else if (!services.files.CreateEmptyFile(file)) {
        return Refuse(services, IDS_BOOK_NOT_CREATED);
    }
    return AcceptAs(page, file);
}

} // namespace

bool DriveRuleHolds(const std::string& entry, const FileSystem& files, const CodePage& cp,
                    BareDrive bareDrive) {
    // Every PC reaches the shared files through a drive letter, so share names and
    // relative paths are refused; a drive whose type the system cannot tell is let through.
    // "N:Fax" is relative too: to the drive's current folder, which differs from PC to PC.
    if (IsDriveRelative(entry, cp, bareDrive))
        return false;
    if (files.DriveTypeOf(entry) == kDriveUnknown)
        return true;
    return !GetDrivePart(entry, cp).empty();
}

bool CheckJournalChars(const std::string& entry, const std::string& pathSet,
                       const std::string& nameSet, const CodePage& cp) {
    std::string name = GetNamePart(entry, cp);
    if (!name.empty()) {
        if (!HasValidPathChars(entry, pathSet, cp))
            return false;
        return name.size() == 2 || HasValidNameChars(name, nameSet, cp);
    }
    std::string dir = entry.empty() ? entry : cp.CutToBytes(entry, entry.size() - 1);
    dir = GetDirPart(dir, cp);
    if (dir.empty() || !HasValidPathChars(dir, pathSet, cp))
        return false;
    // The last name lies inside dir, whose path characters have just passed.
    std::string last = GetNamePart(dir, cp);
    return last.size() == 2 || HasValidNameChars(last, nameSet, cp);
}

bool CheckAddressBookChars(const std::string& entry, const std::string& pathSet,
                           const std::string& nameSet, const CodePage& cp) {
    std::string name = GetNamePart(entry, cp);
    if (name.empty())
        return HasValidPathChars(entry, pathSet, cp);
    return HasValidNameChars(name, nameSet, cp) &&
           HasValidPathChars(GetDirPart(entry, cp), pathSet, cp);
}

bool CheckJournalDir(const std::string& typed, EntryPage& page, const CheckServices& services) {
    const CodePage& cp = services.codePage;
    if (!TextPasses(typed, page, services, CheckJournalChars, IDS_JOURNAL_EMPTY,
                    IDS_JOURNAL_BAD_CHARS))
        return false;
    // The system opens "Journal." as "Journal": what it opens is what is tested and kept.
    const std::string entry = AsTheSystemReads(typed, cp);
    // A device answers as a plain file, but holds no journal.
    if (NamesDevice(entry, cp))
        return Refuse(services, IDS_JOURNAL_NOT_FOUND);
    switch (JournalRules(entry, services)) {
    case Verdict::Refused:
        return false;
    case Verdict::Directory:
        return AcceptAs(page, entry, typed);
    case Verdict::File:
        break;
    }
    if (!Confirmed(services, IDS_JOURNAL_IS_FILE))
        return false;
    // The folder as the system reads it: N:\Fax.\j.db lies in N:\Fax.
    std::string dir = AsTheSystemReads(GetDirPart(entry, cp), cp);
    // Without a backslash the entry names no folder to fall back on.
    if (dir.empty() || dir == entry)
        return Refuse(services, IDS_JOURNAL_NOT_FOUND);
    if (dir.size() == 2)
        dir += '\\';
    const bool sameDrive = !GetDrivePart(entry, cp).empty();
    switch (JournalRules(dir, services, sameDrive)) {
    case Verdict::Refused:
        return false;
    case Verdict::File:
        return Refuse(services, IDS_JOURNAL_NOT_FOUND);
    case Verdict::Directory:
        break;
    }
    return AcceptAs(page, dir);
}

bool CheckAddressBook(const std::string& typed, EntryPage& page, const CheckServices& services) {
    const CodePage& cp = services.codePage;
    if (!TextPasses(typed, page, services, CheckAddressBookChars, IDS_BOOK_EMPTY,
                    IDS_BOOK_BAD_CHARS))
        return false;
    // The system finds "Adr.dbf." as "Adr.dbf": what it finds is what is tested and kept.
    const std::string entry = AsTheSystemReads(typed, cp);
    // A device answers as a plain file: the suite would write every address into it.
    if (NamesDevice(entry, cp))
        return Refuse(services, IDS_BOOK_NOT_FOUND);
    const bool hasExt = !GetExtPart(entry, cp).empty();
    const Examined examined = ExamineBook(entry, hasExt, services);
    if (examined.attributes == kInvalidAttributes) {
        // The default location is offered before anything has created a file there.
        if (entry == services.texts.DefaultAddressBook())
            return AcceptAs(page, entry, typed);
        return Refuse(services, IDS_BOOK_NOT_FOUND);
    }
    // A folder named by its bare drive gets the book in its root.
    if (!DriveRuleHolds(entry, services.files, cp, BareDrive::Root))
        return Refuse(services, IDS_BOOK_NO_DRIVE);
    switch (BookRules(examined.path, examined.attributes, services)) {
    case Verdict::Refused:
        return false;
    case Verdict::File:
        return AcceptAs(page, hasExt ? entry : entry + kBookExt, typed);
    case Verdict::Directory:
        break;
    }
    return Confirmed(services, IDS_BOOK_IS_DIRECTORY) &&
           AcceptBookInFolder(examined.path, page, services);
}

} // namespace paths
