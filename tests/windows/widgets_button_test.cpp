// The browse button: bitmaps 629 and 631 themselves; the image-list way (one masked image,
// centred with its margins, magenta transparent) and the classic way (light grey becomes the
// button face of that moment); a missing bitmap, a second image of either kind, a button
// that outlives its object; both buttons as the button draws them.
#include "framework/Resource.h"
#include "widgets/win/BitmapButtonEx.h"
#include "framework/Handle.h"
#include "TestResources.h"
#include "res/resource.h"
#include "support/Screenshot.h"
#include "support/Surface.h"
#include "support/SystemColours.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using testing_support::Surface;

constexpr int kWidth = 16;
constexpr int kHeight = 15;
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kSentinel = RGB(1, 2, 3);

// The picture and colour that each way is meant for.
UINT PictureFor(bool useImageList) {
    return useImageList ? IDB_BROWSE_MAGENTA : IDB_BROWSE_GREY;
}
COLORREF BackgroundFor(bool useImageList) {
    return useImageList ? kMagenta : kGrey;
}

// The bitmap resource as the system loads it.
std::vector<COLORREF> Stored(UINT id) {
    fw::OwnedBitmap bitmap(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
    return bitmap ? testing_support::PixelsOf(bitmap.Get()) : std::vector<COLORREF>();
}

// Each stored pixel, with the background colour in place of `from`, compared with what was
// drawn; counts the pixels that differ and reports the first.
template <typename F>
int CountDifferences(const std::vector<COLORREF>& stored, COLORREF from, COLORREF background,
                     F drawn) {
    int differences = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF source = stored[y * kWidth + x];
            const COLORREF expected = source == from ? background : source;
            const COLORREF actual = drawn(x, y);
            if (actual != expected && differences++ == 0)
                ADD_FAILURE() << "first at " << x << "," << y << ": expected " << std::hex
                              << expected << ", drawn " << actual;
        }
    }
    return differences;
}

BUTTON_IMAGELIST ImageListOf(HWND button) {
    BUTTON_IMAGELIST record = {};
    SendMessageA(button, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&record));
    return record;
}

HBITMAP BitmapOf(HWND button) {
    return reinterpret_cast<HBITMAP>(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0));
}

// The button's client area as the button draws it.
std::unique_ptr<Surface> Printed(HWND button) {
    RECT client;
    GetClientRect(button, &client);
    auto surface = std::make_unique<Surface>(client.right, client.bottom, kSentinel);
    SendMessageA(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface->Dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    return surface;
}

INT_PTR CALLBACK HostProc(HWND, UINT msg, WPARAM, LPARAM) {
    return msg == WM_INITDIALOG;
}

// The test dialog with its two push buttons, destroyed at the end of the test.
class BrowseButton : public ::testing::Test {
protected:
    void SetUp() override {
        InitCommonControls();
        m_hHost = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TEST_BROWSE),
                                     nullptr, HostProc, 0);
        ASSERT_NE(m_hHost, nullptr);
    }
    void TearDown() override {
        if (m_hHost != nullptr)
            DestroyWindow(m_hHost);
    }
    HWND Button(int id) const { return GetDlgItem(m_hHost, id); }

    HWND m_hHost = nullptr;
};

TEST(BrowsePictures, AreOneFolderOnMagentaAndOnLightGrey) {
    struct Picture {
        UINT id;
        COLORREF background;
    };
    const Picture pictures[] = {{IDB_BROWSE_MAGENTA, kMagenta}, {IDB_BROWSE_GREY, kGrey}};
    for (const Picture& p : pictures) {
        const fw::ResourceData found = fw::FindResourceData(p.id, RT_BITMAP);
        ASSERT_TRUE(found) << p.id;
        const auto* header = static_cast<const BITMAPINFOHEADER*>(found.bytes);
        EXPECT_EQ(header->biWidth, kWidth) << p.id;
        EXPECT_EQ(header->biHeight, kHeight) << p.id;
        // The classic way recolours a colour table only; a 24-bit picture would keep its grey.
        EXPECT_EQ(header->biBitCount, 8) << p.id;
        EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB)) << p.id;
        // Exactly one entry, reserved byte 0 included, is the background: no folder colour
        // may be masked or recoloured with it.
        const DWORD colours = header->biClrUsed ? header->biClrUsed : 256;
        const auto* table = reinterpret_cast<const RGBQUAD*>(
            reinterpret_cast<const std::uint8_t*>(header) + header->biSize);
        int backgrounds = 0;
        for (DWORD i = 0; i < colours; ++i) {
            const RGBQUAD& entry = table[i];
            if (RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue) == p.background &&
                entry.rgbReserved == 0)
                ++backgrounds;
        }
        EXPECT_EQ(backgrounds, 1) << p.id;
    }

    const std::vector<COLORREF> onMagenta = Stored(IDB_BROWSE_MAGENTA);
    const std::vector<COLORREF> onGrey = Stored(IDB_BROWSE_GREY);
    ASSERT_EQ(onMagenta.size(), static_cast<size_t>(kWidth * kHeight));
    ASSERT_EQ(onGrey.size(), onMagenta.size());
    int folder = 0;
    for (size_t i = 0; i < onMagenta.size(); ++i) {
        folder += onMagenta[i] != kMagenta;
        EXPECT_EQ(onMagenta[i] == kMagenta, onGrey[i] == kGrey) << "pixel " << i;
        if (onMagenta[i] != kMagenta) {
            EXPECT_EQ(onMagenta[i], onGrey[i]) << "pixel " << i;
        }
    }
    // The folder and the arrow fill a good part of the picture.
    EXPECT_GT(folder, kWidth * kHeight / 3);
    for (size_t corner : {0, kWidth - 1, kWidth * (kHeight - 1), kWidth * kHeight - 1})
        EXPECT_EQ(onMagenta[corner], kMagenta) << "corner " << corner;
}

TEST_F(BrowseButton, ImageListWayGivesOneMaskedImageCentredWithMargins) {
    widgets::CBitmapButtonEx button;
    button.Attach(Button(IDC_TEST_BROWSE_LIST));
    button.SetImage(IDB_BROWSE_MAGENTA, kMagenta, true);

    const BUTTON_IMAGELIST record = ImageListOf(button.m_hWnd);
    ASSERT_NE(record.himl, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(record.himl), 1);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(record.himl, &cx, &cy));
    EXPECT_EQ(cx, kWidth);
    EXPECT_EQ(cy, kHeight);
    EXPECT_EQ(record.margin.left, 2);
    EXPECT_EQ(record.margin.top, 2);
    EXPECT_EQ(record.margin.right, 2);
    EXPECT_EQ(record.margin.bottom, 2);
    EXPECT_EQ(record.uAlign, static_cast<UINT>(BUTTON_IMAGELIST_ALIGN_CENTER));
    EXPECT_EQ(BitmapOf(button.m_hWnd), nullptr);

    // On a coloured surface the magenta pixels show the surface, the folder its own colours.
    const COLORREF surfaceColour = RGB(20, 90, 200);
    Surface surface(kWidth, kHeight, surfaceColour);
    ASSERT_TRUE(ImageList_Draw(record.himl, 0, surface.Dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(CountDifferences(Stored(IDB_BROWSE_MAGENTA), kMagenta, surfaceColour,
                               [&](int x, int y) { return surface.At(x, y); }),
              0);
}

TEST_F(BrowseButton, ClassicWayPutsTheButtonFaceOfThatMomentInPlaceOfLightGrey) {
    const COLORREF atSetImage = RGB(30, 160, 90);
    const testing_support::SystemColours face({{COLOR_BTNFACE, atSetImage}});
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), atSetImage);
    widgets::CBitmapButtonEx button;
    button.Attach(Button(IDC_TEST_BROWSE_CLASSIC));
    button.SetImage(IDB_BROWSE_GREY, kGrey, false);
    // A later change of the system colours leaves the bitmap as it was made.
    const testing_support::SystemColours later({{COLOR_BTNFACE, RGB(200, 40, 40)}});

    const std::vector<COLORREF> shown = testing_support::PixelsOf(BitmapOf(button.m_hWnd));
    ASSERT_EQ(shown.size(), static_cast<size_t>(kWidth * kHeight));
    EXPECT_EQ(CountDifferences(Stored(IDB_BROWSE_GREY), kGrey, atSetImage,
                               [&](int x, int y) { return shown[y * kWidth + x]; }),
              0);
    EXPECT_EQ(ImageListOf(button.m_hWnd).himl, nullptr);
}

TEST_F(BrowseButton, AnotherImageReplacesTheFirstAndAMissingBitmapLeavesNone) {
    struct Call {
        UINT id; // 0: no call
        bool useImageList;
    };
    struct Case {
        const char* name;
        Call first, second;
        bool listShown, bitmapShown;
    };
    constexpr UINT kMissing = IDB_TEST_BROWSE_MISSING;
    const Case cases[] = {
        {"missing, image list", {0, true}, {kMissing, true}, false, false},
        {"missing, classic", {0, false}, {kMissing, false}, false, false},
        {"image list again", {IDB_BROWSE_MAGENTA, true}, {IDB_BROWSE_MAGENTA, true}, true, false},
        {"classic again", {IDB_BROWSE_GREY, false}, {IDB_BROWSE_GREY, false}, false, true},
        // the image of the other way must not stay on the button
        {"image list, then classic",
         {IDB_BROWSE_MAGENTA, true},
         {IDB_BROWSE_GREY, false},
         false,
         true},
        {"classic, then image list",
         {IDB_BROWSE_GREY, false},
         {IDB_BROWSE_MAGENTA, true},
         true,
         false},
        // a missing bitmap does not leave the earlier image behind
        {"image list, then missing", {IDB_BROWSE_MAGENTA, true}, {kMissing, true}, false, false},
        {"classic, then missing", {IDB_BROWSE_GREY, false}, {kMissing, false}, false, false},
    };
    for (const Case& c : cases) {
        widgets::CBitmapButtonEx button;
        button.Attach(Button(IDC_TEST_BROWSE_LIST));
        if (c.first.id != 0)
            button.SetImage(c.first.id, BackgroundFor(c.first.useImageList), c.first.useImageList);
        const HBITMAP firstBitmap = BitmapOf(button.m_hWnd);
        const HIMAGELIST firstList = ImageListOf(button.m_hWnd).himl;
        button.SetImage(c.second.id, BackgroundFor(c.second.useImageList), c.second.useImageList);

        const HIMAGELIST list = ImageListOf(button.m_hWnd).himl;
        const HBITMAP bitmap = BitmapOf(button.m_hWnd);
        EXPECT_EQ(list != nullptr, c.listShown) << c.name;
        EXPECT_EQ(bitmap != nullptr, c.bitmapShown) << c.name;
        if (c.listShown) {
            EXPECT_NE(list, firstList) << c.name;
            EXPECT_EQ(ImageList_GetImageCount(list), 1) << c.name;
        }
        if (c.bitmapShown) {
            EXPECT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP)) << c.name;
        }
        // The first call's bitmap is released, not leaked.
        if (firstBitmap != nullptr) {
            EXPECT_EQ(GetObjectType(firstBitmap), 0u) << c.name;
        }
        // The button draws what it is left with.
        RedrawWindow(button.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

TEST_F(BrowseButton, AButtonThatOutlivesItsObjectIsLeftWithoutImages) {
    for (bool useImageList : {true, false}) {
        HBITMAP bitmap = nullptr;
        {
            widgets::CBitmapButtonEx button;
            button.Attach(Button(IDC_TEST_BROWSE_LIST));
            button.SetImage(PictureFor(useImageList), BackgroundFor(useImageList), useImageList);
            ASSERT_TRUE(ImageListOf(button.m_hWnd).himl != nullptr ||
                        BitmapOf(button.m_hWnd) != nullptr);
            bitmap = BitmapOf(button.m_hWnd);
        }
        HWND control = Button(IDC_TEST_BROWSE_LIST);
        EXPECT_EQ(ImageListOf(control).himl, nullptr) << useImageList;
        EXPECT_EQ(BitmapOf(control), nullptr) << useImageList;
        if (bitmap != nullptr) {
            EXPECT_EQ(GetObjectType(bitmap), 0u) << useImageList;
        }
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

TEST_F(BrowseButton, BothWaysShowTheWholeFolderInTheMiddleOfTheButton) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    widgets::CBitmapButtonEx buttons[2];
    const int ids[2] = {IDC_TEST_BROWSE_LIST, IDC_TEST_BROWSE_CLASSIC};
    for (int b = 0; b < 2; ++b) {
        const bool useImageList = b == 0;
        HWND control = Button(ids[b]);
        RECT client;
        GetClientRect(control, &client);
        ASSERT_GE(client.right, kWidth + 4);
        ASSERT_GE(client.bottom, kHeight + 4);
        const auto bare = Printed(control);
        buttons[b].Attach(control);
        buttons[b].SetImage(PictureFor(useImageList), BackgroundFor(useImageList), useImageList);
        const auto shown = Printed(control);

        // Where the folder was drawn whole. Around it: through the image list's mask, what the
        // button draws without an image; in the classic bitmap, the face colour.
        const std::vector<COLORREF> stored = Stored(PictureFor(useImageList));
        ASSERT_EQ(stored.size(), static_cast<size_t>(kWidth * kHeight));
        int foundX = -1, foundY = -1;
        for (int oy = 0; oy + kHeight <= client.bottom && foundX < 0; ++oy) {
            for (int ox = 0; ox + kWidth <= client.right && foundX < 0; ++ox) {
                bool match = true;
                for (int i = 0; i < kWidth * kHeight && match; ++i) {
                    const int x = ox + i % kWidth, y = oy + i / kWidth;
                    COLORREF expected = stored[i];
                    if (expected == BackgroundFor(useImageList))
                        expected = useImageList ? bare->At(x, y) : face;
                    match = shown->At(x, y) == expected;
                }
                if (match) {
                    foundX = ox;
                    foundY = oy;
                }
            }
        }
        ASSERT_GE(foundX, 0) << "no whole folder, image list " << useImageList;
        EXPECT_NEAR(foundX, (client.right - kWidth) / 2, 1) << useImageList;
        EXPECT_NEAR(foundY, (client.bottom - kHeight) / 2, 1) << useImageList;
    }
    testing_support::SaveScreenshot(m_hHost, "browse_buttons");
}

} // namespace
