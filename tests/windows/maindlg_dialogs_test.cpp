// The main wizard window and its About box: German title and captions, the program icon and
// the About entry of the system menu over its pages; commands 16 to 31 open the box.
// The box's title, version line and notice; its picture, resource 140, loaded in place,
// recoloured, drawn unstretched and stretched, in the box's lower right corner, also after
// the system colours change. A wizard run cut short by a page tells the user once.
#include "framework/Resource.h"
#include "app/LanAssistApp.h"
#include "framework/Handle.h"
#include "framework/StringTable.h"
#include "framework/WinApp.h"
#include "maindlg/win/AboutDlg.h"
#include "dib/win/GepDib.h"
#include "maindlg/win/LanAssistDlg.h"
#include "maindlg/win/LanAssistPages.h"
#include "TestResources.h"
#include "res/Version.h"
#include "res/resource.h"
#include "support/FakeWizardApp.h"
#include "support/MessageBoxDriver.h"
#include "support/RecordingMessages.h"
#include "support/Screenshot.h"
#include "support/SystemColours.h"
#include "support/Surface.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <set>

namespace {

// The application object for the whole program, with the instance class that template 101
// names registered.
app::CLanAssistApp g_app;
const BOOL g_registered = g_app.InitApplication();

// The project's version with the three blanks the About box gives it, the format's blank, and
// the revision.
const char kVersionLine[] = "Version " LANASSIST_VERSION_TEXT "    Revision 3.22";
constexpr int kPictureWidth = 74;
constexpr int kPictureHeight = 37;

using testing_support::Surface;

// Resource 140 as stored: the file bytes the picture must refer to and never change.
const std::uint8_t* StoredPicture() {
    return static_cast<const std::uint8_t*>(fw::FindResourceData(IDB_ABOUT_DIB, "DIB").bytes);
}

COLORREF EntryColor(const std::uint8_t* entry) {
    return RGB(entry[2], entry[1], entry[0]);
}

// The system colour that takes the place of a stored colour, -1 for the colours that stay.
int ElementFor(COLORREF stored) {
    switch (stored) {
    case RGB(0, 0, 0):
        return COLOR_BTNTEXT;
    case RGB(255, 255, 255):
        return COLOR_BTNHIGHLIGHT;
    case RGB(128, 128, 128):
        return COLOR_BTNSHADOW;
    case RGB(192, 192, 192):
        return COLOR_BTNFACE;
    default:
        return -1;
    }
}

COLORREF Mapped(COLORREF stored) {
    const int element = ElementFor(stored);
    return element < 0 ? stored : GetSysColor(element);
}

// The About picture as the box must show it in the current system colours.
std::unique_ptr<Surface> Reference() {
    dib::CGepDib dib;
    EXPECT_TRUE(dib.LoadFromResource(IDB_ABOUT_DIB));
    dib.MapSysColors();
    auto surface = std::make_unique<Surface>(kPictureWidth, kPictureHeight, RGB(1, 2, 3));
    dib.Draw(surface->Dc(), 0, 0);
    return surface;
}

TEST(AboutPicture, LoadsResource140InPlaceAndRecoloursOnlyItsCopyOfTheTable) {
    const std::uint8_t* stored = StoredPicture();
    ASSERT_NE(stored, nullptr);
    dib::CGepDib dib;
    ASSERT_TRUE(dib.LoadFromResource(IDB_ABOUT_DIB));
    EXPECT_EQ(dib.GetWidth(), kPictureWidth);
    EXPECT_EQ(dib.GetHeight(), kPictureHeight);
    EXPECT_EQ(dib.NumColors(), 16u);
    const std::uint32_t offset = stored[10] | (stored[11] << 8) | (stored[12] << 16);
    EXPECT_EQ(dib.GetBits(), stored + offset);

    dib.MapSysColors();
    const std::uint8_t* storedTable = stored + 14 + 40;
    const std::uint8_t* table = dib.GetInfo() + 40;
    int greys = 0;
    for (int i = 0; i < 16; ++i) {
        const COLORREF was = EntryColor(storedTable + 4 * i);
        greys += ElementFor(was) >= 0;
        EXPECT_EQ(EntryColor(table + 4 * i), Mapped(was)) << "entry " << i;
        EXPECT_EQ(table[4 * i + 3], storedTable[4 * i + 3]) << "reserved byte of " << i;
    }
    EXPECT_EQ(greys, 4) << "the standard colours hold black, white and the two greys once each";

    // The palette follows the recoloured table.
    ASSERT_NE(dib.GetPalette(), nullptr);
    HPALETTE palette = dib.GetPalette()->Get();
    ASSERT_NE(palette, nullptr);
    PALETTEENTRY entries[256] = {};
    ASSERT_EQ(GetPaletteEntries(palette, 0, 256, entries), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue),
                  EntryColor(table + 4 * i))
            << "palette entry " << i;

    // Loading again gives back the stored colours: the resource itself was not touched.
    ASSERT_TRUE(dib.LoadFromResource(IDB_ABOUT_DIB));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(EntryColor(dib.GetInfo() + 40 + 4 * i), EntryColor(storedTable + 4 * i)) << i;
}

TEST(AboutPicture, AMissingResourceKeepsThePreviousPicture) {
    dib::CGepDib dib;
    ASSERT_TRUE(dib.LoadFromResource(IDB_ABOUT_DIB));
    const std::uint8_t* bits = dib.GetBits();
    EXPECT_FALSE(dib.LoadFromResource(4711));
    EXPECT_EQ(dib.GetWidth(), kPictureWidth);
    EXPECT_EQ(dib.GetBits(), bits);
    dib::CGepDib fresh;
    EXPECT_FALSE(fresh.LoadFromResource(4711));
    EXPECT_EQ(fresh.GetWidth(), 16);
    EXPECT_EQ(fresh.GetHeight(), 16);
}

TEST(AboutPicture, DrawsItsPixelsUnstretchedAtThePointAndNothingElse) {
    dib::CGepDib dib;
    ASSERT_TRUE(dib.LoadFromResource(IDB_ABOUT_DIB));
    dib.MapSysColors();
    std::set<COLORREF> table;
    for (std::uint32_t i = 0; i < dib.NumColors(); ++i)
        table.insert(EntryColor(dib.GetInfo() + 40 + 4 * i));
    const COLORREF sentinel = RGB(1, 2, 3);
    ASSERT_EQ(table.count(sentinel), 0u);

    Surface surface(100, 60, sentinel);
    HGDIOBJ palette = GetCurrentObject(surface.Dc(), OBJ_PAL);
    dib.Draw(surface.Dc(), 10, 5);
    EXPECT_EQ(GetCurrentObject(surface.Dc(), OBJ_PAL), palette) << "palette not selected back";
    std::set<COLORREF> used;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside =
                x >= 10 && x < 10 + kPictureWidth && y >= 5 && y < 5 + kPictureHeight;
            const COLORREF c = surface.At(x, y);
            if (inside) {
                ASSERT_EQ(table.count(c), 1u) << x << "," << y << " has " << std::hex << c;
                used.insert(c);
            } else {
                ASSERT_EQ(c, sentinel) << x << "," << y;
            }
        }
    EXPECT_GE(used.size(), 3u) << "the run-length data was not decoded";
}

TEST(AboutPicture, DrawInRectStretchesThePictureOverTheRectangle) {
    dib::CGepDib dib;
    ASSERT_TRUE(dib.LoadFromResource(IDB_ABOUT_DIB));
    Surface once(kPictureWidth, kPictureHeight, RGB(1, 2, 3));
    dib.Draw(once.Dc(), 0, 0);
    Surface twice(2 * kPictureWidth, 2 * kPictureHeight, RGB(1, 2, 3));
    dib.DrawInRect(twice.Dc(), {0, 0, 2 * kPictureWidth, 2 * kPictureHeight});
    for (int y = 0; y < 2 * kPictureHeight; ++y)
        for (int x = 0; x < 2 * kPictureWidth; ++x)
            ASSERT_EQ(twice.At(x, y), once.At(x / 2, y / 2)) << x << "," << y;
}

// Watches for the About box from a timer of this thread while a modal run goes on, lets
// the test look at it once and then presses its OK button.
class AboutWatcher {
public:
    explicit AboutWatcher(std::function<void(HWND)> look = nullptr) : m_look(std::move(look)) {
        s_current = this;
        m_nTimer = SetTimer(nullptr, 0, 30, &AboutWatcher::Tick);
    }
    ~AboutWatcher() {
        KillTimer(nullptr, m_nTimer);
        s_current = nullptr;
    }
    AboutWatcher(const AboutWatcher&) = delete;
    AboutWatcher& operator=(const AboutWatcher&) = delete;

    int Seen() const { return m_nSeen; }

private:
    static BOOL CALLBACK FindProc(HWND hwnd, LPARAM lp) {
        char cls[16] = {};
        GetClassNameA(hwnd, cls, sizeof(cls));
        if (IsWindowVisible(hwnd) && lstrcmpA(cls, "#32770") == 0 &&
            GetDlgItem(hwnd, IDC_ABOUT_VERSION) != nullptr) {
            *reinterpret_cast<HWND*>(lp) = hwnd;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        AboutWatcher* self = s_current;
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindProc, reinterpret_cast<LPARAM>(&box));
        if (self == nullptr || box == nullptr || self->m_hClosing == box)
            return;
        self->m_hClosing = box;
        ++self->m_nSeen;
        if (self->m_look)
            self->m_look(box);
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    }

    static AboutWatcher* s_current;
    std::function<void(HWND)> m_look;
    UINT_PTR m_nTimer = 0;
    HWND m_hClosing = nullptr;
    int m_nSeen = 0;
};
AboutWatcher* AboutWatcher::s_current = nullptr;

// Compares the picture area of the painted box with the reference picture.
void ExpectPictureInTheCorner(HWND box) {
    UpdateWindow(box);
    RECT client;
    GetClientRect(box, &client);
    const int left = client.right - 85;
    const int top = client.bottom - 45;
    const std::unique_ptr<Surface> reference = Reference();
    HDC dc = GetDC(box);
    int wrong = 0;
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            if (GetPixel(dc, left + x, top + y) != reference->At(x, y) && wrong++ == 0)
                ADD_FAILURE() << "first difference at " << x << "," << y;
    ReleaseDC(box, dc);
    EXPECT_EQ(wrong, 0) << "pixels of the picture not at (W - 85, H - 45)";
}

TEST(AboutBox, ShowsTitleVersionLineAndNotice) {
    std::string title, version, notice, name;
    AboutWatcher watcher([&](HWND box) {
        title = fw::GetWindowTextOf(box);
        version = fw::GetWindowTextOf(GetDlgItem(box, IDC_ABOUT_VERSION));
        notice = fw::GetWindowTextOf(GetDlgItem(box, IDC_ABOUT_NOTICE));
        name = fw::GetWindowTextOf(GetNextWindow(GetWindow(box, GW_CHILD), GW_HWNDNEXT));
    });
    maindlg::CAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    ASSERT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(title, "Info \xFC"
                     "ber KAPLO LAN Vezodeviz...");
    EXPECT_EQ(version, kVersionLine);
    EXPECT_EQ(version.size(), 29u);
    EXPECT_EQ(notice, fw::LoadStr(IDS_NOTICE));
    EXPECT_EQ(notice, "Copyright \xA9 2026 GEP");
    EXPECT_EQ(name, "KAPLO! Lan Vezodeviz");
}

TEST(AboutBox, FormatsTheVersionLineWithTheSystemsMessageFormatting) {
    struct Case {
        const char* format;
        std::vector<std::string> inserts;
        const char* expected; // nullptr: the system refuses, the result stays as it was
    };
    const Case cases[] = {
        {"Version %1!4s! Revision %2!4s!", {LANASSIST_VERSION_TEXT "   ", "3.22"}, kVersionLine},
        // a field wider than the insert pads on the left; a longer insert is never cut
        {"Version %1!4s! Revision %2!4s!", {"3", "3.22567"}, "Version    3 Revision 3.22567"},
        {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},
        {"Version %1!4s", {"3.04   "}, nullptr},
        {"Version %", {}, nullptr},
    };
    for (const Case& c : cases) {
        std::string result = "vorher";
        EXPECT_EQ(fw::FormatStr(c.format, c.inserts, result), c.expected != nullptr) << c.format;
        EXPECT_EQ(result, c.expected != nullptr ? c.expected : "vorher") << c.format;
    }
}

TEST(AboutBox, DrawsThePictureElevenAndEightPixelsFromTheLowerRightCorner) {
    AboutWatcher watcher([](HWND box) {
        ExpectPictureInTheCorner(box);
        testing_support::SaveScreenshot(box, "about_box");
    });
    maindlg::CAboutDlg about;
    about.DoModal();
    EXPECT_EQ(watcher.Seen(), 1);
}

TEST(AboutBox, IsReadableInADarkScheme) {
    // Its texts and picture come from the system's colours: white on black here.
    const testing_support::SystemColours dark(testing_support::DarkScheme());
    int white = 0;
    AboutWatcher watcher([&white](HWND box) {
        HWND version = GetDlgItem(box, IDC_ABOUT_VERSION);
        RedrawWindow(box, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        testing_support::SaveScreenshot(box, "about_box_dark");
        RECT area = {};
        GetWindowRect(version, &area);
        const testing_support::ScreenPixels pixels(area);
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                white += pixels.At(x, y) == RGB(255, 255, 255) ? 1 : 0;
    });
    maindlg::CAboutDlg about;
    about.DoModal();
    EXPECT_EQ(watcher.Seen(), 1);
    EXPECT_GT(white, 10) << "no white text in the version line";
}

TEST(AboutBox, ThePictureTakesOnChangedSystemColours) {
    const COLORREF shadow = RGB(0, 128, 0);
    AboutWatcher watcher([&](HWND box) {
        // Changed while the box shows, and put back before it closes.
        const testing_support::SystemColours colours({{COLOR_BTNTEXT, RGB(0, 0, 128)},
                                                      {COLOR_BTNHIGHLIGHT, RGB(255, 255, 0)},
                                                      {COLOR_BTNSHADOW, shadow},
                                                      {COLOR_BTNFACE, RGB(224, 176, 192)}});
        ASSERT_EQ(GetSysColor(COLOR_BTNSHADOW), shadow);
        ExpectPictureInTheCorner(box);
    });
    maindlg::CAboutDlg about;
    about.DoModal();
    EXPECT_EQ(watcher.Seen(), 1);
}

// The application as the wizard sees it: a client whose journal, a directory of drive N:, passes
// its check; every message answered with OK.
class QuietApp {
public:
    QuietApp() { m_app.m_settings.m_strJournalDirClient = "N:\\Fax"; }
    maindlg::WizardApp& App() { return m_app; }

private:
    testing_support::RecordingMessages m_messages{base::kIdOk};
    testing_support::FakeWizardApp m_app{m_messages};
};

constexpr DWORD kComCtl6 = 0x00060000;

// The main wizard over its four pages.
class MainDialog : public ::testing::Test {
protected:
    void TearDown() override {
        m_dialog.DestroyPages();
        m_dialog.DestroyWindow();
    }
    void Press(int id) {
        m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                             reinterpret_cast<LPARAM>(m_dialog.GetDlgItem(id)));
    }
    HICON Program() const {
        return LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_LANASSIST));
    }

    QuietApp m_quiet;
    maindlg::CLanAssistPages m_pages{m_quiet.App(), kComCtl6};
    maindlg::CLanAssistDlg m_dialog{m_quiet.App(), m_pages};
};

TEST_F(MainDialog, ShowsItsTitleAndTheCaptionsWhenItOpens) {
    ASSERT_TRUE(m_dialog.Create(IDD_WIZARD));

    EXPECT_EQ(m_dialog.GetWindowText(), "KAPLO! LAN Vezodeviz");
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_WIZARD_BACK), "<< &Zur\xFC"
                                                        "ck");
    EXPECT_FALSE(IsWindowEnabled(m_dialog.GetDlgItem(IDC_WIZARD_BACK)));
    EXPECT_EQ(m_dialog.GetDlgItemText(IDOK), "&Weiter >>");
    EXPECT_EQ(m_dialog.GetDlgItemText(IDCANCEL), "&Abbrechen");
    EXPECT_TRUE(IsWindowVisible(m_pages.m_welcome.GetSafeHwnd()));
    EXPECT_FALSE(IsWindowVisible(m_pages.m_role.GetSafeHwnd()));
    testing_support::SaveScreenshot(m_dialog.m_hWnd, "wizard_frame");

    Press(IDOK);
    Press(IDOK);
    Press(IDOK);
    ASSERT_TRUE(IsWindowVisible(m_pages.m_addressBook.GetSafeHwnd()));
    EXPECT_EQ(m_dialog.GetDlgItemText(IDOK), "&Beenden");
    EXPECT_TRUE(IsWindowEnabled(m_dialog.GetDlgItem(IDC_WIZARD_BACK)));
    Press(IDC_WIZARD_BACK);
    EXPECT_EQ(m_dialog.GetDlgItemText(IDOK), "&Weiter >>");
}

TEST_F(MainDialog, ShowsTheProgramIconBigAndSmall) {
    ASSERT_TRUE(m_dialog.Create(IDD_WIZARD));
    ASSERT_NE(Program(), nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(m_dialog.SendMessage(WM_GETICON, ICON_BIG)), Program());
    EXPECT_EQ(reinterpret_cast<HICON>(m_dialog.SendMessage(WM_GETICON, ICON_SMALL)), Program());
    // Dragging the minimised window shows the same icon.
    EXPECT_EQ(reinterpret_cast<HICON>(m_dialog.SendMessage(WM_QUERYDRAGICON)), Program());
}

TEST_F(MainDialog, SystemMenuEndsWithASeparatorAndTheAboutEntry) {
    ASSERT_TRUE(m_dialog.Create(IDD_WIZARD));
    HMENU menu = GetSystemMenu(m_dialog.m_hWnd, FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
    char text[128] = {};
    GetMenuStringA(menu, count - 1, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, "Info \xFC"
                       "ber KAPLO LAN Vezodeviz...");
    EXPECT_TRUE(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
    // The entry is there once, and only the separator stands between it and the system's items.
    EXPECT_FALSE(GetMenuState(menu, count - 3, MF_BYPOSITION) & MF_SEPARATOR);
    for (int i = 0; i < count - 1; ++i)
        EXPECT_NE(GetMenuItemID(menu, i), static_cast<UINT>(IDM_ABOUTBOX)) << i;
}

TEST_F(MainDialog, CommandsSixteenToThirtyOneOpenTheAboutBoxModallyOverIt) {
    ASSERT_TRUE(m_dialog.Create(IDD_WIZARD));
    // On the middle page, so that a jump to either end would show.
    Press(IDOK);
    ASSERT_TRUE(IsWindowVisible(m_pages.m_role.GetSafeHwnd()));
    for (WPARAM command = 16; command <= 31; ++command) {
        HWND owner = nullptr;
        bool wizardEnabled = true;
        AboutWatcher watcher([&](HWND box) {
            owner = GetWindow(box, GW_OWNER);
            wizardEnabled = IsWindowEnabled(m_dialog.m_hWnd) != FALSE;
        });
        m_dialog.SendMessage(WM_SYSCOMMAND, command, 0);
        ASSERT_EQ(watcher.Seen(), 1) << "command " << command;
        EXPECT_EQ(owner, m_dialog.m_hWnd) << command;
        EXPECT_FALSE(wizardEnabled) << command;
        EXPECT_TRUE(IsWindowEnabled(m_dialog.m_hWnd)) << command;
        EXPECT_TRUE(IsWindowVisible(m_pages.m_role.GetSafeHwnd())) << command;
        EXPECT_FALSE(IsWindowVisible(m_pages.m_welcome.GetSafeHwnd())) << command;
        EXPECT_FALSE(IsWindowVisible(m_pages.m_journal.GetSafeHwnd())) << command;
        EXPECT_EQ(m_dialog.GetDlgItemText(IDOK), "&Weiter >>") << command;
    }
}

TEST_F(MainDialog, OtherSystemCommandsLeaveTheAboutBoxClosed) {
    ASSERT_TRUE(m_dialog.Create(IDD_WIZARD));
    for (WPARAM command : {WPARAM{15}, WPARAM{32}, WPARAM{0x110}}) {
        AboutWatcher watcher;
        m_dialog.SendMessage(WM_SYSCOMMAND, command, 0);
        EXPECT_EQ(watcher.Seen(), 0) << "command " << command;
    }
    EXPECT_TRUE(IsWindowVisible(m_dialog.m_hWnd));
}

// A page whose handler runs out of memory as soon as the wizard's loop runs. Should that loop
// not end, a timer of the thread's own ends the wizard after a generous time.
class CFailingPage : public fw::CDialog {
public:
    static constexpr INT_PTR kStuck = -7;

    CFailingPage() : fw::CDialog(IDD_TEST_PAGE_2) {}
    ~CFailingPage() override { KillTimer(nullptr, m_nGuard); }
    BOOL OnInitDialog() override {
        s_wizardWindow = GetParent(m_hWnd);
        m_nGuard = SetTimer(nullptr, 0, 20000, &CFailingPage::EndStuckWizard);
        PostMessageA(m_hWnd, WM_COMMAND, IDC_TEST_FAIL, 0);
        return fw::CDialog::OnInitDialog();
    }
    bool OnCommand(WORD id, WORD code, HWND control) override {
        if (id == IDC_TEST_FAIL)
            throw std::bad_alloc();
        return fw::CDialog::OnCommand(id, code, control);
    }
    static HWND s_wizardWindow;

private:
    static void CALLBACK EndStuckWizard(HWND, UINT, UINT_PTR, DWORD) {
        if (IsWindow(s_wizardWindow))
            ::EndDialog(s_wizardWindow, kStuck);
    }
    UINT_PTR m_nGuard = 0;
};
HWND CFailingPage::s_wizardWindow = nullptr;

// The main wizard with the failing page made on it as soon as it opens, as the wizard makes its
// pages: a child dialog of its window.
class CWizardWithFailingPage : public maindlg::CLanAssistDlg {
public:
    CWizardWithFailingPage(maindlg::WizardApp& app, maindlg::CLanAssistPages& pages,
                           CFailingPage& failing)
        : maindlg::CLanAssistDlg(app, pages), m_failing(failing) {}
    BOOL OnInitDialog() override {
        const BOOL result = maindlg::CLanAssistDlg::OnInitDialog();
        m_failing.Create(IDD_TEST_PAGE_2, this);
        return result;
    }

private:
    CFailingPage& m_failing;
};

// The program's application object whose start-up runs the main wizard with that page on it.
class CFailingRunApp : public app::CLanAssistApp {
public:
    // The program's global object has registered the instance class already.
    BOOL InitApplication() override { return TRUE; }
    BOOL InitInstance() override {
        m_pMainWnd = &m_wizard;
        m_nResult = m_wizard.DoModal();
        m_wizard.DestroyPages();
        return FALSE;
    }
    void OnFatalError() override {
        m_bWizardUpInHook = IsWindow(CFailingPage::s_wizardWindow) != FALSE;
        // A second call would show a second box that nobody answers.
        if (++m_nFatalCalls == 1)
            app::CLanAssistApp::OnFatalError();
    }

    QuietApp m_forWizard;
    maindlg::CLanAssistPages m_pages{m_forWizard.App(), kComCtl6};
    CFailingPage m_failing;
    CWizardWithFailingPage m_wizard{m_forWizard.App(), m_pages, m_failing};
    INT_PTR m_nResult = 0;
    int m_nFatalCalls = 0;
    bool m_bWizardUpInHook = true;
};

TEST(FatalError, ShowsMessage1011OnceWithoutOwnerAfterTheWizardHasGone) {
    testing_support::MessageBoxDriver driver(IDOK);
    CFailingRunApp app;
    EXPECT_EQ(fw::RunApplication(GetModuleHandleA(nullptr)), EXIT_FAILURE);
    const testing_support::SeenBox seen = driver.Wait();
    EXPECT_EQ(app.m_nResult, -1);
    EXPECT_EQ(app.m_nFatalCalls, 1);
    EXPECT_NE(CFailingPage::s_wizardWindow, nullptr);
    EXPECT_FALSE(app.m_bWizardUpInHook);
    ASSERT_TRUE(seen.found) << "no message box";
    EXPECT_EQ(seen.text, fw::LoadStr(IDS_ERR_UNKNOWN));
    EXPECT_EQ(seen.title, fw::LoadStr(IDS_APP_TITLE));
    EXPECT_EQ(seen.owner, nullptr);
    EXPECT_TRUE(seen.hasOk);
    EXPECT_FALSE(seen.hasCancel || seen.hasYes || seen.hasNo);
    EXPECT_EQ(seen.icon, LoadIconA(nullptr, IDI_HAND));
}

} // namespace
