#include "maindlg/WizardFlow.h"
#include "base/Messages.h"
#include "paths/PathText.h"
#include "res/resource.h"

namespace maindlg {

namespace {

// The default stands in for a path that was never stored, so it needs no saving; once a path
// is stored, choosing the default instead is a change like any other.
bool Differs(const std::string& path, const std::string& defaultPath, const std::string& atStart,
             const std::string& prompt) {
    if (path == defaultPath && atStart == prompt)
        return false;
    return path != atStart;
}

} // namespace

PathPair ReadPair(config::LanSettings& settings, int role) {
    if (IsServer(role))
        return {settings.GetJournalDirServer(), settings.GetAddressBookServer()};
    return {settings.GetJournalDirClient(), settings.GetAddressBookClient()};
}

void StorePair(config::LanSettings& settings, int role, const PathPair& pair) {
    if (IsServer(role)) {
        settings.SetJournalDirServer(pair.journalDir);
        settings.SetAddressBookServer(pair.addressBook);
    } else {
        settings.SetJournalDirClient(pair.journalDir);
        settings.SetAddressBookClient(pair.addressBook);
    }
}

bool CompleteJournalDir(std::string& entry, const std::string& prompt,
                        const DefaultLookup& defaultDir, const paths::CodePage& cp) {
    bool changed = false;
    if (entry == prompt) {
        entry = defaultDir();
        changed = true;
    }
    // The drive part is upper-cased, so "n:" is not its own drive part and stays as typed.
    if (!entry.empty() && entry == paths::GetDrivePart(entry, cp)) {
        entry += '\\';
        changed = true;
    }
    return changed;
}

bool CompleteAddressBook(std::string& entry, const std::string& prompt,
                         const DefaultLookup& defaultBook) {
    if (entry != prompt)
        return false;
    entry = defaultBook();
    return true;
}

FinishDecision DecideFinish(const FinishInput& in) {
    const bool roleChanged = in.role != in.roleAtStart;
    // A client's channels are -1, never their start value: changed holds for every client.
    const bool changed = roleChanged || in.channels != in.channelsAtStart;
    // A client makes no channel choice, so only a server's counts as a change worth asking.
    const bool ask = Differs(in.chosen.journalDir, in.defaults.journalDir, in.atStart.journalDir,
                             in.prompts.journalDir) ||
                     Differs(in.chosen.addressBook, in.defaults.addressBook, in.atStart.addressBook,
                             in.prompts.addressBook) ||
                     roleChanged || (IsServer(in.role) && in.channels != in.channelsAtStart);
    return {ask,
            {in.chosen.addressBook, in.chosen.journalDir, changed, in.role,
             in.usesBothChannels ? 1 : 0}};
}

Outcome AfterAnswer(Answer answer, bool saved) {
    switch (answer) {
    case Answer::Cancel:
        return {false, 0, 0};
    case Answer::No:
        return {true, 0, 0};
    case Answer::Yes:
        break;
    }
    if (saved)
        return {true, 0, 0};
    // The wizard stays open so that the user can try again or leave without saving.
    return {false, IDS_NOT_SAVED, base::kMbIconError};
}

} // namespace maindlg
