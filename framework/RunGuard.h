#pragma once
#include <windows.h>
#include <cstdlib>

namespace fw {

// Records that the run has failed and ends every modal loop: called where an exception
// would otherwise unwind through the system.
void FailRun();
// True from a failure until RunApplication has told the application: no handler runs and no
// dialog opens.
bool RunFailed();
// Forgets a failure once the application has been told of it, so that a new run starts clean.
void ClearRunFailure();

// Thrown out of a handler that waited for a call the user has left meanwhile (see
// OffThreadCall.h): the handler ends there, and the run goes on as the user chose.
struct CallLeft {};

// Runs code that the system calls (a dialog procedure, hook or callback, the start-up), unless
// the run has failed: nothing may unwind through the system, so an exception fails the run
// instead, all but a call the user left. True when the code ran to its end.
template <class Handler> bool RunGuarded(Handler&& handler) noexcept {
    if (RunFailed())
        return false;
    try {
        handler();
        return true;
    } catch (const CallLeft&) {
        return false;
    } catch (...) {
        FailRun();
        return false;
    }
}

// Runs one of the system's modal loops (a dialog, the file chooser, the folder browser), unless
// the run has failed. True when it ran and the run has not failed meanwhile.
template <class Loop> bool RunModalLoop(Loop&& loop) {
    if (RunFailed())
        return false;
    loop();
    if (!RunFailed())
        return true;
    // The system's loop ended on the quit message with a result of its own; whether or not it
    // posted the message again, the loop around this one must end too.
    PostQuitMessage(EXIT_FAILURE);
    return false;
}

} // namespace fw
