#pragma once
#include <windows.h>
#include <functional>

namespace testing_support {

// The most messages a pump takes, each dispatched or waited for, before it gives up.
constexpr int kPumpRounds = 10000;
// How long the queue may stay empty before a pump takes it that nothing is left to come: longer
// than any timer that a test waits past.
constexpr DWORD kPumpQuietMs = 10000;

// Runs this thread's messages as a modal loop does until the state holds: dispatches what is
// queued and, when nothing is, waits for the next message (a timer's comes once it is due).
// False when the state still does not hold after kPumpRounds messages, or once no message came
// for quietMs. Wine copies what the thread's windows painted to the screen each time the pump
// finds the queue empty.
bool PumpUntil(const std::function<bool()>& state, DWORD quietMs = kPumpQuietMs);

// Runs what this thread has queued until nothing is left; a timer not yet due is not waited for.
inline void PumpQueued() {
    PumpUntil([] { return false; }, 0);
}

} // namespace testing_support
