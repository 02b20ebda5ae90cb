#include "support/PickerDriver.h"
#include "support/DialogDriver.h"
#include <commdlg.h>
#include <dlgs.h>

namespace testing_support {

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

} // namespace testing_support
