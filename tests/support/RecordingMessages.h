#pragma once
#include <utility>
#include <vector>
#include "base/Messages.h"

namespace testing_support {

// Messages recorded instead of shown, each as its string id and flags in the order asked; a
// question with Yes and No gets the button the test scripts, every other message OK.
class RecordingMessages : public base::Messages {
public:
    explicit RecordingMessages(int answer = base::kIdNo) : answer(answer) {}

    int ShowMessage(unsigned stringId, unsigned flags) override {
        shown.emplace_back(stringId, flags);
        return flags == base::kMbYesNoQuestion ? answer : base::kIdOk;
    }

    int answer;
    std::vector<std::pair<unsigned, unsigned>> shown;
};

} // namespace testing_support
