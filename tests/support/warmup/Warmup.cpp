// Parses one path through the shell once, so that a new Wine prefix honours the folder
// browser's preselection from the first browse on.
#include <windows.h>
#include <shlobj.h>

int main() {
    CoInitialize(nullptr);
    IShellFolder* desktop = nullptr;
    if (SUCCEEDED(SHGetDesktopFolder(&desktop))) {
        wchar_t path[] = L"C:\\windows";
        PIDLIST_RELATIVE pidl = nullptr;
        if (SUCCEEDED(desktop->ParseDisplayName(nullptr, nullptr, path, nullptr, &pidl, nullptr)))
            CoTaskMemFree(pidl);
        desktop->Release();
    }
    CoUninitialize();
    return 0;
}
