#pragma once
#include <windows.h>
#include <functional>

namespace testing_support {

// The first top-level dialog (class #32770) of the process for which match holds; hidden ones
// too unless visibleOnly. Null when there is none.
HWND FindDialogOf(DWORD processId, const std::function<bool(HWND)>& match, bool visibleOnly = true);

} // namespace testing_support
