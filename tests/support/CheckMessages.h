#pragma once
// The messages of the journal and address book checks as a test expects them shown: the two
// questions ask Yes or No, every other message refuses with the error icon.
#include <utility>
#include <vector>
#include "base/Messages.h"
#include "res/resource.h"

namespace testing_support {

inline bool IsCheckQuestion(unsigned id) {
    return id == IDS_JOURNAL_IS_FILE || id == IDS_BOOK_IS_DIRECTORY;
}

// The string ids with the flags each is shown with, as RecordingMessages records them.
inline std::vector<std::pair<unsigned, unsigned>> WithCheckFlags(const std::vector<unsigned>& ids) {
    std::vector<std::pair<unsigned, unsigned>> out;
    for (unsigned id : ids)
        out.emplace_back(id, IsCheckQuestion(id) ? base::kMbYesNoQuestion : base::kMbIconError);
    return out;
}

} // namespace testing_support
