#pragma once
#include <functional>
#include "framework/WinApp.h"

namespace testing_support {

// An application object whose start-up is the test's and that counts the fatal hook.
class TestApp : public fw::CWinApp {
public:
    explicit TestApp(std::function<void()> start);
    BOOL InitInstance() override;
    // Counts the call and notes whether the quit message was already posted when it came.
    void OnFatalError() override;

    std::function<void()> m_start;
    int m_nFatalCalls = 0;
    bool m_bQuitInHook = false;
};

} // namespace testing_support
