// The arrow keys in the real LanAssist.exe, pressed as a user presses them: keys sent to the
// wizard in front, the focus read back from its thread. Up and Down stay inside each radio
// group of the role page and inside the row of the wizard's buttons.
#include "res/resource.h"
#include "support/DemoInstallation.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/RegistrySandbox.h"
#include "support/SeededRun.h"
#include "support/UserInput.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

// The window that has the keyboard focus in the wizard's thread.
HWND FocusOf(HWND wizard) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(wizard, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

// The control's id and text, for a failure message.
std::string Named(HWND control) {
    if (control == nullptr)
        return "no window";
    char text[128] = {};
    GetWindowTextA(control, text, sizeof text);
    return "control " + std::to_string(GetDlgCtrlID(control)) + " \"" + text + "\"";
}

class ArrowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_run.Start()) << m_run.Fault();
        m_pDriver = std::make_unique<WizardDriver>(m_run.Program());
        ASSERT_TRUE(Wizard().Show());
        ASSERT_TRUE(Wizard().Shows(Page::Welcome));
        SetForegroundWindow(Wizard().Window());
        ASSERT_TRUE(
            WaitFor([&] { return GetForegroundWindow() == Wizard().Window(); }, kStepTimeoutMs))
            << "the wizard did not come to the front";
    }
    void TearDown() override {
        if (m_pDriver && !m_run.Program().HasEnded())
            Wizard().Cancel();
    }
    WizardDriver& Wizard() { return *m_pDriver; }

    // Presses the key until the focus has left the window it was in; the window it went to.
    HWND AfterKey(WORD key) {
        const HWND before = FocusOf(Wizard().Window());
        PressKey(key);
        WaitFor([&] { return FocusOf(Wizard().Window()) != before; }, kStepTimeoutMs);
        return FocusOf(Wizard().Window());
    }
    // Tabs until the control has the focus; false when it never does.
    bool TabTo(HWND control) {
        for (int i = 0; i < 20 && FocusOf(Wizard().Window()) != control; ++i)
            AfterKey(VK_TAB);
        return FocusOf(Wizard().Window()) == control;
    }

    SeededRun m_run{Server1()};
    std::unique_ptr<WizardDriver> m_pDriver;
};

TEST_F(ArrowKeys, StayInsideEachRadioGroupOfTheRolePage) {
    ASSERT_TRUE(Wizard().Click(IDOK));
    ASSERT_TRUE(Wizard().Shows(Page::Role));
    const HWND client = Wizard().Control(IDC_ROLE_CLIENT);
    const HWND server = Wizard().Control(IDC_ROLE_SERVER);
    const HWND one = Wizard().Control(IDC_CHANNELS_ONE);
    const HWND both = Wizard().Control(IDC_CHANNELS_BOTH);
    ASSERT_TRUE(client && server && one && both);
    // A server on one channel: the focus goes to the checked button of each group.
    ASSERT_TRUE(TabTo(one)) << "at " << Named(FocusOf(Wizard().Window()));
    struct Case {
        const char* what;
        WORD key;
        HWND from, to;
    } cases[] = {
        // Up on the first button of a group wraps to its last, not into the text area.
        {"up on one channel", VK_UP, one, both},
        // Down on the last wraps to its first, not to the wizard's Next.
        {"down on both channels", VK_DOWN, both, one},
        {"down on one channel", VK_DOWN, one, both},
        {"up on both channels", VK_UP, both, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(FocusOf(Wizard().Window()), c.from) << Named(FocusOf(Wizard().Window()));
        const HWND to = AfterKey(c.key);
        EXPECT_EQ(to, c.to) << Named(to);
        if (to != c.to)
            return;
    }
    // The role group: from Server, Up and Down stay between Client and Server.
    ASSERT_TRUE(TabTo(server)) << "at " << Named(FocusOf(Wizard().Window()));
    HWND to = AfterKey(VK_DOWN);
    EXPECT_EQ(to, client) << Named(to);
    to = AfterKey(VK_UP);
    EXPECT_EQ(to, server) << Named(to);
}

TEST_F(ArrowKeys, StayInsideTheRowOfTheWizardsButtons) {
    ASSERT_TRUE(Wizard().Click(IDOK));
    ASSERT_TRUE(Wizard().Shows(Page::Role));
    const HWND back = Wizard().Control(IDC_WIZARD_BACK);
    const HWND next = Wizard().Control(IDOK);
    ASSERT_TRUE(back && next);
    ASSERT_TRUE(TabTo(back)) << "at " << Named(FocusOf(Wizard().Window()));
    // Back is the last of the row: Down wraps to its first, not to the line under the pages.
    HWND to = AfterKey(VK_DOWN);
    EXPECT_EQ(to, next) << Named(to);
    to = AfterKey(VK_UP);
    EXPECT_EQ(to, back) << Named(to);
    // Moving the focus with the arrows presses nothing: the role page is still shown.
    EXPECT_TRUE(Wizard().Shows(Page::Role));
}

} // namespace
