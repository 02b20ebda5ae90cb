#pragma once
#include <string>
#include "paths/CheckServices.h"
#include "paths/Trim.h"

namespace testing_support {

// A page of the path checks whose stored text and field are apart, to see that a check shows
// what it stores: the field starts as "typed " and the entry.
class RecordingEntryPage : public paths::EntryPage {
public:
    explicit RecordingEntryPage(const std::string& entry = std::string())
        : stored(entry), field("typed " + entry) {}

    void Set(const std::string& text) override { stored = paths::Trim(text); }
    void Show() override { field = stored; }

    std::string stored, field;
};

} // namespace testing_support
