// Templates 101 (wizard) and 100 (About box) as the system builds them: window styles, the
// instance class, the controls in tab order with their kinds, texts and rectangles.
#include "app/LanAssistApp.h"
#include "framework/Wnd.h"
#include "res/resource.h"
#include "support/DialogUnits.h"
#include <gtest/gtest.h>

namespace {

// The application object for the whole program, with the instance class that template 101
// names registered.
CLanAssistApp g_app;
const BOOL g_registered = g_app.InitApplication();

INT_PTR CALLBACK PlainProc(HWND, UINT msg, WPARAM, LPARAM) {
    return msg == WM_INITDIALOG;
}

// One control of a template: what the system must have made of it.
struct Control {
    int id;
    const char* cls;
    DWORD styleMask;
    DWORD style;
    const char* text; // nullptr: an icon's name, not a text
    int x, y, cx, cy;
    bool sized; // false where the system sizes the control itself
};

const DWORD kButton = BS_TYPEMASK;
const DWORD kStatic = SS_TYPEMASK | SS_NOPREFIX | SS_CENTERIMAGE;

const Control kWizardControls[] = {
    {IDOK, "Button", kButton, BS_DEFPUSHBUTTON, "OK", 207, 229, 50, 14, true},
    {IDCANCEL, "Button", kButton, BS_PUSHBUTTON, "Abbrechen", 265, 229, 50, 14, true},
    {IDC_WIZARD_BACK, "Button", kButton, BS_PUSHBUTTON,
     "&Zur\xFC"
     "ck",
     155, 229, 50, 14, true},
    // the system gives an etched line an edge of its own around the template's size
    {-1, "Static", kStatic, SS_ETCHEDHORZ, "", 0, 224, 375, 1, false},
    {IDC_WIZARD_FRAME, "Static", kStatic, SS_ETCHEDFRAME, "", 0, 0, 374, 224, true},
};

const Control kAboutControls[] = {
    {-1, "Static", SS_TYPEMASK, SS_ICON, nullptr, 11, 11, 20, 20, false},
    {-1, "Static", kStatic, SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, "KAPLO! Lan Vezodeviz", 41, 10,
     119, 8, true},
    // The template's notice is the one the string table gives the program.
    {IDC_ABOUT_NOTICE, "Static", kStatic, SS_LEFT, "Copyright \xA9 2026 GEP", 14, 46, 119, 8, true},
    {IDOK, "Button", kButton, BS_DEFPUSHBUTTON, "OK", 164, 7, 50, 14, true},
    {IDC_ABOUT_VERSION, "Static", kStatic, SS_LEFT | SS_CENTERIMAGE, "Version / Revision", 41, 19,
     119, 8, true},
};

class Templates : public ::testing::Test {
protected:
    void TearDown() override {
        if (m_dialog != nullptr)
            DestroyWindow(m_dialog);
    }
    HWND Create(UINT id) {
        m_dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), nullptr,
                                      PlainProc, 0);
        return m_dialog;
    }
    // The rectangle the dialog manager gives a control: position and size are each rounded.
    RECT Dlu(int x, int y, int cx, int cy) const {
        return testing_support::DialogUnitsRect(m_dialog, x, y, cx, cy);
    }
    template <size_t N> void ExpectControls(const Control (&expected)[N]) {
        HWND child = GetWindow(m_dialog, GW_CHILD);
        for (const Control& c : expected) {
            ASSERT_NE(child, nullptr) << "missing control " << c.id;
            EXPECT_EQ(GetDlgCtrlID(child), c.id);
            char cls[32] = {};
            GetClassNameA(child, cls, sizeof(cls));
            EXPECT_EQ(lstrcmpiA(cls, c.cls), 0) << c.id << ": " << cls;
            const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
            EXPECT_EQ(style & c.styleMask, c.style) << c.id;
            EXPECT_TRUE(style & WS_VISIBLE) << c.id;
            if (c.text != nullptr) {
                EXPECT_EQ(fw::GetWindowTextOf(child), c.text) << c.id;
            }
            RECT r;
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&r), 2);
            const RECT want = Dlu(c.x, c.y, c.cx, c.cy);
            EXPECT_EQ(r.left, want.left) << c.id;
            EXPECT_EQ(r.top, want.top) << c.id;
            if (c.sized) {
                EXPECT_EQ(r.right, want.right) << c.id;
                EXPECT_EQ(r.bottom, want.bottom) << c.id;
            }
            child = GetWindow(child, GW_HWNDNEXT);
        }
        EXPECT_EQ(child, nullptr) << "more controls than the template should have";
    }
    void ExpectClientSize(int cx, int cy) {
        RECT client;
        GetClientRect(m_dialog, &client);
        const RECT want = Dlu(0, 0, cx, cy);
        EXPECT_EQ(client.right, want.right);
        EXPECT_EQ(client.bottom, want.bottom);
    }
    void ExpectCentredOnTheScreen() {
        RECT window, work;
        GetWindowRect(m_dialog, &window);
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 1);
        EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 1);
    }
    DWORD Style() const { return static_cast<DWORD>(GetWindowLongPtrA(m_dialog, GWL_STYLE)); }
    DWORD ExStyle() const { return static_cast<DWORD>(GetWindowLongPtrA(m_dialog, GWL_EXSTYLE)); }

    HWND m_dialog = nullptr;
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
    GetClassNameA(m_dialog, cls, sizeof(cls));
    EXPECT_STREQ(cls, "GEP_KAPLO_LAN_Vezodeviz");
    EXPECT_EQ(FindWindowA(INSTANCE_CLASS_NAME, nullptr), m_dialog);
    EXPECT_EQ(fw::GetWindowTextOf(m_dialog), "KAPLO Lan Vezodeviz");
    ExpectClientSize(373, 251);
    ExpectCentredOnTheScreen();
    LOGFONTA font = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(m_dialog, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    EXPECT_STREQ(font.lfFaceName, "MS Shell Dlg");
}

TEST_F(Templates, WizardHasItsButtonsSeparatorAndPageAreaInOrder) {
    ASSERT_NE(Create(IDD_WIZARD), nullptr);
    ExpectControls(kWizardControls);
}

TEST_F(Templates, AboutBoxIsACentredPopupShownOnlyWhenRun) {
    ASSERT_NE(Create(IDD_ABOUTBOX), nullptr);
    const DWORD wanted = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    EXPECT_EQ(Style() & wanted, wanted);
    EXPECT_FALSE(Style() & (WS_VISIBLE | WS_CHILD));
    EXPECT_EQ(fw::GetWindowTextOf(m_dialog), "Info \xFC"
                                             "ber KAPLO Lan Vezodeviz");
    ExpectClientSize(221, 63);
    ExpectCentredOnTheScreen();
}

TEST_F(Templates, AboutBoxHasIconNameNoticeOkAndVersionInOrder) {
    ASSERT_NE(Create(IDD_ABOUTBOX), nullptr);
    ExpectControls(kAboutControls);
    HWND icon = GetWindow(m_dialog, GW_CHILD);
    EXPECT_NE(reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)), nullptr);
}

} // namespace
