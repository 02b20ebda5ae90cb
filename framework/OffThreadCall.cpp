#include "framework/OffThreadCall.h"

namespace fw {

namespace {

// A call that answers within this time is waited for as a call made on this thread is: the
// window looks and behaves as before, and answers nothing meanwhile, so that whoever waits for
// the thread to have handled a message finds it done with it.
constexpr DWORD kQuietMs = 100;
// After this time the window says what it waits for.
constexpr DWORD kSayAfterMs = 1000;

bool IsInput(UINT msg) {
    return (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) ||
           (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) ||
           (msg >= WM_NCMOUSEMOVE && msg <= WM_NCXBUTTONDBLCLK);
}

VOID CALLBACK RunWork(PTP_CALLBACK_INSTANCE, PVOID context) {
    const std::unique_ptr<std::shared_ptr<OffThreadWork>> work(
        static_cast<std::shared_ptr<OffThreadWork>*>(context));
    (*work)->Execute();
}

// Hands the work to a thread of the pool, which keeps it alive until it is done.
bool Submit(const std::shared_ptr<OffThreadWork>& work) {
    auto owned = std::make_unique<std::shared_ptr<OffThreadWork>>(work);
    if (!TrySubmitThreadpoolCallback(RunWork, owned.get(), nullptr))
        return false;
    owned.release();
    return true;
}

// Runs every message that is queued, but input the host does not take now; throws CallLeft
// once the user has left or the run has ended.
void RunQueued(const WaitHost& host) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The loops around this one end on it too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            throw CallLeft();
        }
        if (IsInput(msg.message) && !host.TakesDuringWait(msg))
            continue;
        if (!IsDialogMessageA(host.Window(), &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (host.Left() || RunFailed())
            throw CallLeft();
    }
}

// The host's wait for as long as the object lives, on every way out.
class HostWaiting {
public:
    explicit HostWaiting(WaitHost& host) : m_host(host) { m_host.BeginWait(); }
    ~HostWaiting() { m_host.EndWait(); }
    HostWaiting(const HostWaiting&) = delete;
    HostWaiting& operator=(const HostWaiting&) = delete;

private:
    WaitHost& m_host;
};

} // namespace

OffThreadWork::OffThreadWork() : m_done(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

void OffThreadWork::Execute() noexcept {
    try {
        Run();
    } catch (...) {
        m_failure = std::current_exception();
    }
    SetEvent(m_done.Get());
}

void OffThreadWork::RethrowFailure() const {
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void WaitOffThread(const std::shared_ptr<OffThreadWork>& work, WaitHost* host,
                   const std::string& subject) {
    const HANDLE done = work->Done();
    if (host == nullptr || done == nullptr || !Submit(work)) {
        work->Execute();
        work->RethrowFailure();
        return;
    }
    const DWORD start = GetTickCount();
    if (WaitForSingleObject(done, kQuietMs) != WAIT_OBJECT_0) {
        const HostWaiting waiting(*host);
        bool said = false;
        for (;;) {
            RunQueued(*host);
            DWORD timeout = INFINITE;
            if (!said) {
                const DWORD elapsed = GetTickCount() - start;
                timeout = elapsed < kSayAfterMs ? kSayAfterMs - elapsed : 0;
            }
            const DWORD woken = MsgWaitForMultipleObjects(1, &done, FALSE, timeout, QS_ALLINPUT);
            if (woken == WAIT_OBJECT_0)
                break;
            if (woken == WAIT_TIMEOUT) {
                host->ShowWaitingFor(subject);
                said = true;
            }
        }
    }
    work->RethrowFailure();
}

} // namespace fw
