// The real LanAssist.exe at the display resolution its prefix was made for (96, 144 or 192
// pixels per inch): every page, the About box and a message box laid out without clipped or
// overlapping controls, the page pictures over the whole page, the text areas over their
// placeholders with their text inside, the About picture at its distance from the corner in
// proportion; screenshots named by resolution and window.
#include "framework/Resource.h"
#include "config/RegistryLayout.h"
#include "pages/BrowseImage.h"
#include "res/resource.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/DemoInstallation.h"
#include "support/RegistrySandbox.h"
#include "support/SeededRun.h"
#include "support/Screenshot.h"
#include "support/Surface.h"
#include "support/WizardDriver.h"
#include "widgets/win/JpegImage.h"
#include <windows.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// The resolution the prefix was made for: the command line's --dpi=N.
int Dpi() {
    static const int dpi = [] {
        const std::string option = testing_support::DriverOption("dpi");
        return option.empty() ? USER_DEFAULT_SCREEN_DPI : std::atoi(option.c_str());
    }();
    return dpi;
}

// Pixels at 96 pixels per inch that the About box keeps between its picture and the lower
// right corner of its client area.
constexpr int kAboutPictureRight = 11;
constexpr int kAboutPictureBottom = 8;
// The colour of the About picture's background, which the box shows as its button face.
constexpr COLORREF kAboutBackground = RGB(192, 192, 192);
// The colour around the folder of the classic browse-button bitmap; the other bitmap has the
// same folder on magenta.
constexpr COLORREF kBrowseBackground = RGB(192, 192, 192);

std::string Describe(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

RECT Offset(RECT r, int dx, int dy) {
    OffsetRect(&r, dx, dy);
    return r;
}

// The client area of a window in screen coordinates.
RECT ClientOnScreen(HWND window) {
    RECT r = {};
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// A visible control of a window, with its rectangle on the screen.
struct Control {
    int id;
    std::string type;
    LONG style;
    RECT rect;

    bool IsGroupBox() const {
        return lstrcmpiA(type.c_str(), "Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
    }
    // Etched lines and frames that the templates draw to the window's edge, and wider.
    bool IsEtched() const {
        const LONG kind = style & SS_TYPEMASK;
        return lstrcmpiA(type.c_str(), "Static") == 0 &&
               (kind == SS_ETCHEDHORZ || kind == SS_ETCHEDVERT || kind == SS_ETCHEDFRAME);
    }
    std::string Name() const { return type + " " + std::to_string(id) + " " + Describe(rect); }
};

// The visible direct children of a window, pages (child dialogs) left out.
std::vector<Control> VisibleControls(HWND parent) {
    std::vector<Control> controls;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || ClassOf(child) == "#32770")
            continue;
        Control c{GetDlgCtrlID(child),
                  ClassOf(child),
                  static_cast<LONG>(GetWindowLongPtrA(child, GWL_STYLE)),
                  {}};
        GetWindowRect(child, &c.rect);
        controls.push_back(c);
    }
    return controls;
}

// What a person would see as wrong with the controls of a window: one reaching out of the
// area it is seen through (its parent's client area, and that of every window around it), two
// that overlap, one lying partly in a group box. Etched lines and frames run to the window's
// edge, and as their templates make them wider, past its right edge: that end is only hidden.
std::vector<std::string> LayoutFaults(const std::vector<Control>& controls, const RECT& seen) {
    std::vector<std::string> faults;
    for (const Control& c : controls) {
        RECT allowed = seen;
        if (c.IsEtched())
            allowed.right = std::max(allowed.right, c.rect.right);
        if (!Contains(allowed, c.rect))
            faults.push_back(c.Name() + " reaches out of " + Describe(seen));
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            if (!Overlap(a.rect, b.rect))
                continue;
            if ((a.IsGroupBox() && Contains(a.rect, b.rect)) ||
                (b.IsGroupBox() && Contains(b.rect, a.rect)))
                continue;
            faults.push_back(
                a.Name() + " and " + b.Name() +
                (a.IsGroupBox() || b.IsGroupBox() ? " lie partly in each other" : " overlap"));
        }
    return faults;
}

void ExpectNoLayoutFaults(const std::vector<Control>& controls, const RECT& seen,
                          const std::string& what) {
    for (const std::string& fault : LayoutFaults(controls, seen))
        ADD_FAILURE() << what << ": " << fault;
}

// The page picture as the program decodes it (the driver's resources are the program's),
// stretched over a page of this size as a stretch copy that drops pixels does it; read without
// a flush per pixel.
std::unique_ptr<Surface> StretchedPicture(WORD id, int width, int height) {
    widgets::CJpegImage picture;
    HBITMAP bitmap = nullptr;
    BITMAP info = {};
    if (!picture.LoadFromResource(id, widgets::kJpegResourceType) ||
        FAILED(picture.GetBitmapHandle(bitmap)) ||
        GetObjectA(bitmap, sizeof info, &info) != sizeof info)
        return nullptr;
    auto result = std::make_unique<Surface>(width, height, RGB(0, 0, 0));
    fw::OwnedMemoryDc source(CreateCompatibleDC(nullptr));
    fw::SelectedObject selected(source.Get(), bitmap);
    SetStretchBltMode(result->Dc(), COLORONCOLOR);
    StretchBlt(result->Dc(), 0, 0, width, height, source.Get(), 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
    GdiFlush();
    return result;
}

// Whether the screen pixel is one of the reference's within a pixel of the same place: the
// picture's own drawing may round its source rectangle differently.
bool MatchesNear(const Surface& reference, int x, int y, COLORREF seen) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int rx = x + dx;
            const int ry = y + dy;
            if (rx >= 0 && ry >= 0 && rx < reference.Width() && ry < reference.Height() &&
                reference.AtUnflushed(rx, ry) == seen)
                return true;
        }
    return false;
}

// The page's pixels that no control covers, wherever the wizard lets them be seen, must be
// those of the page picture stretched over the whole page.
void ExpectPictureOverThePage(HWND page, HWND wizard, WORD pictureId,
                              const std::vector<Control>& controls, const std::string& what) {
    const RECT pageRect = ClientOnScreen(page);
    const RECT wizardClient = ClientOnScreen(wizard);
    RECT seen = {};
    IntersectRect(&seen, &pageRect, &wizardClient);
    const std::unique_ptr<Surface> reference =
        StretchedPicture(pictureId, pageRect.right - pageRect.left, pageRect.bottom - pageRect.top);
    ASSERT_TRUE(reference && reference->Valid()) << what << ": picture " << pictureId;
    const ScreenPixels screen(seen);
    ASSERT_GT(screen.Width(), 0) << what << ": the screen cannot be read";
    int compared = 0;
    int wrong = 0;
    std::string first;
    RECT spread = {};
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            const POINT at = {seen.left + x, seen.top + y};
            const bool covered =
                std::any_of(controls.begin(), controls.end(), [&](const Control& c) {
                    RECT around = c.rect;
                    InflateRect(&around, 1, 1);
                    return PtInRect(&around, at) != FALSE;
                });
            if (covered)
                continue;
            ++compared;
            const int px = at.x - pageRect.left;
            const int py = at.y - pageRect.top;
            const COLORREF pixel = screen.At(x, y);
            if (MatchesNear(*reference, px, py, pixel))
                continue;
            if (wrong++ == 0) {
                std::ostringstream out;
                out << "first at " << px << "," << py << ": 0x" << std::hex << pixel
                    << " where the picture has 0x" << reference->AtUnflushed(px, py);
                first = out.str();
                spread = {px, py, px + 1, py + 1};
            }
            spread = {std::min<LONG>(spread.left, px), std::min<LONG>(spread.top, py),
                      std::max<LONG>(spread.right, px + 1), std::max<LONG>(spread.bottom, py + 1)};
        }
    EXPECT_GT(compared, screen.Width() * screen.Height() / 3) << what;
    EXPECT_EQ(wrong, 0) << what << ": " << wrong << " of " << compared
                        << " uncovered pixels are not the page picture stretched over "
                        << Describe(pageRect) << "; " << first << ", all within "
                        << Describe(spread);
}

// The height of a line of the documents' body text, Arial 10 point, at the screen's resolution.
int BodyLineHeight() {
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontA(-MulDiv(10, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                             FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(screen, &metrics);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

// The text area lies exactly over its placeholder, and its last line ends inside it.
void ExpectTextInsideThePlaceholder(HWND page, int placeholderId, int textId,
                                    const std::string& what) {
    HWND placeholder = GetDlgItem(page, placeholderId);
    HWND text = GetDlgItem(page, textId);
    ASSERT_NE(placeholder, nullptr) << what;
    ASSERT_NE(text, nullptr) << what << ": no text area " << textId;
    RECT placeholderRect = {};
    RECT textRect = {};
    GetWindowRect(placeholder, &placeholderRect);
    GetWindowRect(text, &textRect);
    EXPECT_TRUE(EqualRect(&placeholderRect, &textRect))
        << what << ": the text area " << Describe(textRect) << " is not its placeholder "
        << Describe(placeholderRect);
    EXPECT_FALSE(IsWindowVisible(placeholder)) << what;
    EXPECT_TRUE(IsWindowVisible(text)) << what;

    DWORD_PTR lines = 0;
    DWORD_PTR lastLineStart = 0;
    DWORD_PTR position = 0;
    ASSERT_TRUE(
        SendMessageTimeoutA(text, EM_GETLINECOUNT, 0, 0, SMTO_NORMAL, kStepTimeoutMs, &lines));
    ASSERT_GT(lines, 1u) << what << ": the text area holds no document";
    SendMessageTimeoutA(text, EM_LINEINDEX, lines - 1, 0, SMTO_NORMAL, kStepTimeoutMs,
                        &lastLineStart);
    // The rich edit control answers a character index in wParam, as an edit control does, with
    // the position packed into the result; a pointer would not reach it from here.
    SendMessageTimeoutA(text, EM_POSFROMCHAR, lastLineStart, 0, SMTO_NORMAL, kStepTimeoutMs,
                        &position);
    const int lastLineTop = static_cast<short>(HIWORD(position));
    RECT client = {};
    GetClientRect(text, &client);
    EXPECT_LE(lastLineTop + BodyLineHeight(), client.bottom)
        << what << ": the last of " << lines << " lines starts at " << lastLineTop
        << " and runs past the text area's height " << client.bottom;
}

// The bounding box of the pixels that differ from the background colour.
RECT Extent(int width, int height, COLORREF background,
            const std::function<COLORREF(int, int)>& at) {
    RECT box = {width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

// The About picture as the resource has it: its size, and where in it something other than
// its background lies.
struct AboutPicture {
    SIZE size = {0, 0};
    RECT drawn = {};
};

AboutPicture ReadAboutPicture() {
    AboutPicture result;
    const BYTE* file = static_cast<const BYTE*>(fw::FindResourceData(IDB_ABOUT_DIB, "DIB").bytes);
    if (file == nullptr)
        return result;
    // A whole BMP file: the info header after the file header, the pixels at its offset.
    const auto* info = reinterpret_cast<const BITMAPINFO*>(file + sizeof(BITMAPFILEHEADER));
    const DWORD offset = reinterpret_cast<const BITMAPFILEHEADER*>(file)->bfOffBits;
    const int width = info->bmiHeader.biWidth;
    const int height = std::abs(info->bmiHeader.biHeight);
    Surface pixels(width, height, RGB(0, 0, 0));
    StretchDIBits(pixels.Dc(), 0, 0, width, height, 0, 0, width, height, file + offset, info,
                  DIB_RGB_COLORS, SRCCOPY);
    GdiFlush();
    result.size = {width, height};
    result.drawn = Extent(width, height, kAboutBackground,
                          [&](int x, int y) { return pixels.AtUnflushed(x, y); });
    return result;
}

// The About box's controls in place, and its picture at the distance from the lower right
// corner that 11 and 8 pixels at 96 pixels per inch make at this resolution.
void ExpectAboutBoxLaidOut(HWND about, const std::string& what) {
    const std::vector<Control> controls = VisibleControls(about);
    EXPECT_GE(controls.size(), 5u) << what;
    const RECT client = ClientOnScreen(about);
    ExpectNoLayoutFaults(controls, client, what);

    const AboutPicture picture = ReadAboutPicture();
    ASSERT_GT(picture.size.cx, 0) << "no picture " << IDB_ABOUT_DIB << " among the resources";
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int right = MulDiv(kAboutPictureRight, Dpi(), USER_DEFAULT_SCREEN_DPI);
    const int bottom = MulDiv(kAboutPictureBottom, Dpi(), USER_DEFAULT_SCREEN_DPI);
    const RECT place = {width - picture.size.cx - right, height - picture.size.cy - bottom,
                        width - right, height - bottom};
    for (const Control& c : controls)
        EXPECT_FALSE(Overlap(c.rect, Offset(place, client.left, client.top)))
            << what << ": the picture's place " << Describe(place) << " lies over " << c.Name();

    // Everything the box shows outside its controls is the picture.
    const ScreenPixels screen(client);
    ASSERT_EQ(screen.Width(), width) << what << ": the screen cannot be read";
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const RECT seen = Extent(width, height, face, [&](int x, int y) {
        const POINT at = {client.left + x, client.top + y};
        for (const Control& c : controls)
            if (PtInRect(&c.rect, at))
                return face;
        return screen.At(x, y);
    });
    const RECT expected = Offset(picture.drawn, place.left, place.top);
    EXPECT_TRUE(EqualRect(&seen, &expected))
        << what << ": the picture shows at " << Describe(seen) << ", expected at "
        << Describe(expected) << " in a client area of " << width << " x " << height;
}

// The browse button shows the bitmap of the resolution whole and centred, at its own size: the
// button's face colour stands for the light grey around the folder.
void ExpectBitmapCentred(HWND button, const std::string& what) {
    // The grey one of the size the program takes: its folder is that of the magenta one.
    const unsigned id = pages::ChooseBrowseImage(0, static_cast<unsigned>(Dpi())).bitmapId;
    fw::OwnedBitmap bitmap(static_cast<HBITMAP>(LoadImageA(
        GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP info = {};
    ASSERT_TRUE(bitmap && GetObjectA(bitmap.Get(), sizeof info, &info) == sizeof info)
        << "no bitmap " << id << " among the resources";
    // It grows with the page: 16 pixels wide at 96 pixels per inch, in proportion above.
    EXPECT_EQ(info.bmWidth, MulDiv(16, Dpi(), USER_DEFAULT_SCREEN_DPI)) << what;
    Surface art(info.bmWidth, info.bmHeight, RGB(0, 0, 0));
    {
        fw::OwnedMemoryDc source(CreateCompatibleDC(nullptr));
        fw::SelectedObject selected(source.Get(), bitmap.Get());
        BitBlt(art.Dc(), 0, 0, art.Width(), art.Height(), source.Get(), 0, 0, SRCCOPY);
        GdiFlush();
    }
    RECT rect = {};
    GetWindowRect(button, &rect);
    const ScreenPixels screen(rect);
    ASSERT_EQ(screen.Width(), rect.right - rect.left) << what << ": the screen cannot be read";
    // Half a pixel of rounding either way.
    const int centreX = (screen.Width() - art.Width()) / 2;
    const int centreY = (screen.Height() - art.Height()) / 2;
    int best = -1;
    POINT bestAt = {};
    int artPixels = 0;
    for (int oy = centreY - 1; oy <= centreY + 1; ++oy)
        for (int ox = centreX - 1; ox <= centreX + 1; ++ox) {
            int matching = 0;
            artPixels = 0;
            for (int y = 0; y < art.Height(); ++y)
                for (int x = 0; x < art.Width(); ++x) {
                    if (art.AtUnflushed(x, y) == kBrowseBackground)
                        continue;
                    ++artPixels;
                    const int sx = ox + x;
                    const int sy = oy + y;
                    if (sx >= 0 && sy >= 0 && sx < screen.Width() && sy < screen.Height() &&
                        screen.At(sx, sy) == art.AtUnflushed(x, y))
                        ++matching;
                }
            if (matching > best) {
                best = matching;
                bestAt = {ox, oy};
            }
        }
    EXPECT_EQ(best, artPixels) << what << ": the folder is not whole at the centre of the "
                               << screen.Width() << " x " << screen.Height() << " button; at best "
                               << best << " of its " << artPixels << " pixels at " << bestAt.x
                               << "," << bestAt.y;
}

// Saves what the window shows as scaling_<dpi>dpi_<name>.
void Screenshot(HWND window, const std::string& name) {
    EXPECT_TRUE(
        testing_support::SaveScreenshot(window, "scaling_" + std::to_string(Dpi()) + "dpi_" + name))
        << name;
}

// One page of the wizard and what lies on it.
struct PageCase {
    const char* name; // of its screenshot
    Page page;
    int placeholder;
    int text;
    WORD picture;
    int browse; // 0: none
};

const PageCase kPages[] = {
    {"welcome", Page::Welcome, IDC_WELCOME_PLACEHOLDER, IDC_WELCOME_TEXT, IDJ_WELCOME, 0},
    {"role", Page::Role, IDC_ROLE_PLACEHOLDER, IDC_ROLE_TEXT, IDJ_FAX, 0},
    {"journal", Page::Journal, IDC_JOURNAL_PLACEHOLDER, IDC_JOURNAL_TEXT, IDJ_FAX,
     IDC_JOURNAL_BROWSE},
    {"addressbook", Page::AddressBook, IDC_ADDRESSBOOK_PLACEHOLDER, IDC_ADDRESSBOOK_TEXT,
     IDJ_ADDRESSBOOK, IDC_ADDRESSBOOK_BROWSE},
};

// The page dialog once the wizard shows the page, or nullptr.
HWND WaitForPage(HWND wizard, Page shown) {
    if (!WaitFor([&] { return ShownPage(wizard) == shown; }, kStepTimeoutMs))
        return nullptr;
    return VisiblePage(wizard);
}

// The wizard's buttons and separator in place, the shown page over the page area, and on the
// page its controls, picture, text and browse button.
void ExpectPageLaidOut(HWND wizard, HWND page, const PageCase& c, const std::string& what) {
    const RECT wizardClient = ClientOnScreen(wizard);
    ExpectNoLayoutFaults(VisibleControls(wizard), wizardClient, what + ", wizard");

    RECT area = {};
    RECT pageRect = {};
    GetWindowRect(GetDlgItem(wizard, IDC_WIZARD_FRAME), &area);
    GetWindowRect(page, &pageRect);
    EXPECT_TRUE(EqualRect(&area, &pageRect)) << what << ": the page " << Describe(pageRect)
                                             << " is not over the page area " << Describe(area);

    const RECT pageClient = ClientOnScreen(page);
    RECT seen = {};
    IntersectRect(&seen, &wizardClient, &pageClient);
    const std::vector<Control> controls = VisibleControls(page);
    ExpectNoLayoutFaults(controls, seen, what);
    ExpectTextInsideThePlaceholder(page, c.placeholder, c.text, what);
    ExpectPictureOverThePage(page, wizard, c.picture, controls, what);
    if (c.browse != 0) {
        ASSERT_NE(GetDlgItem(page, c.browse), nullptr) << what;
        ExpectBitmapCentred(GetDlgItem(page, c.browse), what + ", browse button");
    }
}

// Cancel, and Yes to the question whether to end.
void End(const WizardDriver& wizard) {
    ASSERT_TRUE(wizard.Click(IDCANCEL));
    HWND box = wizard.Program().WaitForMessageBox(kStepTimeoutMs);
    ASSERT_NE(box, nullptr) << "no question after Cancel";
    testing_support::AnswerMessageBox(box, IDYES);
    DWORD exitCode = 0;
    EXPECT_TRUE(wizard.Program().WaitForExit(kStepTimeoutMs, exitCode)) << "still running";
}

// The program installed and started at this resolution, its wizard showing a page that lies
// wholly on the screen, as what the tests read from the screen must be on it.
class Scaling : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_run.Start()) << m_run.Fault();
        m_wizard.emplace(m_run.Program());
        ASSERT_TRUE(m_wizard->Show()) << "the wizard with a page did not show";
        RECT frame = {};
        GetWindowRect(m_wizard->Window(), &frame);
        const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        ASSERT_TRUE(Contains(screen, frame)) << "the wizard " << Describe(frame)
                                             << " is not wholly on the screen " << Describe(screen);
    }

    // Started on the installation, ended by force when a test leaves it open, before the
    // registry is given back.
    SeededRun m_run{Server1()};
    std::optional<WizardDriver> m_wizard;
};

TEST(Resolution, IsTheOneThePrefixWasMadeFor) {
    HDC screen = GetDC(nullptr);
    const int x = GetDeviceCaps(screen, LOGPIXELSX);
    const int y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(x, Dpi());
    EXPECT_EQ(y, Dpi());
}

// As the system reads the program's manifest when it starts it.
TEST(Manifest, DeclaresTheProgramAwareOfTheSystemsResolution) {
    ASSERT_FALSE(ProgramPath().empty()) << "the path of LanAssist.exe is the driver's argument";
    ACTCTXA request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = ProgramPath().c_str();
    request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    HANDLE context = CreateActCtxA(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    const struct {
        const wchar_t* space;
        const wchar_t* name;
        const char* what;
        const wchar_t* value;
    } settings[] = {
        // read up to Windows 10 1511
        {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", "dpiAware",
         L"true"},
        // read from Windows 10 1607 on, in place of the one above
        {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness", "dpiAwareness",
         L"system"},
    };
    for (const auto& s : settings) {
        wchar_t value[64] = {};
        SIZE_T written = 0;
        EXPECT_TRUE(QueryActCtxSettingsW(0, context, s.space, s.name, value, 64, &written))
            << "no setting " << s.what << ", error " << GetLastError();
        EXPECT_EQ(std::wstring(value), std::wstring(s.value)) << s.what;
    }
    ReleaseActCtx(context);
}

TEST_F(Scaling, PagesAboutBoxAndMessageBoxAreLaidOutWholeWithTheirPicturesAndTexts) {
    const WizardDriver& wizard = *m_wizard;
    for (size_t i = 0; i < std::size(kPages); ++i) {
        const PageCase& c = kPages[i];
        const std::string what = std::string(c.name) + " page at " + std::to_string(Dpi());
        if (i > 0) {
            ASSERT_TRUE(wizard.Click(IDOK)) << what;
        }
        HWND page = WaitForPage(wizard.Window(), c.page);
        ASSERT_NE(page, nullptr) << what << " did not show";
        ASSERT_EQ(wizard.Program().FindBox(), nullptr) << what << ": a message box";
        // As the page paints itself when shown: the screenshot's own repaint of the whole
        // wizard comes after.
        ASSERT_TRUE(WaitUntilPainted(wizard.Window(), kStepTimeoutMs)) << what << " still paints";
        ExpectPageLaidOut(wizard.Window(), page, c, what);
        Screenshot(wizard.Window(), c.name);
    }

    ASSERT_TRUE(wizard.OpenAbout());
    HWND about = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (about = wizard.FindAbout()) != nullptr; }, kStepTimeoutMs))
        << "no About box";
    EXPECT_EQ(GetWindow(about, GW_OWNER), wizard.Window()) << "the About box belongs to the wizard";
    ASSERT_TRUE(SyncWith(about, kStepTimeoutMs));
    Screenshot(about, "about");
    ExpectAboutBoxLaidOut(about, "About box at " + std::to_string(Dpi()));
    SendNotifyMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(about); }, kStepTimeoutMs));

    // The question before the wizard ends: two buttons, an icon and a text of two lines.
    ASSERT_TRUE(wizard.Click(IDCANCEL));
    HWND box = wizard.Program().WaitForMessageBox(kStepTimeoutMs);
    ASSERT_NE(box, nullptr) << "no question after Cancel";
    ASSERT_TRUE(WaitFor([&] { return testing_support::IsSetUp(box); }));
    Screenshot(box, "message");
    const std::vector<Control> controls = VisibleControls(box);
    EXPECT_GE(controls.size(), 4u) << "icon, text, Yes and No";
    ExpectNoLayoutFaults(controls, ClientOnScreen(box), "message box at " + std::to_string(Dpi()));
    testing_support::AnswerMessageBox(box, IDNO);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }, kStepTimeoutMs));
    End(wizard);
}

// Among the wizard's children the page area's etched frame lies over the whole page: whenever
// it repaints on its own, the page must still show whole, or the frame's grey and white lines
// cross the page's picture.
TEST_F(Scaling, ThePageStaysWholeWhenThePageAreaRepaints) {
    const WizardDriver& wizard = *m_wizard;
    const PageCase& welcome = kPages[0];
    HWND page = WaitForPage(wizard.Window(), welcome.page);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitUntilPainted(wizard.Window(), kStepTimeoutMs));
    RedrawWindow(GetDlgItem(wizard.Window(), IDC_WIZARD_FRAME), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(WaitUntilPainted(wizard.Window(), kStepTimeoutMs));
    ExpectPictureOverThePage(page, wizard.Window(), welcome.picture, VisibleControls(page),
                             "welcome page after its area repainted");
    End(wizard);
}

} // namespace
