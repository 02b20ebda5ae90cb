// The four pages in a real wizard on their real templates: the text area over its placeholder,
// the background picture and the control colours with and without the picture, the brushes
// kept across repaints, the welcome text, the role page's radio buttons, the journal text by
// role, the path fields' trimming, and the two pickers driven from a second thread: what they
// open with and what the pages make of the answer.
#include "framework/StringTable.h"
#include "framework/WinApp.h"
#include "pages/RoleChoice.h"
#include "pages/win/AddressBookPage.h"
#include "pages/win/JournalPage.h"
#include "pages/win/RolePage.h"
#include "pages/win/WelcomePage.h"
#include "widgets/win/PagePicture.h"
#include "wizard/WizardDlg.h"
#include "paths/win/WinCodePage.h"
#include "paths/win/WinFileSystem.h"
#include "res/resource.h"
#include "support/DialogDriver.h"
#include "support/MessageBoxDriver.h"
#include "support/MessagePump.h"
#include "support/Platform.h"
#include "support/PickerDriver.h"
#include "support/RecordingMessages.h"
#include "support/Screenshot.h"
#include "support/SystemColours.h"
#include "support/Surface.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <dlgs.h>
#include <richedit.h>
#include <shlobj.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The system's code page and file system, once for every page and chooser the test makes.
const paths::WinCodePage g_codePage;
const paths::WinFileSystem g_files;

using testing_support::ChooserFolder;
using testing_support::DialogDriver;
using testing_support::ItemText;
using testing_support::Press;
using testing_support::PumpQueued;
using testing_support::ReadChooser;
using testing_support::RecordingMessages;
using testing_support::SeenChooser;
using testing_support::WaitFor;

fw::CWinApp g_app;
const bool g_registered =
    fw::RegisterDialogClass(GetModuleHandleA(nullptr), INSTANCE_CLASS_NAME, nullptr);

// Versions of the common controls: the image-list way, and what Wine reports.
constexpr DWORD kComCtl6 = 0x00060000;
constexpr DWORD kComCtl581 = 0x00050051;
// No picture has this id.
constexpr UINT kNoPicture = 9999;

// The browse dialog's controls: the folder tree, the prompt and the status line.
constexpr int kBrowseTree = 0x3741;
constexpr int kBrowsePrompt = 0x3742;
constexpr int kBrowseStatus = 0x3743;

// The pictures the assembly hands to the pages, and one that does not exist.
CPagePicture g_welcomePicture(IDJ_WELCOME);
CPagePicture g_faxPicture(IDJ_FAX);
CPagePicture g_addressBookPicture(IDJ_ADDRESSBOOK);
CPagePicture g_noPicture(kNoPicture);

// A wizard window holding the one page, modeless, with the page shown over its frame.
class Host {
public:
    Host(fw::CDialog& page, UINT templateId) : m_page(page) {
        m_wizard.AddPage(&page, templateId);
        m_bCreated = m_wizard.Create(IDD_WIZARD) != FALSE;
        PumpQueued();
    }
    ~Host() {
        m_wizard.DestroyPages();
        m_wizard.DestroyWindow();
        PumpQueued();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool Created() const { return m_bCreated && m_page.GetSafeHwnd() != nullptr; }
    HWND Wizard() const { return m_wizard.GetSafeHwnd(); }
    HWND Page() const { return m_page.GetSafeHwnd(); }
    HWND Item(int id) const { return GetDlgItem(Page(), id); }

private:
    CWizardDlg m_wizard;
    fw::CDialog& m_page;
    bool m_bCreated = false;
};

// One of the four pages as the tests make it: its template, its controls, its picture.
struct PageKind {
    const char* name;
    UINT templateId;
    int placeholderId, textId, groupId, editId, buttonId;
    UINT pictureId;
    std::function<std::unique_ptr<fw::CDialog>(bool withPicture)> make;
};

RecordingMessages g_messages;

const std::vector<PageKind>& Pages() {
    static const std::vector<PageKind> kinds = {
        {"welcome", IDD_PAGE_WELCOME, IDC_WELCOME_PLACEHOLDER, IDC_WELCOME_TEXT, 0, 0, 0,
         IDJ_WELCOME, [](bool) { return std::make_unique<CWelcomePage>(g_welcomePicture); }},
        {"role", IDD_PAGE_ROLE, IDC_ROLE_PLACEHOLDER, IDC_ROLE_TEXT, IDC_ROLE_GROUP, 0, 0, IDJ_FAX,
         [](bool withPicture) -> std::unique_ptr<fw::CDialog> {
             if (withPicture)
                 return std::make_unique<CRolePage>(g_faxPicture, 1, 0);
             return std::make_unique<CRolePage>(g_noPicture, 1, 0);
         }},
        {"journal", IDD_PAGE_JOURNAL, IDC_JOURNAL_PLACEHOLDER, IDC_JOURNAL_TEXT, IDC_JOURNAL_GROUP,
         IDC_JOURNAL_DIR, IDC_JOURNAL_BROWSE, IDJ_FAX,
         [](bool withPicture) -> std::unique_ptr<fw::CDialog> {
             if (withPicture)
                 return std::make_unique<CJournalPage>(g_faxPicture, kComCtl6, g_messages,
                                                       g_codePage);
             return std::make_unique<CJournalPage>(g_noPicture, kComCtl6, g_messages, g_codePage);
         }},
        {"address book", IDD_PAGE_ADDRESSBOOK, IDC_ADDRESSBOOK_PLACEHOLDER, IDC_ADDRESSBOOK_TEXT,
         IDC_ADDRESSBOOK_GROUP, IDC_ADDRESSBOOK_FILE, IDC_ADDRESSBOOK_BROWSE, IDJ_ADDRESSBOOK,
         [](bool withPicture) -> std::unique_ptr<fw::CDialog> {
             if (withPicture)
                 return std::make_unique<CAddressBookPage>(g_addressBookPicture, kComCtl6,
                                                           g_messages, g_codePage, g_files);
             return std::make_unique<CAddressBookPage>(g_noPicture, kComCtl6, g_messages,
                                                       g_codePage, g_files);
         }},
    };
    return kinds;
}

// What the page draws of itself (background and client, no child windows) at this size.
std::unique_ptr<testing_support::Surface> PrintPage(HWND page, const RECT& client) {
    auto surface =
        std::make_unique<testing_support::Surface>(client.right, client.bottom, RGB(255, 0, 255));
    SendMessageA(page, WM_PRINT, reinterpret_cast<WPARAM>(surface->Dc()),
                 PRF_ERASEBKGND | PRF_CLIENT);
    return surface;
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::vector<POINT> SamplePoints(const RECT& r) {
    const LONG w = r.right - 1, h = r.bottom - 1;
    return {{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, h / 2}, {w, h / 2}, {w / 2, 0}};
}

TEST(PageText, LiesExactlyOverThePlaceholder) {
    for (const PageKind& kind : Pages()) {
        SCOPED_TRACE(kind.name);
        auto page = kind.make(true);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        HWND text = host.Item(kind.textId);
        ASSERT_NE(text, nullptr);
        char cls[32] = {};
        GetClassNameA(text, cls, sizeof cls);
        EXPECT_STREQ(cls, "RichEdit20A");
        RECT textRect = {}, placeholderRect = {};
        GetWindowRect(text, &textRect);
        GetWindowRect(host.Item(kind.placeholderId), &placeholderRect);
        EXPECT_TRUE(EqualRect(&textRect, &placeholderRect))
            << "text " << textRect.left << "," << textRect.top << "-" << textRect.right << ","
            << textRect.bottom << " placeholder " << placeholderRect.left << ","
            << placeholderRect.top << "-" << placeholderRect.right << "," << placeholderRect.bottom;
        EXPECT_TRUE(IsWindowVisible(text));
        EXPECT_FALSE(IsWindowVisible(host.Item(kind.placeholderId)));
        EXPECT_EQ(GetWindowLongPtrA(text, GWL_STYLE) & (ES_READONLY | ES_MULTILINE),
                  ES_READONLY | ES_MULTILINE);
    }
}

// What a page of the kind is compared with: a dialog on the same template that does no painting
// of its own, and the page's picture stretched over the same client area.
struct PageReference {
    explicit PageReference(const PageKind& kind)
        : plainPage(kind.templateId), plainHost(plainPage, kind.templateId) {
        if (!plainHost.Created())
            return;
        GetClientRect(plainHost.Page(), &client);
        plain = PrintPage(plainHost.Page(), client);
        expected = std::make_unique<testing_support::Surface>(client.right, client.bottom,
                                                              RGB(255, 0, 255));
        CJpegImage picture;
        rendered = picture.LoadFromResource(static_cast<WORD>(kind.pictureId), "JPG") &&
                   picture.Render(expected->Dc(), client);
    }
    bool Ready() const { return plain != nullptr && rendered; }

    fw::CDialog plainPage;
    Host plainHost;
    RECT client = {};
    std::unique_ptr<testing_support::Surface> plain;
    std::unique_ptr<testing_support::Surface> expected;
    bool rendered = false;
};

TEST(PageBackground, ThePictureCoversTheWholePageAndWithoutItThePlainBackgroundShows) {
    for (const PageKind& kind : Pages()) {
        SCOPED_TRACE(kind.name);
        const PageReference reference(kind);
        ASSERT_TRUE(reference.Ready());
        const RECT& client = reference.client;
        const testing_support::Surface* plain = reference.plain.get();
        const testing_support::Surface& expected = *reference.expected;

        for (bool withPicture : {true, false}) {
            if (!withPicture && kind.templateId == IDD_PAGE_WELCOME)
                continue;
            SCOPED_TRACE(withPicture ? "with its picture" : "without its picture");
            auto page = kind.make(withPicture);
            Host host(*page, kind.templateId);
            ASSERT_TRUE(host.Created());
            RECT pageClient = {};
            GetClientRect(host.Page(), &pageClient);
            ASSERT_TRUE(EqualRect(&pageClient, &client));
            auto drawn = PrintPage(host.Page(), client);
            for (const POINT& p : SamplePoints(client)) {
                const COLORREF got = drawn->At(p.x, p.y);
                const COLORREF want = withPicture ? expected.At(p.x, p.y) : plain->At(p.x, p.y);
                EXPECT_TRUE(Near(got, want, withPicture ? 12 : 0))
                    << "at " << p.x << "," << p.y << ": " << std::hex << got << " instead of "
                    << want;
            }
        }
    }
}

// The picture the assembly would hand a page of the kind.
CPagePicture& PictureOf(const PageKind& kind) {
    switch (kind.pictureId) {
    case IDJ_WELCOME:
        return g_welcomePicture;
    case IDJ_FAX:
        return g_faxPicture;
    default:
        return g_addressBookPicture;
    }
}

TEST(PageBackground, APictureThatCannotBeDrawnLeavesThePlainDialogBackground) {
    for (const PageKind& kind : Pages()) {
        // The welcome page lets the system erase first and has its picture drawn by the
        // picture object, which reports no failure in this state.
        if (kind.templateId == IDD_PAGE_WELCOME)
            continue;
        SCOPED_TRACE(kind.name);
        const PageReference reference(kind);
        ASSERT_TRUE(reference.Ready());
        auto page = kind.make(true);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        // A bitmap lies in one surface at a time: held in the test's, the page cannot select
        // its picture to draw it, as when a surface or a selection fails at paint time.
        HBITMAP bitmap = nullptr;
        const CJpegImage* image = PictureOf(kind).Image();
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(SUCCEEDED(image->GetBitmapHandle(bitmap)) && bitmap != nullptr);
        const fw::OwnedMemoryDc holder(CreateCompatibleDC(nullptr));
        const fw::SelectedObject held(holder.Get(), bitmap);
        ASSERT_TRUE(static_cast<bool>(held));
        auto drawn = PrintPage(host.Page(), reference.client);
        for (const POINT& p : SamplePoints(reference.client)) {
            EXPECT_EQ(drawn->At(p.x, p.y), reference.plain->At(p.x, p.y))
                << "at " << p.x << "," << p.y;
        }
    }
}

TEST(PageBackground, PagesThatShowOnePictureEachDrawItWhileBothLive) {
    // The role and the journal page show the same picture, decoded once for both.
    const PageKind& role = Pages()[1];
    const PageKind& journal = Pages()[2];
    ASSERT_EQ(role.pictureId, journal.pictureId);
    auto first = role.make(true);
    Host firstHost(*first, role.templateId);
    auto second = journal.make(true);
    Host secondHost(*second, journal.templateId);
    ASSERT_TRUE(firstHost.Created());
    ASSERT_TRUE(secondHost.Created());
    RECT client = {};
    GetClientRect(firstHost.Page(), &client);
    CJpegImage picture;
    ASSERT_TRUE(picture.LoadFromResource(static_cast<WORD>(role.pictureId), "JPG"));
    testing_support::Surface expected(client.right, client.bottom, RGB(255, 0, 255));
    ASSERT_TRUE(picture.Render(expected.Dc(), client));
    for (int round = 0; round < 2; ++round) {
        for (HWND page : {firstHost.Page(), secondHost.Page()}) {
            auto drawn = PrintPage(page, client);
            for (const POINT& p : SamplePoints(client))
                EXPECT_TRUE(Near(drawn->At(p.x, p.y), expected.At(p.x, p.y), 12))
                    << "round " << round << " at " << p.x << "," << p.y;
        }
    }
}

// How the page answers a control's colour request: the brush's colour and the text
// background mode left in the control's DC.
struct ColourAnswer {
    HBRUSH brush = nullptr;
    int bkMode = 0;
    COLORREF textColour = 0;
};

// A text colour that neither the system nor the pages use: an answer that leaves it did not
// set the system's.
constexpr COLORREF kUnsetTextColour = RGB(1, 2, 3);

ColourAnswer AskColour(HWND page, UINT msg, HWND control) {
    testing_support::Surface dc(4, 4, RGB(0, 0, 0));
    SetBkMode(dc.Dc(), OPAQUE);
    SetTextColor(dc.Dc(), kUnsetTextColour);
    ColourAnswer answer;
    answer.brush = reinterpret_cast<HBRUSH>(SendMessageA(
        page, msg, reinterpret_cast<WPARAM>(dc.Dc()), reinterpret_cast<LPARAM>(control)));
    answer.bkMode = GetBkMode(dc.Dc());
    answer.textColour = GetTextColor(dc.Dc());
    return answer;
}

COLORREF BrushColour(HBRUSH brush) {
    LOGBRUSH lb = {};
    GetObjectA(brush, sizeof lb, &lb);
    return lb.lbColor;
}

TEST(PageBackground, ControlsOverThePictureGetTheirBrushesTheEditFieldAndPageKeepTheSystems) {
    constexpr int kPageItself = -1;
    struct Case {
        const char* what;
        size_t kind; // index into Pages()
        bool withPicture;
        int control; // kPageItself: the page's own request
        UINT msg;
        bool ours;
        COLORREF colour; // of our brush
    } cases[] = {
        {"role group box", 1, true, IDC_ROLE_GROUP, WM_CTLCOLORSTATIC, true, RGB(251, 253, 255)},
        {"role radio button", 1, true, IDC_ROLE_SERVER, WM_CTLCOLORSTATIC, true,
         RGB(255, 255, 255)},
        {"role page itself", 1, true, kPageItself, WM_CTLCOLORDLG, false, 0},
        {"journal group box", 2, true, IDC_JOURNAL_GROUP, WM_CTLCOLORSTATIC, true,
         RGB(251, 253, 255)},
        {"journal edit field", 2, true, IDC_JOURNAL_DIR, WM_CTLCOLOREDIT, false, 0},
        {"journal browse button", 2, true, IDC_JOURNAL_BROWSE, WM_CTLCOLORBTN, true,
         RGB(255, 255, 255)},
        {"address book group box", 3, true, IDC_ADDRESSBOOK_GROUP, WM_CTLCOLORSTATIC, true,
         RGB(251, 253, 255)},
        {"address book edit field", 3, true, IDC_ADDRESSBOOK_FILE, WM_CTLCOLOREDIT, false, 0},
        // without the picture, colouring stays off
        {"role group box, no picture", 1, false, IDC_ROLE_GROUP, WM_CTLCOLORSTATIC, false, 0},
        {"role radio button, no picture", 1, false, IDC_ROLE_CLIENT, WM_CTLCOLORSTATIC, false, 0},
        {"journal group box, no picture", 2, false, IDC_JOURNAL_GROUP, WM_CTLCOLORSTATIC, false, 0},
        {"address book group box, no picture", 3, false, IDC_ADDRESSBOOK_GROUP, WM_CTLCOLORSTATIC,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageKind& kind = Pages()[c.kind];
        auto page = kind.make(c.withPicture);
        Host host(*page, kind.templateId);
        fw::CDialog plainPage(kind.templateId);
        Host plainHost(plainPage, kind.templateId);
        ASSERT_TRUE(host.Created() && plainHost.Created());
        const HWND control = c.control == kPageItself ? host.Page() : host.Item(c.control);
        const HWND plainControl =
            c.control == kPageItself ? plainHost.Page() : plainHost.Item(c.control);
        const ColourAnswer answer = AskColour(host.Page(), c.msg, control);
        const ColourAnswer system = AskColour(plainHost.Page(), c.msg, plainControl);
        ASSERT_NE(system.textColour, kUnsetTextColour);
        EXPECT_EQ(answer.textColour, system.textColour) << "the system's text colour stays";
        if (c.ours) {
            ASSERT_NE(answer.brush, nullptr);
            EXPECT_EQ(BrushColour(answer.brush), c.colour);
            EXPECT_EQ(answer.bkMode, TRANSPARENT);
        } else {
            EXPECT_EQ(answer.brush, system.brush);
            EXPECT_EQ(answer.bkMode, system.bkMode);
        }
    }
}

TEST(PageBackground, RepaintsReuseTheTwoBrushes) {
    for (size_t k = 1; k < Pages().size(); ++k) {
        const PageKind& kind = Pages()[k];
        SCOPED_TRACE(kind.name);
        const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        auto page = kind.make(true);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        RedrawWindow(host.Wizard(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const HBRUSH group =
            AskColour(host.Page(), WM_CTLCOLORSTATIC, host.Item(kind.groupId)).brush;
        const DWORD afterFirst = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        for (int i = 0; i < 100; ++i)
            RedrawWindow(host.Wizard(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const DWORD after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        EXPECT_EQ(after, afterFirst) << "GDI objects before the page: " << before;
        EXPECT_EQ(AskColour(host.Page(), WM_CTLCOLORSTATIC, host.Item(kind.groupId)).brush, group);
    }
}

// The test's high-contrast setting, in place of the system's.
bool g_highContrast = false;
bool TestHighContrast() {
    return g_highContrast;
}

// The page of the template, reading the test's high-contrast setting.
std::unique_ptr<fw::CDialog> MakeContrastPage(UINT templateId) {
    switch (templateId) {
    case IDD_PAGE_WELCOME:
        return std::make_unique<CWelcomePage>(g_welcomePicture, TestHighContrast);
    case IDD_PAGE_ROLE:
        return std::make_unique<CRolePage>(g_faxPicture, 1, 0, TestHighContrast);
    case IDD_PAGE_JOURNAL:
        return std::make_unique<CJournalPage>(g_faxPicture, kComCtl6, g_messages, g_codePage,
                                              TestHighContrast);
    default:
        return std::make_unique<CAddressBookPage>(g_addressBookPicture, kComCtl6, g_messages,
                                                  g_codePage, g_files, TestHighContrast);
    }
}

// How many pixels of the colour the screen shows in the window (in its top rows only, when
// given), once it has painted.
int PixelsOfColour(HWND window, COLORREF colour, LONG rows = 0) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The pump ends in a wait that finds the queue empty: Wine shows the painting then.
    PumpQueued();
    RECT area = {};
    GetWindowRect(window, &area);
    if (rows > 0)
        area.bottom = area.top + rows;
    const testing_support::ScreenPixels pixels(area);
    int count = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            count += Near(pixels.At(x, y), colour, 24) ? 1 : 0;
    return count;
}

TEST(PageText, UnderHighContrastTheTextHasTheSchemesColours) {
    // The documents fix their text to black: a dark scheme would show black on black. Each
    // page is made after the setting was switched on, as the wizard makes pages while it runs.
    struct Scheme {
        const char* what;
        COLORREF background, text;
    } schemes[] = {
        {"a dark scheme", RGB(0, 0, 0), RGB(255, 255, 255)},
        {"a light scheme with dark blue text", RGB(255, 255, 255), RGB(0, 0, 128)},
    };
    for (const Scheme& scheme : schemes) {
        SCOPED_TRACE(scheme.what);
        const testing_support::SystemColours colours({{COLOR_WINDOW, scheme.background},
                                                      {COLOR_3DFACE, scheme.background},
                                                      {COLOR_WINDOWTEXT, scheme.text},
                                                      {COLOR_BTNTEXT, scheme.text}});
        for (const PageKind& kind : Pages()) {
            SCOPED_TRACE(kind.name);
            g_highContrast = false;
            auto page = MakeContrastPage(kind.templateId);
            g_highContrast = true;
            Host host(*page, kind.templateId);
            ASSERT_TRUE(host.Created());
            if (kind.templateId == IDD_PAGE_JOURNAL)
                static_cast<CJournalPage&>(*page).ShowRoleText(true);
            HWND text = host.Item(kind.textId);
            EXPECT_GT(PixelsOfColour(text, scheme.text), 20) << "no text in the scheme's colour";
            // The group box's caption, above the controls inside it.
            if (kind.groupId != 0) {
                EXPECT_GT(PixelsOfColour(host.Item(kind.groupId), scheme.text, 12), 10)
                    << "no caption in the scheme's colour";
            }
            // Switched off, the document's own colours come back.
            g_highContrast = false;
            SendMessageA(host.Wizard(), WM_SYSCOLORCHANGE, 0, 0);
            EXPECT_EQ(PixelsOfColour(text, scheme.text), 0) << "the scheme's colour stayed";
        }
    }
    g_highContrast = false;
}

TEST(PageBackground, UnderHighContrastNoPictureAndEveryColourTheSystemsFollowingTheSetting) {
    // Wine keeps no high-contrast setting of its own to switch (see the test below), so the
    // pages read the test's.
    for (const PageKind& kind : Pages()) {
        SCOPED_TRACE(kind.name);
        const PageReference reference(kind);
        ASSERT_TRUE(reference.Ready());
        const Host& plainHost = reference.plainHost;
        const RECT& client = reference.client;
        const testing_support::Surface* plain = reference.plain.get();
        const testing_support::Surface& expected = *reference.expected;

        g_highContrast = true;
        auto page = MakeContrastPage(kind.templateId);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        const auto expectPage = [&](bool highContrast, const char* when) {
            SCOPED_TRACE(when);
            auto drawn = PrintPage(host.Page(), client);
            for (const POINT& p : SamplePoints(client)) {
                const COLORREF want = highContrast ? plain->At(p.x, p.y) : expected.At(p.x, p.y);
                EXPECT_TRUE(Near(drawn->At(p.x, p.y), want, highContrast ? 0 : 12))
                    << "at " << p.x << "," << p.y;
            }
            if (kind.groupId == 0)
                return;
            const ColourAnswer answer =
                AskColour(host.Page(), WM_CTLCOLORSTATIC, host.Item(kind.groupId));
            const ColourAnswer system =
                AskColour(plainHost.Page(), WM_CTLCOLORSTATIC, plainHost.Item(kind.groupId));
            EXPECT_EQ(answer.textColour, system.textColour);
            if (highContrast) {
                EXPECT_EQ(answer.brush, system.brush) << "the system's brush";
                EXPECT_EQ(answer.bkMode, system.bkMode);
            } else {
                EXPECT_EQ(BrushColour(answer.brush), RGB(251, 253, 255)) << "our brush";
            }
        };
        expectPage(true, "high contrast on from the start");
        // The system tells the wizard, the top-level window, of a change.
        g_highContrast = false;
        SendMessageA(host.Wizard(), WM_SYSCOLORCHANGE, 0, 0);
        expectPage(false, "switched off, told by a change of the system's colours");
        g_highContrast = true;
        SendMessageA(host.Wizard(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        expectPage(true, "switched on, told by a change of the settings");
        g_highContrast = false;
    }
}

TEST(PageBackground, TheSystemsHighContrastSettingIsReadWhereItCanBeSwitched) {
    HIGHCONTRASTA before = {};
    before.cbSize = sizeof before;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof before, &before, 0));
    HIGHCONTRASTA on = before;
    on.dwFlags |= HCF_HIGHCONTRASTON;
    const BOOL set = SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof on, &on, 0);
    HIGHCONTRASTA now = {};
    now.cbSize = sizeof now;
    SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof now, &now, 0);
    if (!set || (now.dwFlags & HCF_HIGHCONTRASTON) == 0)
        GTEST_SKIP() << "the system does not switch high contrast on (Wine 8 keeps no such "
                        "setting); the test above checks the pages with the setting forced";
    CRolePage page(g_faxPicture, 1, 0);
    Host host(page, IDD_PAGE_ROLE);
    fw::CDialog plainPage(IDD_PAGE_ROLE);
    Host plainHost(plainPage, IDD_PAGE_ROLE);
    SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof before, &before, 0);
    ASSERT_TRUE(host.Created() && plainHost.Created());
    const ColourAnswer answer =
        AskColour(host.Page(), WM_CTLCOLORSTATIC, host.Item(IDC_ROLE_GROUP));
    const ColourAnswer system =
        AskColour(plainHost.Page(), WM_CTLCOLORSTATIC, plainHost.Item(IDC_ROLE_GROUP));
    EXPECT_EQ(answer.brush, system.brush) << "no brush of ours under the system's high contrast";
}

std::string TextAreaText(HWND text) {
    return fw::GetWindowTextOf(text);
}

// A modal wizard around one page that counts Next and Cancel instead of acting on them, and
// presses keys inside the page's text area once it runs.
class CKeyWizard : public CWizardDlg {
public:
    void OnOK() override { ++m_oks; }
    void OnCancel() override { ++m_cancels; }
    int m_oks = 0;
    int m_cancels = 0;
    int m_textId = 0;
    WPARAM m_key = 0;
    bool m_bFocused = false;
    bool m_bPageShown = false;

protected:
    BOOL OnInitDialog() override {
        const BOOL result = CWizardDlg::OnInitDialog();
        PostMessageA(m_hWnd, kPress, 0, 0);
        return result;
    }
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg == kPress) {
            SetFocus(GetPage(0)->GetDlgItem(m_textId));
            HWND focus = GetFocus();
            m_bFocused = focus == GetPage(0)->GetDlgItem(m_textId);
            // As the keyboard does: the keys go through the wizard's dialog manager.
            PostMessageA(focus, WM_KEYDOWN, m_key, 1);
            PostMessageA(focus, WM_CHAR, m_key, 1);
            PostMessageA(focus, WM_KEYUP, m_key, 0xC0000001);
            PostMessageA(m_hWnd, kLook, 0, 0);
            return true;
        }
        if (msg == kLook) {
            // What the keys set off may post more (the text area answers Escape with a close
            // request to its page): look only once nothing else is waiting.
            MSG waiting;
            if (PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE) && ++m_looks < 100) {
                PostMessageA(m_hWnd, kLook, 0, 0);
                return true;
            }
            m_bPageShown = IsWindowVisible(GetPage(0)->GetSafeHwnd()) != FALSE;
            EndDialog(IDABORT);
            return true;
        }
        return CWizardDlg::OnMessage(msg, wp, lp, result);
    }

private:
    static constexpr UINT kPress = WM_APP + 1;
    static constexpr UINT kLook = WM_APP + 2;
    int m_looks = 0;
};

// The text area cannot be edited: Enter in it is Next, as anywhere on the page, and Escape is
// Cancel; the page stays up either way.
TEST(PageText, EnterInsideIsNextAndEscapeIsCancel) {
    struct Case {
        const char* name;
        WPARAM key;
        int oks;
        int cancels;
    };
    const Case cases[] = {{"Enter", VK_RETURN, 1, 0}, {"Escape", VK_ESCAPE, 0, 1}};
    for (const PageKind& kind : Pages()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            auto page = kind.make(true);
            CKeyWizard wizard;
            wizard.AddPage(page.get(), kind.templateId);
            wizard.m_textId = kind.textId;
            wizard.m_key = c.key;
            EXPECT_EQ(wizard.DoModal(), IDABORT);
            ASSERT_TRUE(wizard.m_bFocused);
            EXPECT_TRUE(wizard.m_bPageShown) << "the page ended itself";
            EXPECT_EQ(wizard.m_oks, c.oks);
            EXPECT_EQ(wizard.m_cancels, c.cancels);
        }
    }
}

TEST(WelcomePage, ShowsItsHeadingAndAClickSelectsNothingAndChangesNothing) {
    CWelcomePage page(g_welcomePicture);
    Host host(page, IDD_PAGE_WELCOME);
    ASSERT_TRUE(host.Created());
    HWND text = host.Item(IDC_WELCOME_TEXT);
    const std::string shown = TextAreaText(text);
    EXPECT_EQ(shown.find("Willkommen beim KAPLO! LAN Vezodevizen"), 0u) << shown;
    EXPECT_NE(shown.find("Weiter"), std::string::npos);

    SendMessageA(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    SendMessageA(text, WM_LBUTTONUP, 0, MAKELPARAM(40, 40));
    PumpQueued();
    EXPECT_EQ(GetFocus(), text);
    CHARRANGE sel = {-2, -2};
    SendMessageA(text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&sel));
    EXPECT_EQ(sel.cpMin, sel.cpMax);
    SendMessageA(text, WM_CHAR, 'x', 0);
    EXPECT_EQ(TextAreaText(text), shown);
}

// The role page's radio buttons after each click, as the choice without a window has it.
TEST(RolePage, RadioButtonsFollowTheClicksAsTheChoiceDoes) {
    enum Click { Client, Server, One, Both };
    struct Case {
        const char* what;
        int role, channels;
        std::vector<Click> clicks;
        int finalChannels; // on the page after the last click
    } cases[] = {
        {"client with both channels, then server: both again", 0, 1, {Server}, 1},
        {"server with one, client twice, server: one again", 1, 0, {Client, Client, Server}, 0},
        {"server with one, both, client, server: both again", 1, 0, {Both, Client, Server}, 1},
        {"server with both, one", 1, 1, {One}, 0},
        {"client with one, stays client", 0, 0, {}, -1},
        {"server with one, client", 1, 0, {Client}, -1},
    };
    const int ids[] = {IDC_ROLE_CLIENT, IDC_ROLE_SERVER, IDC_CHANNELS_ONE, IDC_CHANNELS_BOTH};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRolePage page(g_faxPicture, c.role, c.channels);
        Host host(page, IDD_PAGE_ROLE);
        ASSERT_TRUE(host.Created());
        pages::RoleChoice model(c.role, c.channels);
        model.FinishInit();
        auto expectShown = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(page.GetRole(), model.Role());
            EXPECT_EQ(page.GetChannels(), model.Channels());
            EXPECT_EQ(page.UsesBothChannels(), model.Channels() == 1);
            EXPECT_EQ(page.GetRoleAtStart(), c.role);
            EXPECT_EQ(page.GetChannelsAtStart(), c.channels);
            const int checked[] = {model.Role() == 0, model.Role() == 1, model.Channels() == 0,
                                   model.Channels() == 1};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(SendMessageA(host.Item(ids[i]), BM_GETCHECK, 0, 0),
                          checked[i] ? BST_CHECKED : BST_UNCHECKED)
                    << "button " << ids[i];
            const BOOL enabled = model.Role() == 1;
            EXPECT_EQ(IsWindowEnabled(host.Item(IDC_CHANNELS_ONE)), enabled);
            EXPECT_EQ(IsWindowEnabled(host.Item(IDC_CHANNELS_BOTH)), enabled);
        };
        expectShown("after initialisation");
        for (Click click : c.clicks) {
            SendMessageA(host.Item(ids[click]), BM_CLICK, 0, 0);
            PumpQueued();
            switch (click) {
            case Client:
                model.ClickClient();
                break;
            case Server:
                model.ClickServer();
                break;
            default:
                model.Read(model.Role(), click == One ? 0 : 1);
                break;
            }
            expectShown("after a click");
        }
        EXPECT_EQ(page.GetChannels(), c.finalChannels);
        // What the page takes from its controls when the wizard leaves it.
        EXPECT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.GetChannels(), c.finalChannels);
    }
}

TEST(JournalPage, ShowsTheServerTextThenOnlyTheClientText) {
    CJournalPage page(g_faxPicture, kComCtl6, g_messages, g_codePage);
    Host host(page, IDD_PAGE_JOURNAL);
    ASSERT_TRUE(host.Created());
    HWND text = host.Item(IDC_JOURNAL_TEXT);
    EXPECT_EQ(TextAreaText(text), "") << "no document before the role is known";
    page.ShowRoleText(true);
    const std::string server = TextAreaText(text);
    EXPECT_EQ(server.find("Verzeichnis f\xFCr das KAPLO! Faxjournals"), 0u) << server;
    EXPECT_NE(server.find("Dieser PC ist als KAPLO!fax Server eingerichtet"), std::string::npos);
    page.ShowRoleText(false);
    const std::string client = TextAreaText(text);
    EXPECT_EQ(client.find("W\xE4hlen Sie das Verzeichnis f\xFCr das KAPLO! Faxjournals"), 0u)
        << client;
    EXPECT_EQ(client.find("Server eingerichtet"), std::string::npos) << client;
    EXPECT_NE(client.find("Fax-Client eingerichtet"), std::string::npos);
    page.ShowRoleText(true);
    EXPECT_EQ(TextAreaText(text), server);
}

TEST(PathPages, StoreAndShowThePathWithoutSurroundingWhiteSpace) {
    struct Case {
        const char* what;
        const char* set;   // through the setter, nullptr: none
        const char* typed; // into the field, nullptr: none
        std::string stored, shown;
    } cases[] = {
        {"set with blanks, tab and line feed", "  N:\\Fax \t\n", nullptr, "N:\\Fax", "N:\\Fax"},
        {"typed with blanks", nullptr, "   N:\\Adr  ", "N:\\Adr", "N:\\Adr"},
        {"typed blanks only", nullptr, " \t ", "", ""},
        {"inner blanks stay", "N:\\Mein Fax ", nullptr, "N:\\Mein Fax", "N:\\Mein Fax"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CJournalPage journal(g_faxPicture, kComCtl6, g_messages, g_codePage);
        CAddressBookPage book(g_addressBookPicture, kComCtl581, g_messages, g_codePage, g_files);
        Host journalHost(journal, IDD_PAGE_JOURNAL);
        Host bookHost(book, IDD_PAGE_ADDRESSBOOK);
        ASSERT_TRUE(journalHost.Created() && bookHost.Created());
        if (c.set != nullptr) {
            journal.SetDir(c.set);
            book.SetFile(c.set);
        }
        if (c.typed != nullptr) {
            SetWindowTextA(journalHost.Item(IDC_JOURNAL_DIR), c.typed);
            SetWindowTextA(bookHost.Item(IDC_ADDRESSBOOK_FILE), c.typed);
            EXPECT_TRUE(journal.UpdateData(TRUE));
            EXPECT_TRUE(book.UpdateData(TRUE));
        }
        EXPECT_EQ(journal.GetDir(), c.stored);
        EXPECT_EQ(book.GetFile(), c.stored);
        journal.UpdateData(FALSE);
        book.UpdateData(FALSE);
        EXPECT_EQ(fw::GetWindowTextOf(journalHost.Item(IDC_JOURNAL_DIR)), c.shown);
        EXPECT_EQ(fw::GetWindowTextOf(bookHost.Item(IDC_ADDRESSBOOK_FILE)), c.shown);
    }
}

} // namespace

namespace {

constexpr const char* kBookFolder = "N:\\Pages\\Book";
constexpr const char* kExistingBook = "N:\\Pages\\Book\\Vorhanden.dbf";
constexpr const char* kFixtureContent = "fixture\r\n";
constexpr const char* kOtherPcContent = "vom anderen PC";

// The whole content of a file, or nullptr-like "<none>" when it cannot be read.
std::string FileContent(const std::string& path) {
    fw::OwnedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
    if (!file)
        return "<none>";
    char buffer[256] = {};
    DWORD read = 0;
    ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr);
    return std::string(buffer, read);
}

bool WriteFileContent(const std::string& path, const std::string& content) {
    fw::OwnedFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file &&
           WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written,
                     nullptr) &&
           written == content.size();
}

// Where a test makes a folder in place of the book the chooser named.
constexpr const char* kFolderMadeMeanwhile = "N:\\Pages\\Book\\Ordner.dbf";

// The system's file system, with the address book file made the test's way.
class CreatingFileSystem : public paths::FileSystem {
public:
    using Create = std::function<bool(const std::string& path)>;
    explicit CreatingFileSystem(Create create) : m_create(std::move(create)) {}
    std::uint32_t AttributesOf(const std::string& path) const override {
        return g_files.AttributesOf(path);
    }
    unsigned DriveTypeOf(const std::string& path) const override {
        return g_files.DriveTypeOf(path);
    }
    bool CreateEmptyFile(const std::string& path) const override { return m_create(path); }

private:
    Create m_create;
};

TEST(AddressBookPage, BrowseOpensTheChooserWithItsTextsAndMakesOrUsesTheChosenFile) {
    enum class Creator { Real, Failing, OtherPcFirst, FolderFirst };
    struct Case {
        const char* what;
        const char* field; // what the field holds when browse is pressed
        const char* typed; // the name typed into the chooser; nullptr: keep, and cancel
        Creator creator;
        std::string folder, name; // the chooser opens with
        bool prompted;
        std::string shown;   // the field afterwards
        std::string stored;  // GetFile afterwards
        std::string file;    // a file that must exist afterwards ("" none)
        std::string content; // its content
        bool message;        // 1128 shown
        const char* screenshot;
    } cases[] = {
        {"an existing entry opens in its folder with its name; cancelled", kExistingBook, nullptr,
         Creator::Real, kBookFolder, "Vorhanden.dbf", false, kExistingBook, kExistingBook,
         kExistingBook, kFixtureContent, false, "page_file_chooser"},
        {"the placeholder text opens without folder and name; cancelled",
         ">> KAPLO! Adressbuch "
         "ausw\xE4hlen <<",
         nullptr, Creator::Real, "", "", false, ">> KAPLO! Adressbuch ausw\xE4hlen <<", "", "", "",
         false, nullptr},
        {"a new name confirmed: an empty .dbf", kExistingBook, "Neu", Creator::Real, kBookFolder,
         "Vorhanden.dbf", true, "N:\\Pages\\Book\\Neu.dbf", "N:\\Pages\\Book\\Neu.dbf",
         "N:\\Pages\\Book\\Neu.dbf", "", false, nullptr},
        {"a name with an extension gets no .dbf", kExistingBook, "Adressen.txt", Creator::Real,
         kBookFolder, "Vorhanden.dbf", true, "N:\\Pages\\Book\\Adressen.txt",
         "N:\\Pages\\Book\\Adressen.txt", "N:\\Pages\\Book\\Adressen.txt", "", false, nullptr},
        {"an existing folder opens in its parent with its name; cancelled", "  N:\\Pages\\Book  ",
         nullptr, Creator::Real, "N:\\Pages", "Book", false, "  N:\\Pages\\Book  ", kBookFolder, "",
         "", false, nullptr},
        {"an existing file chosen keeps its content", kExistingBook, "Vorhanden.dbf", Creator::Real,
         kBookFolder, "Vorhanden.dbf", false, kExistingBook, kExistingBook, kExistingBook,
         kFixtureContent, false, nullptr},
        {"a creation that fails: 1128 and an empty field", kExistingBook, "Verweigert",
         Creator::Failing, kBookFolder, "Vorhanden.dbf", true, "", "", "", "", true, nullptr},
        // The system answers "exists" for a folder of the name too, which is no book.
        {"a folder made meanwhile at that name: 1128 and an empty field", kExistingBook, "Ordner",
         Creator::FolderFirst, kBookFolder, "Vorhanden.dbf", true, "", "", "", "", true, nullptr},
        {"a file made meanwhile elsewhere is used, not emptied", kExistingBook, "Anderer",
         Creator::OtherPcFirst, kBookFolder, "Vorhanden.dbf", true, "N:\\Pages\\Book\\Anderer.dbf",
         "N:\\Pages\\Book\\Anderer.dbf", "N:\\Pages\\Book\\Anderer.dbf", kOtherPcContent, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* made : {"N:\\Pages\\Book\\Neu.dbf", "N:\\Pages\\Book\\Adressen.txt",
                                 "N:\\Pages\\Book\\Adressen.txt.dbf",
                                 "N:\\Pages\\Book\\Verweigert.dbf", "N:\\Pages\\Book\\Anderer.dbf"})
            DeleteFileA(made);
        RemoveDirectoryA(kFolderMadeMeanwhile);
        RecordingMessages messages;
        CreatingFileSystem files([&c](const std::string& path) {
            switch (c.creator) {
            case Creator::Real:
                break;
            case Creator::Failing:
                return false;
            case Creator::OtherPcFirst:
                WriteFileContent(path, kOtherPcContent);
                break;
            case Creator::FolderFirst:
                CreateDirectoryA(path.c_str(), nullptr);
                break;
            }
            return g_files.CreateEmptyFile(path);
        });
        CAddressBookPage page(g_addressBookPicture, kComCtl581, messages, g_codePage, files);
        Host host(page, IDD_PAGE_ADDRESSBOOK);
        ASSERT_TRUE(host.Created());
        SetWindowTextA(host.Item(IDC_ADDRESSBOOK_FILE), c.field);

        SeenChooser seen;
        bool prompted = false; // the system asked whether to create the file
        DialogDriver driver(cmb13, [&](HWND dlg) {
            WaitFor([&] { return !ChooserFolder(dlg).empty() || c.folder.empty(); });
            seen = ReadChooser(dlg);
            if (c.screenshot != nullptr)
                testing_support::SaveScreenshot(dlg, c.screenshot);
            if (c.typed == nullptr) {
                Press(dlg, IDCANCEL);
                return;
            }
            SendMessageA(GetDlgItem(dlg, cmb13), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.typed));
            Press(dlg, IDOK);
            if (!c.prompted)
                return;
            HWND box = nullptr;
            if (WaitFor([&] {
                    box = testing_support::FindMessageBox();
                    return box != nullptr && GetWindow(box, GW_OWNER) == dlg &&
                           testing_support::IsSetUp(box);
                })) {
                prompted = true;
                testing_support::AnswerMessageBox(box, IDYES);
            } else {
                Press(dlg, IDCANCEL);
            }
        });
        SendMessageA(host.Item(IDC_ADDRESSBOOK_BROWSE), BM_CLICK, 0, 0);
        ASSERT_TRUE(driver.Join());

        EXPECT_EQ(seen.caption, fw::LoadStr(IDS_CHOOSER_TITLE));
        EXPECT_EQ(seen.lookIn, fw::LoadStr(IDS_CHOOSER_LOOKIN));
        EXPECT_EQ(seen.name, fw::LoadStr(IDS_CHOOSER_NAME));
        EXPECT_EQ(seen.type, fw::LoadStr(IDS_CHOOSER_TYPE));
        EXPECT_EQ(seen.ok, fw::LoadStr(IDS_CHOOSER_OK));
        EXPECT_EQ(seen.cancel, fw::LoadStr(IDS_CHOOSER_CANCEL));
        EXPECT_EQ(seen.fileName, c.name);
        if (!c.folder.empty()) {
            EXPECT_EQ(seen.folder, c.folder);
        }
        EXPECT_EQ(prompted, c.prompted);

        EXPECT_EQ(fw::GetWindowTextOf(host.Item(IDC_ADDRESSBOOK_FILE)), c.shown);
        EXPECT_EQ(page.GetFile(), c.stored);
        if (!c.file.empty()) {
            EXPECT_EQ(FileContent(c.file), c.content) << c.file;
        }
        EXPECT_EQ(FileContent("N:\\Pages\\Book\\Adressen.txt.dbf"), "<none>");
        EXPECT_EQ(FileContent("N:\\Pages\\Book\\Verweigert.dbf"), "<none>");
        EXPECT_EQ(FileContent(kExistingBook), kFixtureContent) << "the fixture is never touched";
        ASSERT_EQ(messages.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages.shown[0].first, static_cast<unsigned>(IDS_BOOK_NOT_CREATED));
            EXPECT_EQ(messages.shown[0].second, base::kMbIconError);
        }
    }
}

TEST(JournalPage, BrowseOpensAtTheStoredDirectoryAndTakesOnlyAChosenFolder) {
    const std::string longFolder = "N:\\Journal mit einem sehr langen Ordnernamen";
    struct Case {
        const char* what;
        std::string stored, typed;
        const wchar_t* choose; // nullptr: cancel
        std::string status, shown, dir;
        unsigned message; // 0: none
        const char* screenshot;
    } cases[] = {
        {"cancelled: the typed text stays", "N:\\Fax", "N:\\Adr", nullptr, "N:\\Fax", "N:\\Adr",
         "N:\\Fax", 0, nullptr},
        {"a long stored path, shortened in the status; cancelled", longFolder, "N:\\Adr", nullptr,
         "N:\\Journal mit einem sehr langen Or...", "N:\\Adr", longFolder, 0,
         "page_folder_browser"},
        {"a folder chosen replaces the typed text", "N:\\Fax", "N:\\Adr", L"N:\\Pages\\Book",
         "N:\\Fax", "N:\\Pages\\Book", "N:\\Pages\\Book", 0, nullptr},
        // Its ANSI name "N:\\Pages\\Fax-o" would be another folder's.
        {"a folder the code page lacks a character of: refused, the typed text stays", "N:\\Fax",
         "N:\\Adr", L"N:\\Pages\\Fax-\x0151", "N:\\Fax", "N:\\Adr", "N:\\Fax",
         IDS_JOURNAL_BAD_CHARS, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMessages messages;
        CJournalPage page(g_faxPicture, kComCtl6, messages, g_codePage);
        Host host(page, IDD_PAGE_JOURNAL);
        ASSERT_TRUE(host.Created());
        page.SetDir(c.stored);
        page.UpdateData(FALSE);
        SetWindowTextA(host.Item(IDC_JOURNAL_DIR), c.typed.c_str());

        std::string status, prompt;
        DialogDriver driver(kBrowseTree, [&](HWND dlg) {
            status = ItemText(dlg, kBrowseStatus);
            prompt = ItemText(dlg, kBrowsePrompt);
            if (c.screenshot != nullptr)
                testing_support::SaveScreenshot(dlg, c.screenshot);
            if (c.choose == nullptr) {
                PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            SendMessageW(dlg, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(c.choose));
            PostMessageA(dlg, WM_COMMAND, IDOK, 0);
        });
        SendMessageA(host.Item(IDC_JOURNAL_BROWSE), BM_CLICK, 0, 0);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(prompt, fw::LoadStr(IDS_BROWSE_JOURNAL));
        EXPECT_EQ(fw::GetWindowTextOf(host.Item(IDC_JOURNAL_DIR)), c.shown);
        EXPECT_EQ(page.GetDir(), c.dir);
        ASSERT_EQ(messages.shown.size(), c.message != 0 ? 1u : 0u);
        if (c.message != 0) {
            EXPECT_EQ(messages.shown[0].first, c.message);
            EXPECT_EQ(messages.shown[0].second, static_cast<unsigned>(base::kMbIconError));
        }
    }
}

// The entries of the chooser's file type list.
std::vector<std::string> TypeEntries(HWND chooser) {
    HWND types = GetDlgItem(chooser, cmb1);
    std::vector<std::string> entries;
    const LRESULT count = SendMessageA(types, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[256] = {};
        if (SendMessageA(types, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
            SendMessageA(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

TEST(AddressBookPage, TheChooserListsItsFilterHidesReadOnlyAndWantsAnExistingFolder) {
    // A module of the system without a string table: the page then finds no string 607.
    const HMODULE noStrings = LoadLibraryExA("msvcrt.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(noStrings, nullptr);
    char probe[8];
    ASSERT_EQ(LoadStringA(noStrings, IDS_CHOOSER_FILTER, probe, sizeof probe), 0);
    const struct Case {
        const char* what;
        HMODULE strings; // where the page loads its texts from when browse is pressed
        std::vector<std::string> types;
    } cases[] = {
        {"the filter of string 607", nullptr, {"dBase Files (*.dbf)", "All Files (*.*)"}},
        {"without string 607 the built-in filter",
         noStrings,
         {"dBASE-Dateien (*.dbf)", "Alle Dateien (*.*)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMessages messages;
        CAddressBookPage page(g_addressBookPicture, kComCtl6, messages, g_codePage, g_files);
        Host host(page, IDD_PAGE_ADDRESSBOOK);
        ASSERT_TRUE(host.Created());
        SetWindowTextA(host.Item(IDC_ADDRESSBOOK_FILE), kExistingBook);
        std::vector<std::string> types;
        bool readOnlyShown = true;
        bool refused = false, asked = false, stayed = false;
        DialogDriver driver(cmb13, [&](HWND dlg) {
            WaitFor([&] { return !ChooserFolder(dlg).empty(); });
            types = TypeEntries(dlg);
            HWND readOnly = GetDlgItem(dlg, chx1);
            readOnlyShown = readOnly != nullptr && IsWindowVisible(readOnly);
            // A name in a folder that does not exist: refused with the system's notice, and
            // the chooser stays.
            SendMessageA(GetDlgItem(dlg, cmb13), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>("N:\\Pages\\Fehlt\\Neu.dbf"));
            Press(dlg, IDOK);
            HWND box = nullptr;
            if (WaitFor([&] {
                    box = testing_support::FindMessageBox();
                    return box != nullptr && GetWindow(box, GW_OWNER) == dlg &&
                           testing_support::IsSetUp(box);
                })) {
                const testing_support::SeenBox seen = testing_support::ReadMessageBox(box);
                asked = seen.hasYes;
                refused = seen.hasOk && !seen.hasYes;
                testing_support::AnswerMessageBox(box, seen.hasNo ? IDNO : IDOK);
                WaitFor([&] { return !IsWindow(box); });
            }
            // Answered once the chooser has handled all that the refusal started: closing
            // would have ended it by then.
            DWORD_PTR ignored = 0;
            SendMessageTimeoutA(dlg, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
            stayed = IsWindow(dlg) && IsWindowVisible(dlg);
            if (stayed)
                Press(dlg, IDCANCEL);
        });
        fw::GetApp()->m_hInstance = c.strings != nullptr ? c.strings : GetModuleHandleA(nullptr);
        SendMessageA(host.Item(IDC_ADDRESSBOOK_BROWSE), BM_CLICK, 0, 0);
        fw::GetApp()->m_hInstance = GetModuleHandleA(nullptr);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(types, c.types);
        EXPECT_FALSE(readOnlyShown) << "the read-only box is hidden";
        EXPECT_TRUE(refused) << "a folder that does not exist is refused";
        EXPECT_FALSE(asked) << "nothing is offered for creation in a folder that does not exist";
        EXPECT_TRUE(stayed) << "the chooser stays after the refusal";
        EXPECT_EQ(FileContent("N:\\Pages\\Fehlt\\Neu.dbf"), "<none>");
        EXPECT_EQ(fw::GetWindowTextOf(host.Item(IDC_ADDRESSBOOK_FILE)), kExistingBook);
    }
    FreeLibrary(noStrings);
}

TEST(JournalPage, TheBrowserHasNoNewFolderButtonAndNoOkOnAnItemWithoutAPath) {
    CJournalPage page(g_faxPicture, kComCtl6, g_messages, g_codePage);
    Host host(page, IDD_PAGE_JOURNAL);
    ASSERT_TRUE(host.Created());
    page.SetDir("N:\\Fax");
    page.UpdateData(FALSE);
    // My Computer: an item of the shell with no folder of the file system behind it.
    LPITEMIDLIST computer = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer), S_OK);
    bool newFolderShown = true, okOnFolder = false, okOnComputer = true;
    DialogDriver driver(kBrowseTree, [&](HWND dlg) {
        HWND newFolder = GetDlgItem(dlg, 0x3746);
        newFolderShown = newFolder != nullptr && IsWindowVisible(newFolder);
        WaitFor([&] { return ItemText(dlg, kBrowseStatus) == "N:\\Fax"; });
        okOnFolder = IsWindowEnabled(GetDlgItem(dlg, IDOK)) != FALSE;
        SendMessageA(dlg, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(computer));
        WaitFor([&] { return !IsWindowEnabled(GetDlgItem(dlg, IDOK)); }, 2000);
        okOnComputer = IsWindowEnabled(GetDlgItem(dlg, IDOK)) != FALSE;
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    SendMessageA(host.Item(IDC_JOURNAL_BROWSE), BM_CLICK, 0, 0);
    ASSERT_TRUE(driver.Join());
    CoTaskMemFree(computer);
    EXPECT_FALSE(newFolderShown) << "no button to make a new folder";
    EXPECT_TRUE(okOnFolder) << "OK on a folder";
    EXPECT_FALSE(okOnComputer) << "OK on an item without a file-system path";
}

TEST(PageScreenshots, EachPageInTheWizardWindow) {
    struct Shot {
        const char* name;
        std::function<std::unique_ptr<fw::CDialog>()> make;
        UINT templateId;
    } shots[] = {
        {"page_welcome", [] { return std::make_unique<CWelcomePage>(g_welcomePicture); },
         IDD_PAGE_WELCOME},
        {"page_role_client", [] { return std::make_unique<CRolePage>(g_faxPicture, 0, 1); },
         IDD_PAGE_ROLE},
        {"page_role_server", [] { return std::make_unique<CRolePage>(g_faxPicture, 1, 1); },
         IDD_PAGE_ROLE},
        {"page_journal",
         [] {
             auto page =
                 std::make_unique<CJournalPage>(g_faxPicture, kComCtl6, g_messages, g_codePage);
             page->SetDir("N:\\Fax");
             return page;
         },
         IDD_PAGE_JOURNAL},
        {"page_addressbook",
         [] {
             auto page = std::make_unique<CAddressBookPage>(g_addressBookPicture, kComCtl581,
                                                            g_messages, g_codePage, g_files);
             page->SetFile(kExistingBook);
             return page;
         },
         IDD_PAGE_ADDRESSBOOK},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        auto page = shot.make();
        Host host(*page, shot.templateId);
        ASSERT_TRUE(host.Created());
        if (auto* journal = dynamic_cast<CJournalPage*>(page.get()))
            journal->ShowRoleText(true);
        EXPECT_TRUE(testing_support::SaveScreenshot(host.Wizard(), shot.name));
    }
    // Each page as a user of a dark high-contrast scheme sees it.
    const testing_support::SystemColours dark(testing_support::DarkScheme());
    g_highContrast = true;
    for (const PageKind& kind : Pages()) {
        std::string name = std::string("page_") + kind.name + "_dark";
        std::replace(name.begin(), name.end(), ' ', '_');
        SCOPED_TRACE(name);
        auto page = MakeContrastPage(kind.templateId);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        if (auto* journal = dynamic_cast<CJournalPage*>(page.get()))
            journal->ShowRoleText(true);
        EXPECT_TRUE(testing_support::SaveScreenshot(host.Wizard(), name));
    }
    g_highContrast = false;
}

} // namespace

namespace {

struct TipSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindTipProc(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<TipSearch*>(lp);
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpiA(cls, TOOLTIPS_CLASSA) == 0 && GetWindow(hwnd, GW_OWNER) == search->owner) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

TEST(PathPages, TheClassicBrowseImageTakesTheNewButtonFace) {
    // Below version 6 the image is a copy with the button face of its moment in it.
    const COLORREF newFace = RGB(10, 200, 30);
    for (int kindIndex : {2, 3}) {
        const PageKind& kind = Pages()[static_cast<size_t>(kindIndex)];
        SCOPED_TRACE(kind.name);
        std::unique_ptr<fw::CDialog> page;
        if (kindIndex == 2)
            page = std::make_unique<CJournalPage>(g_faxPicture, kComCtl581, g_messages, g_codePage);
        else
            page = std::make_unique<CAddressBookPage>(g_addressBookPicture, kComCtl581, g_messages,
                                                      g_codePage, g_files);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        HWND button = host.Item(kind.buttonId);
        const auto corner = [button] {
            const auto bitmap =
                reinterpret_cast<HBITMAP>(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0));
            const fw::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
            const fw::SelectedObject selected(dc.Get(), bitmap);
            return selected ? GetPixel(dc.Get(), 0, 0) : CLR_INVALID;
        };
        EXPECT_EQ(corner(), GetSysColor(COLOR_BTNFACE));
        const testing_support::SystemColours colours({{COLOR_BTNFACE, newFace}});
        SendMessageA(host.Wizard(), WM_SYSCOLORCHANGE, 0, 0);
        EXPECT_EQ(corner(), newFace);
    }
}

TEST(PathPages, BrowseButtonsHaveAnAccessibleNameAndATooltipAndKeepTheirImage) {
    struct Case {
        const char* what;
        size_t kind;
        DWORD version;
        UINT textId;
        const char* text;
    } cases[] = {
        {"journal, image list", 2, kComCtl6, IDS_TIP_BROWSE_JOURNAL, "Ordner ausw\xE4hlen..."},
        {"address book, classic bitmap", 3, kComCtl581, IDS_TIP_BROWSE_ADDRESSBOOK,
         "Adressbuch ausw\xE4hlen..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageKind& kind = Pages()[c.kind];
        std::unique_ptr<fw::CDialog> page;
        if (c.kind == 2)
            page = std::make_unique<CJournalPage>(g_faxPicture, c.version, g_messages, g_codePage);
        else
            page = std::make_unique<CAddressBookPage>(g_addressBookPicture, c.version, g_messages,
                                                      g_codePage, g_files);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        HWND button = host.Item(kind.buttonId);
        EXPECT_EQ(fw::LoadStr(c.textId), c.text);
        EXPECT_EQ(fw::GetWindowTextOf(button), c.text);
        if (c.version == kComCtl581) {
            EXPECT_NE(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        } else {
            BUTTON_IMAGELIST list = {};
            SendMessageA(button, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
            EXPECT_NE(list.himl, nullptr);
        }
        TipSearch search{host.Wizard(), nullptr};
        EnumThreadWindows(GetCurrentThreadId(), FindTipProc, reinterpret_cast<LPARAM>(&search));
        ASSERT_NE(search.found, nullptr);
        EXPECT_EQ(SendMessageA(search.found, TTM_GETTOOLCOUNT, 0, 0), 1);
        char text[128] = {};
        TOOLINFOA tool = {};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = host.Page();
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = text;
        SendMessageA(search.found, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
        EXPECT_STREQ(text, c.text);
        EXPECT_TRUE(testing_support::SaveScreenshot(
            host.Wizard(), std::string("page_tip_") + (c.kind == 2 ? "journal" : "book")));
    }
}

} // namespace
