#pragma once
#include <windows.h>
#include <functional>

namespace testing_support {

// The first top-level dialog (class #32770) of the process for which match holds; hidden ones
// too unless visibleOnly. Null when there is none.
HWND FindDialogOf(DWORD processId, const std::function<bool(HWND)>& match, bool visibleOnly = true);
// The first visible one of the thread for which match holds, or nullptr: a look at that thread's
// few windows, not at the whole desktop's.
HWND FindDialogOfThread(DWORD threadId, const std::function<bool(HWND)>& match);

} // namespace testing_support
