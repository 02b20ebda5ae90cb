#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "framework/OffThreadCall.h"
#include "framework/Wnd.h"

namespace wizard {

// What the wizard shows while a call it made waits for the system: Cancel and the window's
// close still work, nothing else takes input, the hourglass shows over everything but Cancel,
// and after a moment the line beside the buttons says what is waited for.
class CWizardWait final : public fw::WaitHost {
public:
    explicit CWizardWait(const fw::CWnd& wizard);

    // The line's text, with %1 for what is waited for.
    void SetText(const std::string& format) { m_strFormat = format; }
    // A new run of the wizard: nobody has left it yet.
    void Start() { m_bLeft = false; }
    // The user has ended the wizard: a call still waiting is left.
    void Leave() { m_bLeft = true; }
    // WM_SETCURSOR over the window or a child of it while a call waits: true when answered.
    bool SetsCursor(HWND over, int hitTest, LRESULT& result) const;

    void BeginWait() override;
    void ShowWaitingFor(const std::string& subject) override;
    void EndWait() override;
    bool TakesDuringWait(const MSG& msg) const override;
    HWND Window() const override { return m_wizard.m_hWnd; }
    bool Left() const override;

private:
    HWND Cancel() const;

    const fw::CWnd& m_wizard;
    std::string m_strFormat;
    bool m_bLeft = false;
    bool m_bWaiting = false;
    // Where the focus was before the wait, and what the wait disabled.
    HWND m_hFocus = nullptr;
    std::vector<HWND> m_disabled;
};

} // namespace wizard
