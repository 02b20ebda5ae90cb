#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include "framework/Handle.h"
#include "framework/RunGuard.h"

namespace fw {

// What the window the user works in does while its thread waits for a call made off the
// thread: a share that does not answer must never take the window from the user.
class WaitHost {
public:
    virtual ~WaitHost() = default;
    // The call is taking a moment: from now on the window takes no input but leaving.
    virtual void BeginWait() = 0;
    // About a second has gone by: the window says what it waits for.
    virtual void ShowWaitingFor(const std::string& subject) = 0;
    // The call has answered, or the wait was left: the window is as before the wait.
    virtual void EndWait() = 0;
    // Whether an input message may reach its window while the call waits.
    virtual bool TakesDuringWait(const MSG& msg) const = 0;
    // The dialog whose keyboard handling runs while the call waits.
    virtual HWND Window() const = 0;
    // True once the user has chosen to leave: the wait ends at once, whatever the call
    // answers later.
    virtual bool Left() const = 0;
};

// One call handed to a worker: made there, and its end told to the thread that waits. A call
// that answers at once is waited for without the system's kernel objects, which under Wine
// each cost a round trip to its server.
class OffThreadWork {
public:
    OffThreadWork() = default;
    virtual ~OffThreadWork() = default;
    OffThreadWork(const OffThreadWork&) = delete;
    OffThreadWork& operator=(const OffThreadWork&) = delete;

    // On the worker: makes the call and tells its end.
    void Execute() noexcept;
    // True once the call has ended, waiting up to the time for it.
    bool WaitDone(DWORD timeoutMs);
    // An event set once the call has ended, for a wait on it beside this thread's messages;
    // nullptr when the system has none to give.
    HANDLE DoneEvent();
    // On the waiting thread, once done: a call that failed fails here. It asks the system and
    // copies texts, so only memory can fail it, and that is what is thrown.
    void RethrowFailure() const;

private:
    virtual void Run() = 0;

    SRWLOCK m_lock = SRWLOCK_INIT;
    CONDITION_VARIABLE m_ended = CONDITION_VARIABLE_INIT;
    bool m_bDone = false;
    OwnedKernelObject m_event;
    bool m_bFailed = false;
};

// One thread that makes the work handed to it, made once and kept: under Wine a thread costs a
// millisecond and a megabyte to make. A piece still running when the worker goes (the user left
// while it waited) ends on its own, and its thread with it.
class CWorker {
public:
    CWorker();
    ~CWorker();
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;

    // Makes the thread now, where that costs the user nothing; false when there is none.
    bool Start();
    // Hands the work to the thread, made first if need be; false when no thread takes it, or
    // when another piece still waits to be made.
    bool Post(const std::shared_ptr<OffThreadWork>& work);

private:
    struct Queue;
    static DWORD WINAPI Main(void* queue);

    std::shared_ptr<Queue> m_pQueue;
    OwnedKernelObject m_thread;
};

// Makes the work on the worker and returns once it is done, answering this thread's messages
// meanwhile through the host; throws CallLeft when the user leaves first. Without a host, or
// when the worker takes nothing, the work is made here.
void WaitOffThread(CWorker& worker, const std::shared_ptr<OffThreadWork>& work, WaitHost* host,
                   const std::string& subject);

} // namespace fw
