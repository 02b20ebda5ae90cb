/*
 * Walks the top-level windows of the desktop or of one thread with one shared callback, which
 * stops at the first matching dialog and leaves its handle in the search record.
 */
#include "support/FindDialogOf.h"

namespace testing_support {

namespace {

struct DialogSearch {
    DWORD processId; // 0: the windows searched are one thread's
    bool visibleOnly;
    const std::function<bool(HWND)>* match;
    HWND found;
};

BOOL CALLBACK FindDialogProc(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<DialogSearch*>(lp);
    DWORD pid = 0;
    // In a thread search processId is 0 and pid stays 0, so the comparison below lets every window
    // through.
    if (search->processId != 0)
        GetWindowThreadProcessId(hwnd, &pid);
    // A longer class name is cut to 15 characters, which still cannot equal "#32770".
    char cls[16] = {};
    GetClassNameA(hwnd, cls, sizeof(cls));
    if (pid == search->processId && lstrcmpA(cls, "#32770") == 0 &&
        (!search->visibleOnly || IsWindowVisible(hwnd)) && (*search->match)(hwnd)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindDialogOf(DWORD processId, const std::function<bool(HWND)>& match, bool visibleOnly) {
    DialogSearch search{processId, visibleOnly, &match, nullptr};
    EnumWindows(FindDialogProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindDialogOfThread(DWORD threadId, const std::function<bool(HWND)>& match) {
    DialogSearch search{0, true, &match, nullptr};
    EnumThreadWindows(threadId, FindDialogProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace testing_support
