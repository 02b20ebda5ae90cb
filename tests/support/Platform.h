#pragma once
#include <windows.h>
#include <set>
#include <string>

namespace testing_support {

// Polls every pollMs until the predicate holds or the time is up. A benchmark, which times
// what it waits for, polls every millisecond.
template <typename F> bool WaitFor(F predicate, DWORD timeoutMs = 10000, DWORD pollMs = 20) {
    DWORD start = GetTickCount();
    while (!predicate()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(pollMs);
    }
    return true;
}

// True when the program runs under Wine (some answers of the platform differ there).
bool IsWine();

// The names in the folder, "." and ".." among them; none when it cannot be read.
std::set<std::string> NamesIn(const std::string& folder);

// The ctest entries of code page 932 start a program under a Japanese locale from LOCPATH;
// Wine takes the code page from the locale's name alone, but needs the locale itself to map
// such names to unix file names.
struct CodePage932Run {
    bool meant;        // this is such a run
    std::string fault; // what keeps it from being one; empty when it is
};
CodePage932Run CodePage932State();

} // namespace testing_support
