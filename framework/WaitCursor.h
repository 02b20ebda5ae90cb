#pragma once
#include <windows.h>

namespace fw {

// The hourglass for the lifetime of the object; the cursor shown before comes back at its end,
// on every way out of the scope.
class CWaitCursor {
public:
    CWaitCursor() : m_hPrevious(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_hPrevious); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_hPrevious;
};

} // namespace fw
