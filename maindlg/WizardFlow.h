#pragma once
#include <functional>
#include <string>
#include "base/Roles.h"
#include "config/LanSettings.h"
#include "paths/CodePage.h"

// The wizard flow's decisions that need no window: which working pair the path pages show,
// the completions made before a check, whether Finish asks to save and what saving receives,
// and what the wizard does after the answer. The dialog moves data between its pages and
// these.
namespace maindlg {

// The wizard's pages by their position in it.
enum PagePosition : int { kWelcomePage, kRolePage, kJournalPage, kAddressBookPage };

// The pages whose Next checks an entry on the network drive, and on the last page finishes:
// the only ones where it can take a moment. The others only show a page that is made already.
constexpr bool NextMayTakeAMoment(int page) {
    return page == kJournalPage || page == kAddressBookPage;
}

// The two entries of the path pages, as one role keeps them.
struct PathPair {
    std::string journalDir;
    std::string addressBook;
};

// Any role other than client counts as server.
constexpr bool IsServer(int role) {
    return role != base::kRoleClient;
}

// The role's working pair in the settings, through their trimming accessors.
PathPair ReadPair(config::LanSettings& settings, int role);
void StorePair(config::LanSettings& settings, int role, const PathPair& pair);

// The default location, looked up only when an entry needs it: the lookup asks the shell.
using DefaultLookup = std::function<std::string()>;

// The journal entry before its check: the prompt text becomes the default directory, and a
// bare upper-case drive gets its backslash. True when the entry changed.
bool CompleteJournalDir(std::string& entry, const std::string& prompt,
                        const DefaultLookup& defaultDir, const paths::CodePage& cp);
// The address book entry before its check: the prompt text becomes the default file. True when
// the entry changed.
bool CompleteAddressBook(std::string& entry, const std::string& prompt,
                         const DefaultLookup& defaultBook);

// What Finish looks at: the role page's values now and at start (channels -1 while the client
// role is chosen), the chosen role's pair, the pairs it is compared with, and the prompt texts
// that a start value is when nothing was stored for it.
struct FinishInput {
    int role;
    int roleAtStart;
    int channels;
    int channelsAtStart;
    bool usesBothChannels;
    PathPair chosen;
    PathPair defaults;
    PathPair atStart;
    PathPair prompts;
};

// The arguments of saving, in its order.
struct SaveArgs {
    std::string addressBook;
    std::string journalDir;
    bool changed;
    int role;
    int both;
};

struct FinishDecision {
    bool ask;
    SaveArgs save;
};

// Asks to save when a path differs from its start value, unless it is its default and nothing
// was stored for it, and also when the role changed or a server's channel choice did, so that
// such a change alone is saved.
FinishDecision DecideFinish(const FinishInput& in);

// The button pressed at the question to save; not asking counts as No.
enum class Answer { Yes, No, Cancel };

constexpr bool SavesOn(Answer answer) {
    return answer == Answer::Yes;
}

// What the wizard does once the answer is in and, on Yes, the save is done: close, or stay on
// the address book page, after the message when there is one.
struct Outcome {
    bool close;
    unsigned message;
    unsigned messageFlags;
};

Outcome AfterAnswer(Answer answer, bool saved);

} // namespace maindlg
