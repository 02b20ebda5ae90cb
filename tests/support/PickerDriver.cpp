#include "support/PickerDriver.h"
#include "support/MessageBoxDriver.h"

namespace testing_support {

namespace {

struct DialogSearch {
    int controlId;
    bool visibleOnly;
    HWND found;
};

BOOL CALLBACK FindDialogProc(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<DialogSearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char cls[16] = {};
    GetClassNameA(hwnd, cls, sizeof(cls));
    if (pid == GetCurrentProcessId() && lstrcmpA(cls, "#32770") == 0 &&
        (!search->visibleOnly || IsWindowVisible(hwnd)) &&
        (search->controlId == 0 || GetDlgItem(hwnd, search->controlId) != nullptr)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

std::string TextOf(HWND hwnd) {
    char buffer[1024] = {};
    SendMessageA(hwnd, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

std::string ItemText(HWND dlg, int id) {
    return TextOf(GetDlgItem(dlg, id));
}

HWND FindDialog(int controlId, bool visibleOnly) {
    DialogSearch search{controlId, visibleOnly, nullptr};
    EnumWindows(FindDialogProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void Press(HWND dlg, int id) {
    PostMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0);
}

DialogDriver::DialogDriver(int controlId, std::function<void(HWND)> act)
    : m_thread([this, controlId, act] {
          HWND dlg = nullptr;
          if (WaitFor([&] { return (dlg = FindDialog(controlId, true)) != nullptr; })) {
              m_found = true;
              act(dlg);
          } else if ((dlg = FindDialog(controlId, false)) != nullptr) {
              PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
          }
      }) {}

} // namespace testing_support
