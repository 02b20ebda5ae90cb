#pragma once
#include <windows.h>
#include <string>

namespace testing_support {

// The text of a window as the window itself answers WM_GETTEXT, of any length, asked of the
// window's own thread (GetWindowTextA does not reach another process's controls, and combo
// boxes and rich edits answer their own text); "<no answer>" when the thread does not answer.
std::string TextOf(HWND window, DWORD timeoutMs = 10000);

} // namespace testing_support
