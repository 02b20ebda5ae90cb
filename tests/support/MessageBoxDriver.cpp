#include "support/MessageBoxDriver.h"
#include "support/FindDialogOf.h"
#include "support/Platform.h"
#include "support/Screenshot.h"
#include "support/Surface.h"
#include "support/WindowText.h"

namespace testing_support {

namespace {

bool HasButton(HWND box, int id) {
    HWND button = GetDlgItem(box, id);
    return button != nullptr && IsWindowVisible(button);
}

// The icon static: the only static of the box that holds an icon; nullptr when none does.
HWND IconStatic(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (SendMessageA(child, STM_GETICON, 0, 0) != 0)
            return child;
    return nullptr;
}

bool HasMessageText(HWND dialog) {
    return GetDlgItem(dialog, kMessageTextId) != nullptr;
}

} // namespace

HWND FindMessageBox(DWORD processId) {
    return FindDialogOf(processId, HasMessageText);
}

HWND FindMessageBoxOfThread(DWORD threadId) {
    return FindDialogOfThread(threadId, HasMessageText);
}

bool IsSetUp(HWND box) {
    for (int id : {IDOK, IDCANCEL, IDYES, IDNO})
        if (HasButton(box, id))
            return true;
    return false;
}

SeenBox ReadMessageBox(HWND box) {
    SeenBox seen;
    seen.found = true;
    seen.title = TextOf(box);
    seen.text = TextOf(GetDlgItem(box, kMessageTextId));
    seen.owner = GetWindow(box, GW_OWNER);
    seen.hasOk = HasButton(box, IDOK);
    seen.hasCancel = HasButton(box, IDCANCEL);
    seen.hasYes = HasButton(box, IDYES);
    seen.hasNo = HasButton(box, IDNO);
    if (HWND icon = IconStatic(box))
        seen.icon = reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0));
    return seen;
}

bool ShowsSystemIcon(HWND box, LPCSTR icon, DWORD timeoutMs) {
    HWND shown = IconStatic(box);
    HICON expected = LoadIconA(nullptr, icon);
    RECT client = {};
    if (shown == nullptr || expected == nullptr || !GetClientRect(shown, &client))
        return false;
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0)
        return false;
    POINT origin = {0, 0};
    ClientToScreen(shown, &origin);
    const RECT area = {origin.x, origin.y, origin.x + width, origin.y + height};
    return WaitFor(
        [&] {
            const ScreenPixels screen(area);
            if (screen.Width() != width || screen.Height() != height)
                return false;
            // The corner lies outside every system icon's shape: it is the background.
            Surface drawn(width, height, screen.At(0, 0));
            DrawIconEx(drawn.Dc(), 0, 0, expected, width, height, 0, nullptr, DI_NORMAL);
            // GDI may hold drawing calls back in a batch, and AtUnflushed must not read before
            // DrawIconEx has taken effect.
            GdiFlush();
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (screen.At(x, y) != drawn.AtUnflushed(x, y))
                        return false;
            return true;
        },
        timeoutMs);
}

void AnswerMessageBox(HWND box, int answer) {
    if (answer == kClose) {
        PostMessageA(box, WM_CLOSE, 0, 0);
        return;
    }
    HWND button = GetDlgItem(box, answer);
    if (button != nullptr)
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
}

MessageBoxDriver::MessageBoxDriver(int answer, DWORD timeoutMs)
    : m_nAnswer(answer), m_dwTimeoutMs(timeoutMs) {
    m_thread.Reset(CreateThread(nullptr, 0, &MessageBoxDriver::ThreadMain, this, 0, nullptr));
}

MessageBoxDriver::~MessageBoxDriver() {
    // The thread works on this object through a plain pointer, so it has to end before the members
    // go.
    Wait();
}

SeenBox MessageBoxDriver::Wait() {
    // The handle is dropped after the first wait, so later calls, the destructor's too, return at
    // once.
    if (m_thread) {
        WaitForSingleObject(m_thread.Get(), INFINITE);
        m_thread.Reset();
    }
    return m_seen;
}

DWORD WINAPI MessageBoxDriver::ThreadMain(void* param) {
    auto* self = static_cast<MessageBoxDriver*>(param);
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = FindMessageBox()) != nullptr; }, self->m_dwTimeoutMs))
        return 0;
    WaitFor([&] { return IsSetUp(box); }, self->m_dwTimeoutMs);
    self->m_seen = ReadMessageBox(box);
    AnswerMessageBox(box, self->m_nAnswer);
    return 0;
}

} // namespace testing_support
