#pragma once
#include <windows.h>
#include <ole2.h>

namespace fw {

// COM on this thread for as long as the object lives: the folder browser's new dialog style
// and the picture decoder need it on Windows while the wizard runs.
class COleScope {
public:
    COleScope() : m_bInitialized(SUCCEEDED(OleInitialize(nullptr))) {}
    ~COleScope() {
        if (m_bInitialized)
            OleUninitialize();
    }
    COleScope(const COleScope&) = delete;
    COleScope& operator=(const COleScope&) = delete;

private:
    bool m_bInitialized;
};

} // namespace fw
