/*
 * Feeds mouse and keyboard events to the system through SendInput instead of sending messages to a
 * window.
 */
#include "support/UserInput.h"

namespace testing_support {

void ClickOn(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
    const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT input[3] = {};
    for (INPUT& i : input) {
        i.type = INPUT_MOUSE;
        // Absolute coordinates run from 0 to 65535: on a screen 1920 wide, a middle at 960 gives
        // 960 * 65535 / 1919 = 32784.
        i.mi.dx = ((r.left + r.right) / 2) * 65535 / width;
        i.mi.dy = ((r.top + r.bottom) / 2) * 65535 / height;
    }
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, input, sizeof(INPUT));
}

void PressKey(WORD key, bool withAlt) {
    INPUT input[4] = {};
    for (INPUT& i : input)
        i.type = INPUT_KEYBOARD;
    input[0].ki.wVk = VK_MENU;
    input[1].ki.wVk = key;
    input[2] = input[1];
    input[2].ki.dwFlags = KEYEVENTF_KEYUP;
    input[3] = input[0];
    input[3].ki.dwFlags = KEYEVENTF_KEYUP;
    // Alt encloses the key's press and release; without it only the middle two events are sent.
    if (withAlt)
        SendInput(4, input, sizeof(INPUT));
    else
        SendInput(2, input + 1, sizeof(INPUT));
}

} // namespace testing_support
