/*
 * Finds a dialog of the running process and lets a second thread operate it while the test's own
 * thread sits in the modal call.
 */
#include "support/DialogDriver.h"
#include "support/FindDialogOf.h"
#include "support/Platform.h"
#include "support/WindowText.h"

namespace testing_support {

std::string ItemText(HWND dlg, int id) {
    return TextOf(GetDlgItem(dlg, id));
}

HWND FindDialog(int controlId, bool visibleOnly) {
    return FindDialogOf(
        GetCurrentProcessId(),
        [controlId](HWND dialog) {
            return controlId == 0 || GetDlgItem(dialog, controlId) != nullptr;
        },
        visibleOnly);
}

// Posted rather than sent, so the caller does not wait while the click is handled.
void Press(HWND dlg, int id) {
    PostMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0);
}

// m_bFound is declared before m_thread and so is set up before the thread can write it.
DialogDriver::DialogDriver(int controlId, std::function<void(HWND)> act)
    : m_thread([this, controlId, act] {
          HWND dlg = nullptr;
          if (WaitFor([&] { return (dlg = FindDialog(controlId, true)) != nullptr; })) {
              m_bFound = true;
              act(dlg);
          } else if ((dlg = FindDialog(controlId, false)) != nullptr) {
              PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
          }
      }) {}

} // namespace testing_support
