#include "framework/OffThreadCall.h"
#include <new>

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

// What the worker's thread and its owner share; the thread keeps it for as long as it runs.
struct CWorker::Queue {
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
    // The piece to make next; the thread may still be making one that its caller has left.
    std::shared_ptr<OffThreadWork> waiting;
    bool busy = false;
    bool ending = false;
};

CWorker::CWorker() : m_pQueue(std::make_shared<Queue>()) {}

CWorker::~CWorker() {
    if (!m_thread)
        return;
    AcquireSRWLockExclusive(&m_pQueue->lock);
    m_pQueue->ending = true;
    const bool busy = m_pQueue->busy || m_pQueue->waiting;
    ReleaseSRWLockExclusive(&m_pQueue->lock);
    WakeAllConditionVariable(&m_pQueue->changed);
    // An idle thread ends at once; one still in a call is not waited for.
    if (!busy)
        WaitForSingleObject(m_thread.Get(), INFINITE);
}

bool CWorker::Start() {
    if (m_thread)
        return true;
    auto queue = std::make_unique<std::shared_ptr<Queue>>(m_pQueue);
    m_thread.Reset(CreateThread(nullptr, 0, Main, queue.get(), 0, nullptr));
    if (!m_thread)
        return false;
    queue.release();
    return true;
}

bool CWorker::Post(const std::shared_ptr<OffThreadWork>& work) {
    if (!Start())
        return false;
    AcquireSRWLockExclusive(&m_pQueue->lock);
    const bool taken = !m_pQueue->waiting;
    if (taken)
        m_pQueue->waiting = work;
    ReleaseSRWLockExclusive(&m_pQueue->lock);
    WakeConditionVariable(&m_pQueue->changed);
    return taken;
}

DWORD WINAPI CWorker::Main(void* context) {
    const std::unique_ptr<std::shared_ptr<Queue>> owned(
        static_cast<std::shared_ptr<Queue>*>(context));
    Queue& queue = **owned;
    AcquireSRWLockExclusive(&queue.lock);
    for (;;) {
        while (!queue.waiting && !queue.ending)
            SleepConditionVariableSRW(&queue.changed, &queue.lock, INFINITE, 0);
        if (!queue.waiting)
            break;
        std::shared_ptr<OffThreadWork> work = std::move(queue.waiting);
        queue.busy = true;
        ReleaseSRWLockExclusive(&queue.lock);
        work->Execute();
        work.reset();
        AcquireSRWLockExclusive(&queue.lock);
        queue.busy = false;
    }
    ReleaseSRWLockExclusive(&queue.lock);
    return 0;
}

void OffThreadWork::Execute() noexcept {
    try {
        Run();
    } catch (...) {
        m_bFailed = true;
    }
    AcquireSRWLockExclusive(&m_lock);
    m_bDone = true;
    if (m_event)
        SetEvent(m_event.Get());
    ReleaseSRWLockExclusive(&m_lock);
    WakeAllConditionVariable(&m_ended);
}

bool OffThreadWork::WaitDone(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    AcquireSRWLockExclusive(&m_lock);
    while (!m_bDone) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs)
            break;
        SleepConditionVariableSRW(&m_ended, &m_lock, timeoutMs - elapsed, 0);
    }
    const bool done = m_bDone;
    ReleaseSRWLockExclusive(&m_lock);
    return done;
}

HANDLE OffThreadWork::DoneEvent() {
    AcquireSRWLockExclusive(&m_lock);
    if (!m_event)
        m_event.Reset(CreateEventA(nullptr, TRUE, m_bDone, nullptr));
    const HANDLE event = m_event.Get();
    ReleaseSRWLockExclusive(&m_lock);
    return event;
}

void OffThreadWork::RethrowFailure() const {
    if (m_bFailed)
        throw std::bad_alloc();
}

void WaitOffThread(CWorker& worker, const std::shared_ptr<OffThreadWork>& work, WaitHost* host,
                   const std::string& subject) {
    if (host == nullptr || !worker.Post(work)) {
        work->Execute();
        work->RethrowFailure();
        return;
    }
    const DWORD start = GetTickCount();
    if (!work->WaitDone(kQuietMs)) {
        const HANDLE done = work->DoneEvent();
        // Without an event to wait on beside the messages, the call is waited for as before.
        if (done == nullptr) {
            work->WaitDone(INFINITE);
            work->RethrowFailure();
            return;
        }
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
