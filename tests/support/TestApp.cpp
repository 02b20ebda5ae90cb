/*
 * Runs a test's callback as the application's start-up and records fatal calls.
 */
#include "support/TestApp.h"
#include <utility>

namespace testing_support {

TestApp::TestApp(std::function<void()> start) : m_start(std::move(start)) {}

BOOL TestApp::InitInstance() {
    m_start();
    return FALSE;
}

void TestApp::OnFatalError() {
    ++m_nFatalCalls;
    MSG quit;
    // PM_NOREMOVE leaves the quit message in the queue.
    m_bQuitInHook = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

} // namespace testing_support
