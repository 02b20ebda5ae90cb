#include "paths/PathChecks.h"
#include "paths/PathText.h"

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

bool EndsWithBackslash(const std::string& text, const CodePage& cp) {
    return !text.empty() && cp.FindLast(text, '\\') == text.size() - 1;
}

} // namespace

bool DriveRuleHolds(const std::string& entry, const FileSystem& files, const CodePage& cp) {
    // Every PC reaches the shared files through a drive letter, so share names and
    // relative paths are refused; a drive whose type the system cannot tell is let through.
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

bool CheckJournalDir(const std::string& entry, EntryPage& page, const CheckServices& services) {
    const CodePage& cp = services.codePage;
    if (!TextPasses(entry, page, services, CheckJournalChars, kMsgJournalEmpty, kMsgJournalChars))
        return false;
    std::uint32_t attributes = services.files.AttributesOf(entry);
    if (attributes == kInvalidAttributes)
        return Refuse(services, kMsgJournalMissing);
    if (!DriveRuleHolds(entry, services.files, cp))
        return Refuse(services, kMsgJournalDrive);
    if (attributes & kAttrConcealed)
        return Refuse(services, kMsgJournalConcealed);
    if (attributes & kAttrDirectory) {
        if (attributes & kAttrReadOnly)
            return Refuse(services, kMsgJournalReadOnly);
        return true;
    }
    if (!Confirmed(services, kMsgJournalIsFile))
        return false;
    std::string dir = GetDirPart(entry, cp);
    if (dir.size() == 2)
        dir += '\\';
    return AcceptAs(page, dir);
}

bool CheckAddressBook(const std::string& entry, EntryPage& page, const CheckServices& services) {
    const CodePage& cp = services.codePage;
    if (!TextPasses(entry, page, services, CheckAddressBookChars, kMsgBookEmpty, kMsgBookChars))
        return false;
    const bool hasExt = !GetExtPart(entry, cp).empty();
    // The path whose attributes decide: the entry, or the entry completed with the extension
    // when only that one exists.
    std::string examined = entry;
    std::uint32_t attributes = services.files.AttributesOf(examined);
    if (attributes == kInvalidAttributes && !hasExt) {
        examined = entry + kBookExt;
        attributes = services.files.AttributesOf(examined);
    }
    if (attributes == kInvalidAttributes) {
        // The default location is offered before anything has created a file there.
        if (entry == services.texts.DefaultAddressBook())
            return true;
        return Refuse(services, kMsgBookMissing);
    }
    if (!DriveRuleHolds(entry, services.files, cp))
        return Refuse(services, kMsgBookDrive);
    if (attributes & kAttrConcealed)
        return Refuse(services, kMsgBookConcealed);
    if (attributes & kAttrReadOnly)
        return Refuse(services, kMsgBookReadOnly);
    if (attributes & kAttrDirectory) {
        if (!Confirmed(services, kMsgBookIsDir))
            return false;
        // A root keeps its backslash ("X:\"), so it must not get a second one.
        std::string dir = NormalizeDir(examined, cp);
        if (!EndsWithBackslash(dir, cp))
            dir += '\\';
        return AcceptAs(page, dir + kBookFileName);
    }
    if (hasExt)
        return true;
    return AcceptAs(page, entry + kBookExt);
}

} // namespace paths
