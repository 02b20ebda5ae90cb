#pragma once
#include <windows.h>

namespace testing_support {

// Polls every 20 ms until the predicate holds or the time is up.
template <typename F> bool WaitFor(F predicate, DWORD timeoutMs = 10000) {
    DWORD start = GetTickCount();
    while (!predicate()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(20);
    }
    return true;
}

// True when the program runs under Wine (some answers of the platform differ there).
bool IsWine();

} // namespace testing_support
