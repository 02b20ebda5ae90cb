// Templates 101 (wizard) and 100 (About box) as the system builds them: window styles, the
// instance class, the controls in tab order with their kinds, texts and rectangles.
#include "app/LanAssistApp.h"
#include "framework/Wnd.h"
#include "res/resource.h"
#include "support/DialogTemplate.h"
#include <gtest/gtest.h>

namespace {

// The application object for the whole program, with the instance class that template 101
// names registered.
app::CLanAssistApp g_app;
const BOOL g_registered = g_app.InitApplication();

using testing_support::ExpectClientSize;
using testing_support::ExpectControls;
using testing_support::TemplateControl;

// The bits a row fixes: that the control shows, and its kind.
const DWORD kButton = WS_VISIBLE | BS_TYPEMASK;
const DWORD kStatic = WS_VISIBLE | SS_TYPEMASK | SS_NOPREFIX | SS_CENTERIMAGE;

const TemplateControl kWizardControls[] = {
    {IDOK, "Button", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, false, 207, 229, 50, 14, kButton},
    {IDCANCEL, "Button", "Abbrechen", WS_VISIBLE | BS_PUSHBUTTON, false, 265, 229, 50, 14, kButton},
    {IDC_WIZARD_BACK, "Button",
     "&Zur\xFC"
     "ck",
     WS_VISIBLE | BS_PUSHBUTTON, false, 155, 229, 50, 14, kButton},
    // the system gives an etched line an edge of its own around the template's size
    {-1, "Static", "", WS_VISIBLE | SS_ETCHEDHORZ, false, 0, 224, 375, 1, kStatic, false},
    {IDC_WIZARD_FRAME, "Static", "", WS_VISIBLE | SS_ETCHEDFRAME, false, 0, 0, 374, 224, kStatic},
    // the line that says what a call on the network drive waits for: hidden until then, a path
    // shortened in its middle, an ampersand in it shown as it is
    {IDC_WIZARD_STATUS, "Static", "", SS_LEFT | SS_PATHELLIPSIS | SS_NOPREFIX, false, 7, 232, 143,
     8, kStatic | SS_ELLIPSISMASK},
};

const TemplateControl kAboutControls[] = {
    {-1, "Static", nullptr, WS_VISIBLE | SS_ICON, false, 11, 11, 20, 20, WS_VISIBLE | SS_TYPEMASK,
     false},
    {-1, "Static", "KAPLO! Lan Vezodeviz", WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE,
     false, 41, 10, 119, 8, kStatic},
    // The template's notice is the one the string table gives the program.
    {IDC_ABOUT_NOTICE, "Static", "Copyright \xA9 2026 GEP", WS_VISIBLE | SS_LEFT, false, 14, 46,
     119, 8, kStatic},
    {IDOK, "Button", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, false, 164, 7, 50, 14, kButton},
    {IDC_ABOUT_VERSION, "Static", "Version / Revision", WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE,
     false, 41, 19, 119, 8, kStatic},
};

class Templates : public ::testing::Test {
protected:
    void TearDown() override {
        if (m_hDialog != nullptr)
            DestroyWindow(m_hDialog);
    }
    HWND Create(UINT id) {
        m_hDialog = testing_support::CreateFromTemplate(id);
        return m_hDialog;
    }
    void ExpectCentredOnTheScreen() {
        RECT window, work;
        GetWindowRect(m_hDialog, &window);
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 1);
        EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 1);
    }
    DWORD Style() const { return static_cast<DWORD>(GetWindowLongPtrA(m_hDialog, GWL_STYLE)); }
    DWORD ExStyle() const { return static_cast<DWORD>(GetWindowLongPtrA(m_hDialog, GWL_EXSTYLE)); }

    HWND m_hDialog = nullptr;
};

TEST_F(Templates, WizardIsAVisibleCentredPopupOfTheInstanceClass) {
    ASSERT_TRUE(g_registered);
    ASSERT_NE(Create(IDD_WIZARD), nullptr);
    const DWORD wanted = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    EXPECT_EQ(Style() & wanted, wanted);
    EXPECT_FALSE(Style() & (WS_CHILD | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(ExStyle() & WS_EX_APPWINDOW);
    // A second start of the program finds the running wizard by this class.
    char cls[64] = {};
    GetClassNameA(m_hDialog, cls, sizeof(cls));
    EXPECT_STREQ(cls, "GEP_KAPLO_LAN_Vezodeviz");
    EXPECT_EQ(FindWindowA(INSTANCE_CLASS_NAME, nullptr), m_hDialog);
    EXPECT_EQ(fw::GetWindowTextOf(m_hDialog), "KAPLO Lan Vezodeviz");
    ExpectClientSize(m_hDialog, 373, 251);
    ExpectCentredOnTheScreen();
    EXPECT_EQ(testing_support::FontFace(m_hDialog), "MS Shell Dlg");
}

TEST_F(Templates, WizardHasItsButtonsSeparatorAndPageAreaInOrder) {
    ASSERT_NE(Create(IDD_WIZARD), nullptr);
    ExpectControls(m_hDialog, kWizardControls);
}

TEST_F(Templates, AboutBoxIsACentredPopupShownOnlyWhenRun) {
    ASSERT_NE(Create(IDD_ABOUTBOX), nullptr);
    const DWORD wanted = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    EXPECT_EQ(Style() & wanted, wanted);
    EXPECT_FALSE(Style() & (WS_VISIBLE | WS_CHILD));
    EXPECT_EQ(fw::GetWindowTextOf(m_hDialog), "Info \xFC"
                                              "ber KAPLO Lan Vezodeviz");
    ExpectClientSize(m_hDialog, 221, 63);
    ExpectCentredOnTheScreen();
}

TEST_F(Templates, AboutBoxHasIconNameNoticeOkAndVersionInOrder) {
    ASSERT_NE(Create(IDD_ABOUTBOX), nullptr);
    ExpectControls(m_hDialog, kAboutControls);
    HWND icon = GetWindow(m_hDialog, GW_CHILD);
    EXPECT_NE(reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)), nullptr);
}

} // namespace
