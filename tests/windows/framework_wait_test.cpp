// A call made off the user-interface thread and waited for there: its answer and its failure
// come back; one that answers at once changes nothing; one that waits runs the thread's
// messages but the input its host does not take, says after a second what it waits for, and
// is left at once when the user leaves or the run ends, while the call itself ends on its own.
#include "framework/OffThreadCall.h"
#include "framework/RunGuard.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr char kSubject[] = "N:\\Langsam\\Journal";

// The call's answer, made on the worker and waited for as the program's calls are.
template <class Result>
Result CallOffThread(fw::CWorker& worker, std::function<Result()> call, fw::WaitHost* host,
                     const std::string& subject) {
    class Call final : public fw::OffThreadWork {
    public:
        explicit Call(std::function<Result()> call) : m_call(std::move(call)) {}
        Result m_result{};

    private:
        void Run() override { m_result = m_call(); }
        std::function<Result()> m_call;
    };
    const auto work = std::make_shared<Call>(std::move(call));
    fw::WaitOffThread(worker, work, host, subject);
    return work->m_result;
}
// Posted to a test window: what it does then is the test's.
constexpr UINT kAct = WM_APP + 1;

// The host as the test sees it: what it was told, and what it takes.
class RecordingHost final : public fw::WaitHost {
public:
    void BeginWait() override { m_events.push_back("begin"); }
    void ShowWaitingFor(const std::string& subject) override {
        m_events.push_back("say " + subject);
        if (m_onSay)
            m_onSay();
    }
    void EndWait() override { m_events.push_back("end"); }
    bool TakesDuringWait(const MSG& msg) const override { return msg.hwnd == m_hTaken; }
    HWND Window() const override { return m_hTaken; }
    bool Left() const override { return m_bLeft; }

    std::vector<std::string> m_events;
    std::function<void()> m_onSay;
    HWND m_hTaken = nullptr;
    bool m_bLeft = false;
};

// A hidden window that counts the keys it gets and runs the test's act on kAct.
class TestWindow {
public:
    TestWindow() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "FrameworkWaitTest";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~TestWindow() { DestroyWindow(m_hWnd); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND m_hWnd = nullptr;
    int m_nKeys = 0;
    std::function<void()> m_act;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (self != nullptr && msg == WM_KEYDOWN)
            ++self->m_nKeys;
        if (self != nullptr && msg == kAct && self->m_act)
            self->m_act();
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
};

// A call that answers once the gate opens, and says so through its own event.
struct GatedCall {
    fw::OwnedKernelObject gate{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    fw::OwnedKernelObject ended{CreateEventA(nullptr, TRUE, FALSE, nullptr)};

    std::function<int()> Call() const {
        const HANDLE g = gate.Get();
        const HANDLE e = ended.Get();
        return [g, e] {
            WaitForSingleObject(g, INFINITE);
            SetEvent(e);
            return 7;
        };
    }
    void Open() const { SetEvent(gate.Get()); }
};

TEST(OffThreadCall, AnAnswerAtOnceComesBackAndTheHostIsNeverTold) {
    fw::CWorker worker;
    RecordingHost host;
    GatedCall call;
    call.Open();
    EXPECT_EQ(CallOffThread<int>(worker, call.Call(), &host, kSubject), 7);
    EXPECT_TRUE(host.m_events.empty());
}

TEST(OffThreadCall, WithoutAHostTheCallIsMadeOnTheCallingThread) {
    fw::CWorker worker;
    const DWORD caller = GetCurrentThreadId();
    EXPECT_EQ(CallOffThread<DWORD>(
                  worker, [] { return GetCurrentThreadId(); }, nullptr, kSubject),
              caller);
    RecordingHost host;
    const DWORD first = CallOffThread<DWORD>(
        worker, [] { return GetCurrentThreadId(); }, &host, kSubject);
    EXPECT_NE(first, caller);
    EXPECT_EQ(CallOffThread<DWORD>(
                  worker, [] { return GetCurrentThreadId(); }, &host, kSubject),
              first)
        << "every call is made by the one worker";
}

TEST(OffThreadCall, AWorkerStillInACallIsNotWaitedForWhenItGoes) {
    class Gated final : public fw::OffThreadWork {
    public:
        explicit Gated(std::function<int()> call) : m_call(std::move(call)) {}

    private:
        void Run() override { m_call(); }
        std::function<int()> m_call;
    };
    GatedCall call;
    auto work = std::make_shared<Gated>(call.Call());
    {
        fw::CWorker worker;
        ASSERT_TRUE(worker.Post(work));
    }
    EXPECT_FALSE(work->WaitDone(0));
    call.Open();
    EXPECT_TRUE(work->WaitDone(10000));
}

TEST(OffThreadCall, ACallThatFailsFailsTheCaller) {
    fw::CWorker worker;
    RecordingHost host;
    EXPECT_THROW(CallOffThread<int>(
                     worker, []() -> int { throw std::bad_alloc(); }, &host, kSubject),
                 std::bad_alloc);
}

TEST(OffThreadCall, AWaitRunsTheMessagesButTheInputTheHostDoesNotTake) {
    fw::CWorker worker;
    TestWindow taken;
    TestWindow other;
    RecordingHost host;
    host.m_hTaken = taken.m_hWnd;
    GatedCall call;
    // Queued before the call; the answer comes once all of it has been run.
    PostMessageA(other.m_hWnd, WM_KEYDOWN, 'A', 0);
    PostMessageA(taken.m_hWnd, WM_KEYDOWN, 'A', 0);
    taken.m_act = [&] { call.Open(); };
    PostMessageA(taken.m_hWnd, kAct, 0, 0);

    EXPECT_EQ(CallOffThread<int>(worker, call.Call(), &host, kSubject), 7);
    EXPECT_EQ(taken.m_nKeys, 1) << "the host's window takes its input";
    EXPECT_EQ(other.m_nKeys, 0) << "input for other windows is dropped while the call waits";
    EXPECT_EQ(host.m_events, (std::vector<std::string>{"begin", "end"}));
}

TEST(OffThreadCall, AfterASecondTheHostSaysWhatIsWaitedFor) {
    fw::CWorker worker;
    RecordingHost host;
    GatedCall call;
    host.m_onSay = [&] { call.Open(); };
    EXPECT_EQ(CallOffThread<int>(worker, call.Call(), &host, kSubject), 7);
    EXPECT_EQ(host.m_events,
              (std::vector<std::string>{"begin", std::string("say ") + kSubject, "end"}));
}

TEST(OffThreadCall, LeavingEndsTheWaitAtOnceAndTheCallEndsOnItsOwn) {
    fw::CWorker worker;
    TestWindow window;
    RecordingHost host;
    host.m_hTaken = window.m_hWnd;
    GatedCall call;
    window.m_act = [&] { host.m_bLeft = true; };
    PostMessageA(window.m_hWnd, kAct, 0, 0);

    EXPECT_THROW(CallOffThread<int>(worker, call.Call(), &host, kSubject), fw::CallLeft);
    EXPECT_EQ(host.m_events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(WaitForSingleObject(call.ended.Get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the call is still waiting";
    // Its answer has nobody left to take it.
    call.Open();
    EXPECT_EQ(WaitForSingleObject(call.ended.Get(), 10000), static_cast<DWORD>(WAIT_OBJECT_0));
}

TEST(OffThreadCall, TheQuitMessageEndsTheWaitAndStaysForTheLoopsAround) {
    fw::CWorker worker;
    RecordingHost host;
    GatedCall call;
    PostQuitMessage(3);
    EXPECT_THROW(CallOffThread<int>(worker, call.Call(), &host, kSubject), fw::CallLeft);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    call.Open();
}

TEST(OffThreadCall, TheGuardTakesALeftCallAsAQuietEnd) {
    EXPECT_FALSE(fw::RunGuarded([] { throw fw::CallLeft(); }));
    EXPECT_FALSE(fw::RunFailed());
}

} // namespace
