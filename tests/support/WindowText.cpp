/*
 * Asks a window for its text with two messages, first the length and then the characters, each
 * with its own timeout.
 */
#include "support/WindowText.h"

namespace testing_support {

std::string TextOf(HWND window, DWORD timeoutMs) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, timeoutMs, &length))
        return "<no answer>";
    // WM_GETTEXT counts the zero byte in the buffer size: "abc" needs 4.
    std::string text(length + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]),
                        SMTO_NORMAL, timeoutMs, &copied);
    text.resize(copied);
    return text;
}

} // namespace testing_support
