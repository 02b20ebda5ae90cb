// The single-instance guard: a second start finds the running wizard by its window class,
// restores it and brings its popup up after it.
#include "app/LanAssistApp.h"
#include "res/resource.h"
#include "TestResources.h"
#include "support/DialogTemplate.h"
#include <gtest/gtest.h>

namespace {

using testing_support::CreateFromTemplate;

// One application object serves the whole suite because a window class is registered once per
// process. The outcome of InitApplication is kept in s_registered, so a failure shows in a test
// and not in the set-up.
class Guard : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_app = new app::CLanAssistApp;
        s_registered = s_app->InitApplication() != FALSE;
    }
    static void TearDownTestSuite() {
        delete s_app;
        s_app = nullptr;
    }
    // True when a comes before b in the z-order of top-level windows.
    static bool IsAbove(HWND a, HWND b) {
        // GW_HWNDNEXT gives the window below. The walk starts under a, so a window does not count
        // as above itself.
        for (HWND h = GetWindow(a, GW_HWNDNEXT); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
            if (h == b)
                return true;
        return false;
    }
    static app::CLanAssistApp* s_app;
    static bool s_registered;
};
app::CLanAssistApp* Guard::s_app = nullptr;
bool Guard::s_registered = false;

TEST_F(Guard, RegistersADialogClassUnderTheInstanceName) {
    ASSERT_TRUE(s_registered);
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), INSTANCE_CLASS_NAME, &wc));
    EXPECT_EQ(reinterpret_cast<void*>(wc.lpfnWndProc), reinterpret_cast<void*>(DefDlgProcA));
    // The dialog manager keeps its own data in these extra bytes, so a class used for dialogs must
    // reserve them.
    EXPECT_EQ(wc.cbWndExtra, DLGWINDOWEXTRA);
    EXPECT_EQ(wc.style & (CS_HREDRAW | CS_VREDRAW), 0u);
    EXPECT_NE(wc.hIcon, nullptr);
}

TEST_F(Guard, WithoutARunningWizardTheStartProceeds) {
    EXPECT_TRUE(s_app->IsFirstInstance());
}

TEST_F(Guard, FindsAMinimisedWizardAndRestoresIt) {
    HWND wizard = CreateFromTemplate(IDD_TEST_INSTANCE, nullptr);
    ASSERT_NE(wizard, nullptr);
    char cls[64] = {};
    GetClassNameA(wizard, cls, sizeof(cls));
    EXPECT_STREQ(cls, INSTANCE_CLASS_NAME);
    ShowWindow(wizard, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(wizard));

    // The call does more than answer: returning FALSE, it has also restored the window, as the
    // next line checks.
    EXPECT_FALSE(s_app->IsFirstInstance());
    EXPECT_FALSE(IsIconic(wizard));
    DestroyWindow(wizard);
}

TEST_F(Guard, BringsTheLastActivePopupUpAfterTheWizard) {
    HWND wizard = CreateFromTemplate(IDD_TEST_INSTANCE, nullptr);
    HWND popup = CreateFromTemplate(IDD_TEST_POPUP, wizard);
    ASSERT_NE(popup, nullptr);
    // GetLastActivePopup returns the owner itself until one of its popups has been active.
    SetActiveWindow(popup);
    ASSERT_EQ(GetLastActivePopup(wizard), popup);
    // Something else on top, as when the user has switched to another program.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    // With this window raised first, the order checked below can hold only if the guard lifted the
    // wizard.
    BringWindowToTop(other);

    EXPECT_FALSE(s_app->IsFirstInstance());
    EXPECT_TRUE(IsAbove(popup, wizard));
    EXPECT_TRUE(IsAbove(wizard, other));
    DestroyWindow(other);
    // The popup goes before its owner, since destroying an owner also destroys the windows it
    // owns.
    DestroyWindow(popup);
    DestroyWindow(wizard);
}

} // namespace
