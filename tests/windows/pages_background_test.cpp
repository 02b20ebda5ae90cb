// How the four pages draw in a real wizard: the background picture over the whole page and the
// plain dialog background without it, the control colours and the brushes kept across repaints,
// and high contrast, under which the texts take the scheme's colours and the picture goes.
#include "PageBench.h"
#include "framework/Handle.h"
#include "res/resource.h"
#include "support/MessagePump.h"
#include "support/Screenshot.h"
#include "support/SystemColours.h"
#include "support/Surface.h"
#include "widgets/win/JpegImage.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace testing_support;

// What the page draws of itself (background and client, no child windows) at this size, on
// magenta; without the erase, what its paint alone covers.
std::unique_ptr<testing_support::Surface> PrintPage(HWND page, const RECT& client,
                                                    bool erase = true) {
    auto surface =
        std::make_unique<testing_support::Surface>(client.right, client.bottom, RGB(255, 0, 255));
    SendMessageA(page, WM_PRINT, reinterpret_cast<WPARAM>(surface->Dc()),
                 (erase ? PRF_ERASEBKGND : 0) | PRF_CLIENT);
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
        widgets::CJpegImage picture;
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
            // The picture alone covers the page: what the erase would leave does not count.
            auto drawn = PrintPage(host.Page(), client, !withPicture);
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
widgets::CPagePicture& PictureOf(const PageKind& kind) {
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
        const widgets::CJpegImage* image = PictureOf(kind).Image();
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
    widgets::CJpegImage picture;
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
            TestContrast contrast;
            auto page = MakeContrastPage(kind.templateId, contrast);
            contrast.on = true;
            Host host(*page, kind.templateId);
            ASSERT_TRUE(host.Created());
            if (kind.templateId == IDD_PAGE_JOURNAL)
                static_cast<pages::CJournalPage&>(*page).ShowRoleText(true);
            HWND text = host.Item(kind.textId);
            EXPECT_GT(PixelsOfColour(text, scheme.text), 20) << "no text in the scheme's colour";
            // The group box's caption, above the controls inside it.
            if (kind.groupId != 0) {
                EXPECT_GT(PixelsOfColour(host.Item(kind.groupId), scheme.text, 12), 10)
                    << "no caption in the scheme's colour";
            }
            // Switched off, the document's own colours come back.
            contrast.on = false;
            SendMessageA(host.Wizard(), WM_SYSCOLORCHANGE, 0, 0);
            EXPECT_EQ(PixelsOfColour(text, scheme.text), 0) << "the scheme's colour stayed";
        }
    }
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

        TestContrast contrast;
        contrast.on = true;
        auto page = MakeContrastPage(kind.templateId, contrast);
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
        contrast.on = false;
        SendMessageA(host.Wizard(), WM_SYSCOLORCHANGE, 0, 0);
        expectPage(false, "switched off, told by a change of the system's colours");
        contrast.on = true;
        SendMessageA(host.Wizard(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        expectPage(true, "switched on, told by a change of the settings");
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
    pages::CRolePage page(g_faxPicture, 1, 0, g_systemContrast);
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

} // namespace
