#pragma once
#include <windows.h>
#include <string>
#include "framework/Handle.h"

namespace testing_support {

// What a test saw of one message box.
struct SeenBox {
    bool found = false;
    std::string title;
    std::string text;
    HWND owner = nullptr;
    bool hasOk = false, hasCancel = false, hasYes = false, hasNo = false;
    HICON icon = nullptr;
};

// The button a driver presses; kClose sends the window's close command instead.
constexpr int kClose = -1;

// Waits on a second thread for a message box of this process, records it and answers it.
class MessageBoxDriver {
public:
    explicit MessageBoxDriver(int answer, DWORD timeoutMs = 10000);
    ~MessageBoxDriver();
    MessageBoxDriver(const MessageBoxDriver&) = delete;
    MessageBoxDriver& operator=(const MessageBoxDriver&) = delete;

    // Waits for the driver thread and returns what it saw.
    SeenBox Wait();

private:
    static DWORD WINAPI ThreadMain(void* self);
    int m_nAnswer;
    DWORD m_dwTimeoutMs;
    SeenBox m_seen;
    fw::OwnedKernelObject m_thread;
};

// A visible message box (dialog class with the message text static) of the process, or nullptr.
HWND FindMessageBox(DWORD processId = GetCurrentProcessId());
// A visible message box of the thread, or nullptr; cheap enough to be looked for every
// millisecond while the thread works.
HWND FindMessageBoxOfThread(DWORD threadId);
// True once the box shows one of its buttons, so that what it shows can be read.
bool IsSetUp(HWND box);
// Reads title, text, owner, buttons and icon of a message box.
SeenBox ReadMessageBox(HWND box);
// True when the box's icon shows on the screen as the system icon (IDI_HAND, IDI_QUESTION...)
// that this process draws over the same background. For a box of another process, whose icon
// handle means nothing here; polled for up to the given time, as painting may lag.
bool ShowsSystemIcon(HWND box, LPCSTR icon, DWORD timeoutMs = 10000);
// Presses button id of the box (only when the box has it), or closes it for kClose.
void AnswerMessageBox(HWND box, int answer);

// Text of a message box's text static: the id the system gives it.
constexpr int kMessageTextId = 0xFFFF;

} // namespace testing_support
