/*
 * Drives dialogs of the test's own process, such as the file chooser, while the modal call blocks
 * the thread that opened them. DialogDriver looks for the dialog on a second thread and passes it
 * to the test's callback, which can use ReadChooser and Press on it; Join then tells whether the
 * dialog was found.
 */
#include "support/PickerDriver.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include <commdlg.h>
#include <dlgs.h>

namespace testing_support {

std::string ItemText(HWND dlg, int id) {
    return TextOf(GetDlgItem(dlg, id));
}

std::string ChooserFolder(HWND dlg) {
    char folder[MAX_PATH] = {};
    SendMessageA(dlg, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
    return folder;
}

SeenChooser ReadChooser(HWND dlg) {
    SeenChooser seen;
    seen.caption = TextOf(dlg);
    seen.ok = ItemText(dlg, IDOK);
    seen.cancel = ItemText(dlg, IDCANCEL);
    seen.lookIn = ItemText(dlg, stc4);
    seen.name = ItemText(dlg, stc3);
    seen.type = ItemText(dlg, stc2);
    seen.fileName = ItemText(dlg, cmb13);
    seen.folder = ChooserFolder(dlg);
    HWND types = GetDlgItem(dlg, cmb1);
    seen.typeCount = SendMessageA(types, CB_GETCOUNT, 0, 0);
    char choice[256] = {};
    const LRESULT chosen = SendMessageA(types, CB_GETCURSEL, 0, 0);
    // CB_ERR is negative and means no choice. The reported length leaves out the zero byte, so 255
    // characters still fit the buffer and 256 do not.
    if (chosen >= 0 &&
        SendMessageA(types, CB_GETLBTEXTLEN, chosen, 0) < static_cast<LRESULT>(sizeof(choice)))
        SendMessageA(types, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(choice));
    seen.typeChoice = choice;
    seen.owner = GetWindow(dlg, GW_OWNER);
    return seen;
}

HWND FindDialog(int controlId, bool visibleOnly) {
    return FindDialogOf(
        GetCurrentProcessId(),
        [controlId](HWND dialog) {
            return controlId == 0 || GetDlgItem(dialog, controlId) != nullptr;
        },
        visibleOnly);
}

void Press(HWND dlg, int id) {
    // Posted, so that a modal loop the click opens does not hold up the caller.
    PostMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0);
}

DialogDriver::DialogDriver(int controlId, std::function<void(HWND)> act)
    : m_thread([this, controlId, act] {
          HWND dlg = nullptr;
          if (WaitFor([&] { return (dlg = FindDialog(controlId, true)) != nullptr; })) {
              m_found = true;
              act(dlg);
          } else if ((dlg = FindDialog(controlId, false)) != nullptr) {
              // Join still answers false: a dialog found only while hidden counts as not shown.
              PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
          }
      }) {}

} // namespace testing_support
