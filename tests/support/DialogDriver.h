#pragma once
#include <windows.h>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

// The text of the dialog's control.
std::string ItemText(HWND dlg, int id);

// A dialog of this process that has the control (any dialog for 0), or nullptr.
HWND FindDialog(int controlId, bool visibleOnly);

// Presses a button of the dialog as a click does.
void Press(HWND dlg, int id);

// On a second thread: waits until a dialog with the control shows, then hands it to the
// test's act, which looks and presses. A dialog that never shows is cancelled, so that the
// modal call returns and the test fails instead of hanging.
class DialogDriver {
public:
    DialogDriver(int controlId, std::function<void(HWND)> act);
    ~DialogDriver() { Join(); }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Waits for the thread; true when it found the dialog.
    bool Join() {
        if (m_thread.joinable())
            m_thread.join();
        return m_bFound;
    }

private:
    std::atomic<bool> m_bFound{false};
    std::thread m_thread;
};

} // namespace testing_support
