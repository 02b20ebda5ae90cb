// The page pictures decoded from the program's resources and from memory: natural size, the
// bitmap, drawing upright over a whole rectangle; loads of what is missing, cut short or no
// JPEG at all; a second load; drawing band by band; the picture shared by the pages; the COM
// owner's single release; how the pictures are encoded; a screenshot of each picture at page
// size.
#include "framework/Resource.h"
#include "support/Screenshot.h"
#include "support/Surface.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "framework/ComPtr.h"
#include "framework/Handle.h"
#include "res/resource.h"
#include "widgets/win/DrawInBands.h"
#include "widgets/win/JpegImage.h"
#include "widgets/win/PagePicture.h"

namespace {

using Bytes = std::vector<BYTE>;
using testing_support::Surface;

// The resource type the pictures are stored under. FindResourceData and LoadFromResource need it
// together with the id, so the right id under another type finds nothing.
constexpr char kType[] = "JPG";
constexpr int kPictureWidth = 562;
constexpr int kPictureHeight = 374;
// A column that no motif covers: the blue band shows there at the top.
constexpr int kBandColumn = 330;
// The first row of the lower two thirds, where the pages' text and controls lie.
constexpr int kLowerPart = (kPictureHeight + 2) / 3;
// Test surfaces start out filled with this colour, so a pixel that still has it counts as not
// drawn.
constexpr COLORREF kSentinel = RGB(1, 2, 3);

struct Picture {
    WORD id;
    const char* screenshot;
};
// The tests that loop over this table hold each entry to the same size, the same blue and white
// areas and the same JPEG format, so a picture added here must meet them all.
const Picture kPictures[] = {
    {IDJ_WELCOME, "picture_190"}, {IDJ_ADDRESSBOOK, "picture_191"}, {IDJ_FAX, "picture_192"}};

// Returns a copy of the resource, or an empty vector when it isn't found. Callers check for that
// before they index or cut the bytes.
Bytes ResourceBytes(WORD id, const char* type = kType) {
    const fw::ResourceData found = fw::FindResourceData(id, type);
    const BYTE* bytes = static_cast<const BYTE*>(found.bytes);
    return found ? Bytes(bytes, bytes + found.size) : Bytes();
}

// The channels are promoted to int before the sum, so red 200 plus 80 is 280 and doesn't wrap. For
// example (40, 80, 140) passes: 140 reaches 130, 120 and 130. The sentinel (1, 2, 3) fails on its
// first test.
bool IsBandBlue(COLORREF c) {
    return GetBValue(c) >= 130 && GetBValue(c) >= GetRValue(c) + 80 &&
           GetBValue(c) >= GetGValue(c) + 50;
}

// JPEG is lossy, so white areas may come back a little off 255; down to 245 is accepted.
bool IsNearWhite(COLORREF c) {
    return GetRValue(c) >= 245 && GetGValue(c) >= 245 && GetBValue(c) >= 245;
}

// The display's pixels per inch across and down.
SIZE ScreenPixelsPerInch() {
    // A DC from GetDC has to go back through ReleaseDC, not DeleteDC.
    HDC screen = GetDC(nullptr);
    const SIZE ppi = {GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return ppi;
}

// A picture without a bitmap gives an empty vector. Two such results would compare equal, so a
// test that compares pixels must first make sure they are there.
std::vector<COLORREF> PixelsOf(const widgets::CJpegImage& image) {
    HBITMAP bitmap = nullptr;
    if (image.GetBitmapHandle(bitmap) != S_OK)
        return {};
    return testing_support::PixelsOf(bitmap);
}

// What the pages rely on: the size gives the bitmap's pixels at the display's resolution, the
// bitmap is the whole picture, blue at the top and white in the lower two thirds.
void ExpectPagePicture(const widgets::CJpegImage& image) {
    // A failing ASSERT leaves only this function; the calling test carries on with its next
    // statement.
    const SIZE ppi = ScreenPixelsPerInch();
    LONG width = 0;
    LONG height = 0;
    ASSERT_EQ(image.GetWidth(width), S_OK);
    ASSERT_EQ(image.GetHeight(height), S_OK);
    // The sizes come in units of 2540 to the inch and MulDiv rounds to the nearest pixel. At 96
    // ppi a width of 14870 gives 14870 * 96 / 2540 = 562.02, so 562.
    EXPECT_EQ(MulDiv(width, ppi.cx, 2540), kPictureWidth) << width << " at " << ppi.cx << " ppi";
    EXPECT_EQ(MulDiv(height, ppi.cy, 2540), kPictureHeight) << height << " at " << ppi.cy;

    HBITMAP bitmap = nullptr;
    ASSERT_EQ(image.GetBitmapHandle(bitmap), S_OK);
    BITMAP info = {};
    // GetObject returns the number of bytes it wrote, which is the full structure only for a valid
    // bitmap handle.
    ASSERT_EQ(GetObjectA(bitmap, sizeof(info), &info), static_cast<int>(sizeof(info)));
    EXPECT_EQ(info.bmWidth, kPictureWidth);
    EXPECT_EQ(info.bmHeight, kPictureHeight);

    const std::vector<COLORREF> pixels = testing_support::PixelsOf(bitmap);
    // Must stop the function on a wrong count, because the loops below index the vector by the
    // expected size.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kPictureWidth) * kPictureHeight);
    for (int y = 0; y < 4; ++y)
        EXPECT_TRUE(IsBandBlue(pixels[y * kPictureWidth + kBandColumn]))
            << std::hex << pixels[y * kPictureWidth + kBandColumn] << " in row " << std::dec << y;
    // Counted rather than checked pixel by pixel, so a bad picture gives one message instead of
    // thousands.
    int notWhite = 0;
    // kLowerPart is 376 / 3 = 125, the third rounded up, so the indexes run from 125 * 562 = 70250
    // to 210187, the last pixel of row 373.
    for (int i = kLowerPart * kPictureWidth; i < kPictureWidth * kPictureHeight; ++i)
        notWhite += IsNearWhite(pixels[i]) ? 0 : 1;
    EXPECT_EQ(notWhite, 0) << "pixels of the lower two thirds below 245";
}

TEST(PagePicture, LoadsFromTheResourceAndFromMemoryAtItsSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.id);
        widgets::CJpegImage fromResource;
        ASSERT_TRUE(fromResource.LoadFromResource(p.id, kType));
        ExpectPagePicture(fromResource);

        // The same bytes that LoadFromResource finds, passed in as a plain buffer: both ways of
        // loading must end in the same kind of picture.
        const Bytes bytes = ResourceBytes(p.id);
        widgets::CJpegImage fromMemory;
        ASSERT_TRUE(fromMemory.LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size())));
        ExpectPagePicture(fromMemory);
    }
}

TEST(PagePicture, RendersUprightOverTheWholeRectangle) {
    const struct {
        const char* name;
        SIZE surface;
        RECT rect;
    } cases[] = {
        {"the page, a little lower than the picture", {560, 364}, {0, 0, 560, 364}},
        // Drawn from the surface's corner instead of the rectangle's, it would miss part.
        {"shrunk, away from the corner", {400, 300}, {30, 20, 330, 220}},
        {"enlarged, away from the corner", {800, 600}, {15, 25, 790, 590}},
    };
    for (const Picture& p : kPictures) {
        widgets::CJpegImage image;
        ASSERT_TRUE(image.LoadFromResource(p.id, kType));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << p.id << ", " << c.name);
            Surface surface(c.surface.cx, c.surface.cy, kSentinel);
            ASSERT_TRUE(image.Render(surface.Dc(), c.rect));
            int uncovered = 0;
            int overdrawn = 0;
            for (int y = 0; y < c.surface.cy; ++y)
                for (int x = 0; x < c.surface.cx; ++x) {
                    // PtInRect leaves out the right and bottom edges, as GDI does when it fills a
                    // rectangle: in {30, 20, 330, 220} column 329 must be drawn and column 330
                    // must keep the sentinel.
                    const POINT at = {x, y};
                    const bool sentinel = surface.At(x, y) == kSentinel;
                    if (PtInRect(&c.rect, at))
                        uncovered += sentinel ? 1 : 0;
                    else
                        overdrawn += sentinel ? 0 : 1;
                }
            EXPECT_EQ(uncovered, 0) << "pixels of the rectangle left as they were";
            EXPECT_EQ(overdrawn, 0) << "pixels drawn outside the rectangle";
            const int width = c.rect.right - c.rect.left;
            // The band column scaled to the drawn width. For {30, 20, 330, 220} it is 30 + 330 *
            // 300 / 562, rounded to 30 + 176 = 206.
            const int bandX = c.rect.left + MulDiv(kBandColumn, width, kPictureWidth);
            const COLORREF top = surface.At(bandX, c.rect.top);
            // The bottom edge is exclusive, so the last drawn row is one above it. A picture drawn
            // upside down would show white at the top and blue here.
            const COLORREF bottom = surface.At(bandX, c.rect.bottom - 1);
            EXPECT_TRUE(IsBandBlue(top)) << std::hex << top;
            EXPECT_TRUE(IsNearWhite(bottom)) << std::hex << bottom;
            // Shrunk in the system's default stretch mode, neighbouring rows are ANDed
            // together, which cuts dark stripes into the fade.
            for (int y = c.rect.top + 1; y < c.rect.bottom; ++y) {
                const COLORREF above = surface.At(bandX, y - 1);
                const COLORREF here = surface.At(bandX, y);
                // From the blue band down to white no channel may fall by more than 3 from one row
                // to the next: 200 followed by 197 passes, 200 followed by 196 fails.
                EXPECT_TRUE(GetRValue(here) + 3 >= GetRValue(above) &&
                            GetGValue(here) + 3 >= GetGValue(above) &&
                            GetBValue(here) + 3 >= GetBValue(above))
                    << std::hex << above << " over " << here << " in row " << std::dec << y;
            }
            // BLACKONWHITE is the mode a new DC starts with, so any other value here was left
            // behind by Render.
            EXPECT_EQ(GetStretchBltMode(surface.Dc()), BLACKONWHITE) << "the mode is restored";
        }
        EXPECT_FALSE(image.Render(nullptr, RECT{0, 0, 10, 10})) << "no drawing context";
    }
}

TEST(PagePicture, WhatIsMissingCutShortOrNoJpegLeavesTheObjectEmpty) {
    const Bytes jpeg = ResourceBytes(IDJ_WELCOME);
    // The shortened cases below take iterators into these bytes, which an empty vector couldn't
    // give.
    ASSERT_FALSE(jpeg.empty());
    const Bytes text = {'k', 'e', 'i', 'n', ' ', 'B', 'i', 'l', 'd'};
    // The inner lambda keeps its own copy of the bytes. Most cases pass a temporary, which is gone
    // by the time the loop calls the loader.
    auto memory = [](Bytes bytes) {
        return [bytes](widgets::CJpegImage& image) {
            return image.LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size()));
        };
    };
    const struct {
        const char* name;
        std::function<bool(widgets::CJpegImage&)> load;
    } cases[] = {
        {"an id without a picture",
         [](widgets::CJpegImage& image) { return image.LoadFromResource(189, kType); }},
        {"a picture's id under another type",
         [](widgets::CJpegImage& image) { return image.LoadFromResource(IDJ_WELCOME, "RTF"); }},
        // The system's decoder reads BMP files as well; the pages' pictures are JPEGs.
        {"a BMP picture",
         [](widgets::CJpegImage& image) { return image.LoadFromResource(IDB_ABOUT_DIB, "DIB"); }},
        {"no bytes at all, with a size",
         [](widgets::CJpegImage& image) { return image.LoadFromMemory(nullptr, 100); }},
        {"text", memory(text)},
        {"zero bytes", memory(Bytes())},
        {"the start and end markers alone", memory(Bytes{0xFF, 0xD8, 0xFF, 0xD9})},
        // Cut short: no picture rather than one with its missing rows filled in.
        {"the first half of a JPEG", memory(Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2))},
        {"a JPEG without its end marker", memory(Bytes(jpeg.begin(), jpeg.end() - 2))},
        {"a JPEG cut inside its headers", memory(Bytes(jpeg.begin(), jpeg.begin() + 40))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        widgets::CJpegImage image;
        EXPECT_FALSE(c.load(image));
        // A made-up value that is only compared, never used as a handle. With 77 and 88 it shows
        // that the getters leave their output arguments alone when they return E_FAIL.
        HBITMAP bitmap = reinterpret_cast<HBITMAP>(static_cast<INT_PTR>(0x1234));
        LONG width = 77;
        LONG height = 88;
        EXPECT_EQ(image.GetBitmapHandle(bitmap), E_FAIL);
        EXPECT_EQ(image.GetWidth(width), E_FAIL);
        EXPECT_EQ(image.GetHeight(height), E_FAIL);
        EXPECT_EQ(bitmap, reinterpret_cast<HBITMAP>(static_cast<INT_PTR>(0x1234)));
        EXPECT_EQ(width, 77);
        EXPECT_EQ(height, 88);
        Surface surface(20, 10, kSentinel);
        EXPECT_FALSE(image.Render(surface.Dc(), RECT{0, 0, 20, 10}));
        EXPECT_EQ(surface.At(10, 5), kSentinel);
    }
}

TEST(PagePicture, ASecondLoadReplacesThePictureOnlyWhenItSucceeds) {
    widgets::CJpegImage welcome;
    ASSERT_TRUE(welcome.LoadFromResource(IDJ_WELCOME, kType));
    widgets::CJpegImage addressBook;
    ASSERT_TRUE(addressBook.LoadFromResource(IDJ_ADDRESSBOOK, kType));
    const std::vector<COLORREF> welcomePixels = PixelsOf(welcome);
    const std::vector<COLORREF> addressBookPixels = PixelsOf(addressBook);
    // If both pictures had the same pixels, or both were empty, the comparisons below couldn't
    // tell a kept picture from a replaced one.
    ASSERT_NE(welcomePixels, addressBookPixels);

    widgets::CJpegImage image;
    ASSERT_TRUE(image.LoadFromResource(IDJ_WELCOME, kType));
    HBITMAP before = nullptr;
    ASSERT_EQ(image.GetBitmapHandle(before), S_OK);
    const Bytes addressBookBytes = ResourceBytes(IDJ_ADDRESSBOOK);
    // The buffer is complete but the size passed is half of it, so the loader has to fail on what
    // it was told it may read.
    EXPECT_FALSE(image.LoadFromMemory(addressBookBytes.data(),
                                      static_cast<DWORD>(addressBookBytes.size() / 2)));
    EXPECT_FALSE(image.LoadFromResource(189, kType));
    HBITMAP after = nullptr;
    EXPECT_EQ(image.GetBitmapHandle(after), S_OK);
    // The same handle shows that the bitmap wasn't made anew; the pixel comparison after it shows
    // that nothing was decoded into it either.
    EXPECT_EQ(after, before) << "a failed load keeps the picture and its bitmap";
    EXPECT_EQ(PixelsOf(image), welcomePixels);

    EXPECT_TRUE(image.LoadFromResource(IDJ_ADDRESSBOOK, kType));
    EXPECT_EQ(PixelsOf(image), addressBookPixels) << "a successful load replaces the picture";
    ExpectPagePicture(image);
}

// A picture drawn band by band: each band of what the surface shows once, from the top down,
// with the clip narrowed to it; the clip as it was afterwards.
TEST(DrawInBands, DrawsEachBandOfWhatTheSurfaceShowsOnceAndRestoresTheClip) {
    const struct {
        const char* name;
        RECT clip;    // the surface's clip before, empty for none
        POINT origin; // the viewport's origin, as for a control's background
        RECT rect;
        // What the callback returns for each band. DrawInBands stops at the first false and
        // returns false itself.
        bool drawSucceeds;
        // The clip boxes the callback should see, in logical coordinates. Bands are 32 rows high,
        // counted from the top of the visible part, and the last takes the rest: 80 rows give 32,
        // 32 and 16. With the origin at (-20, -30) the surface shows logical columns from 20 and
        // rows from 30, so the bands are 30 to 62 and 62 to 80.
        std::vector<RECT> bands;
        // When nothing is visible the callback isn't called and the result is true. For an empty
        // rectangle it is called once under the unchanged clip, and its own result is returned.
        bool result;
    } cases[] = {
        {"the whole surface",
         {},
         {0, 0},
         {0, 0, 100, 80},
         true,
         {{0, 0, 100, 32}, {0, 32, 100, 64}, {0, 64, 100, 80}},
         true},
        {"only what the clip shows",
         {10, 5, 90, 69},
         {0, 0},
         {0, 0, 100, 80},
         true,
         {{10, 5, 90, 37}, {10, 37, 90, 69}},
         true},
        {"a control's part of the page",
         {},
         {-20, -30},
         {0, 0, 100, 80},
         true,
         {{20, 30, 100, 62}, {20, 62, 100, 80}},
         true},
        {"nothing of the rectangle shows",
         {0, 0, 100, 40},
         {0, 0},
         {0, 50, 100, 80},
         true,
         {},
         true},
        {"an empty rectangle is drawn once, as it is",
         {},
         {0, 0},
         {5, 5, 5, 5},
         false,
         {{0, 0, 100, 80}},
         false},
        {"a failed band ends the drawing",
         {},
         {0, 0},
         {0, 0, 100, 80},
         false,
         {{0, 0, 100, 32}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface surface(100, 80, kSentinel);
        // Set while the viewport origin is still (0, 0), so the clip is given in surface pixels.
        // GDI keeps the clip region in device units, and moving the origin afterwards doesn't
        // shift it.
        if (!IsRectEmpty(&c.clip))
            IntersectClipRect(surface.Dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        SetViewportOrgEx(surface.Dc(), c.origin.x, c.origin.y, nullptr);
        RECT before = {};
        // GetClipBox answers in logical coordinates, and without a clip region it gives the whole
        // surface. The origin stays the same until the check at the end, so the two boxes can be
        // compared.
        GetClipBox(surface.Dc(), &before);
        std::vector<RECT> bands;
        const bool result = widgets::DrawInBands(surface.Dc(), c.rect, [&] {
            RECT box = {};
            GetClipBox(surface.Dc(), &box);
            bands.push_back(box);
            return c.drawSucceeds;
        });
        EXPECT_EQ(result, c.result);
        // Has to stop on a different count, as the loop indexes the expected bands by the number
        // actually drawn.
        ASSERT_EQ(bands.size(), c.bands.size());
        for (size_t i = 0; i < bands.size(); ++i)
            EXPECT_TRUE(EqualRect(&bands[i], &c.bands[i]))
                << "band " << i << ": " << bands[i].left << "," << bands[i].top << ","
                << bands[i].right << "," << bands[i].bottom;
        RECT after = {};
        GetClipBox(surface.Dc(), &after);
        EXPECT_TRUE(EqualRect(&after, &before)) << "the clip as it was";
    }
}

// The pictures the assembly hands to the pages: decoded once for all of them, drawn stretched
// over the whole rectangle, again and again.
TEST(SharedPagePicture, IsDecodedOnceAndDrawnStretchedOverTheWholeRectangle) {
    widgets::CPagePicture picture(IDJ_FAX);
    ASSERT_TRUE(picture.Load());
    const widgets::CJpegImage* image = picture.Image();
    ASSERT_NE(image, nullptr);
    // The same address means the object kept its decoded picture between the calls. It is checked
    // again after the drawing for each size.
    EXPECT_EQ(picture.Image(), image) << "decoded again";
    widgets::CJpegImage reference;
    ASSERT_TRUE(reference.LoadFromResource(IDJ_FAX, kType));
    // 281 is exactly half of the picture's 562 columns, and 97 rows split into bands of 32 leave a
    // last band of a single row. The first size comes back at the end to show that drawing at
    // another size leaves nothing behind.
    for (const SIZE size : {SIZE{560, 364}, SIZE{281, 97}, SIZE{560, 364}}) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        const RECT rect = {0, 0, size.cx, size.cy};
        // The whole bitmap stretched, rows and columns dropped rather than blended.
        Surface expected(size.cx, size.cy, kSentinel);
        {
            // A bitmap can be selected into only one DC at a time. The block lets go of it before
            // the reference picture is asked to render itself further down.
            HBITMAP bitmap = nullptr;
            ASSERT_EQ(reference.GetBitmapHandle(bitmap), S_OK);
            const fw::OwnedMemoryDc source(CreateCompatibleDC(nullptr));
            // Declared after the DC and so destroyed before it: the bitmap is out of the DC when
            // the DC goes.
            const fw::SelectedObject selected(source.Get(), bitmap);
            SetStretchBltMode(expected.Dc(), COLORONCOLOR);
            ASSERT_TRUE(StretchBlt(expected.Dc(), 0, 0, size.cx, size.cy, source.Get(), 0, 0,
                                   kPictureWidth, kPictureHeight, SRCCOPY));
        }
        // GDI may still hold drawing calls in its batch. One flush after drawing is enough for the
        // whole comparison, since nothing draws between the reads.
        GdiFlush();
        // The second round draws into a fresh surface, so a picture that the first Draw had
        // changed would show up.
        for (int round = 0; round < 2; ++round) {
            Surface drawn(size.cx, size.cy, kSentinel);
            ASSERT_TRUE(picture.Draw(drawn.Dc(), rect));
            GdiFlush();
            // Every pixel: drawn band by band, a seam between two bands shows as one row.
            for (int y = 0; y < size.cy; ++y)
                for (int x = 0; x < size.cx; ++x)
                    ASSERT_EQ(drawn.AtUnflushed(x, y), expected.AtUnflushed(x, y)) << x << "," << y;
        }
        // A control asks for the part of the page's background under it.
        Surface control(61, 23, kSentinel);
        // Moves the page so that the surface's corner shows a point inside it: for 560 by 364 that
        // is (186, 182). Integer division truncates towards zero, so -560 / 3 is -186 and matches
        // the offset used in the comparison. At 281 by 97 the part still ends inside the page, at
        // column 154 and row 71.
        SetViewportOrgEx(control.Dc(), -size.cx / 3, -size.cy / 2, nullptr);
        ASSERT_TRUE(picture.Draw(control.Dc(), rect));
        GdiFlush();
        for (int y = 0; y < control.Height(); ++y)
            for (int x = 0; x < control.Width(); ++x)
                ASSERT_EQ(control.AtUnflushed(x, y),
                          expected.AtUnflushed(size.cx / 3 + x, size.cy / 2 + y))
                    << x << "," << y;
        EXPECT_EQ(picture.Image(), image) << "decoded again";

        // The picture object draws the same pixels.
        Surface rendered(size.cx, size.cy, kSentinel);
        ASSERT_TRUE(reference.Render(rendered.Dc(), rect));
        GdiFlush();
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                ASSERT_EQ(rendered.AtUnflushed(x, y), expected.AtUnflushed(x, y)) << x << "," << y;
    }

    // Declared outside the block so that the handle's value outlives its owner.
    HBITMAP freed = nullptr;
    {
        widgets::CPagePicture owner(IDJ_WELCOME);
        ASSERT_NE(owner.Image(), nullptr);
        ASSERT_EQ(owner.Image()->GetBitmapHandle(freed), S_OK);
        EXPECT_EQ(GetObjectType(freed), static_cast<DWORD>(OBJ_BITMAP));
    }
    // GetObjectType returns 0 for a handle that is no longer valid. Keep this directly after the
    // block: a GDI object created in between could be given the same handle value.
    EXPECT_EQ(GetObjectType(freed), 0u) << "the owner frees the picture it decoded";

    // Without a resource the object stays usable: it has no image, Draw returns false and the
    // surface keeps its pixels.
    widgets::CPagePicture missing(189);
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(missing.Image(), nullptr);
    Surface untouched(8, 8, kSentinel);
    EXPECT_FALSE(missing.Draw(untouched.Dc(), {0, 0, 8, 8}));
    EXPECT_EQ(untouched.At(4, 4), kSentinel);
}

// Baseline: a progressive picture is decoded through a buffer of all its coefficients, which
// raises the program's peak memory by nearly a megabyte.
TEST(PagePictureResource, IsABaselineJfifOfAtMost51Kilobytes) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.id);
        const Bytes bytes = ResourceBytes(p.id);
        // Enough for the fixed reads below: the two start bytes and, with the first segment at
        // offset 2, its five name bytes at 6 to 10.
        ASSERT_GE(bytes.size(), 20u);
        EXPECT_LE(bytes.size(), 51u * 1024u);
        ASSERT_EQ(bytes[0], 0xFF);
        ASSERT_EQ(bytes[1], 0xD8);
        // The segments before the first scan: JFIF first, then tables and the frame.
        std::vector<BYTE> markers;
        // Walks from segment to segment. The bound covers the marker and the two length bytes; a
        // byte other than 0xFF where a marker should be ends the walk.
        for (std::size_t at = 2; at + 4 <= bytes.size() && bytes[at] == 0xFF;) {
            markers.push_back(bytes[at + 1]);
            // After the scan header comes compressed data, which isn't made of segments with a
            // length, so the walk can't go on.
            if (bytes[at + 1] == 0xDA)
                break;
            if (markers.size() == 1) {
                // The name includes its closing zero, hence the explicit length of 5; a string
                // built from the literal alone would stop before it.
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[at + 4]), 5),
                          std::string("JFIF\0", 5));
            }
            // The length is stored high byte first and counts its own two bytes but not the
            // marker's. Length bytes 0x00 0x10 give 2 + 16 = 18, so the segment after one at
            // offset 2 starts at 20.
            at += 2 + (bytes[at + 2] << 8 | bytes[at + 3]);
        }
        ASSERT_FALSE(markers.empty());
        EXPECT_EQ(markers.front(), 0xE0) << "JFIF segment";
        // The last marker is 0xDA only if the walk got as far as the scan; had it ended early,
        // another marker would stand here.
        EXPECT_EQ(markers.back(), 0xDA) << "a scan follows the headers";
        const auto has = [&](BYTE m) {
            return std::find(markers.begin(), markers.end(), m) != markers.end();
        };
        EXPECT_TRUE(has(0xC0)) << "baseline frame";
        EXPECT_FALSE(has(0xC2)) << "progressive frame";
    }
}

// Counts the releases of the one reference it hands out.
struct CountingUnknown : IUnknown {
    int releases = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Not counted. An owner that took an extra reference and gave it back would still be noticed,
    // as a second release.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    // Only counts and deletes nothing: the objects are locals of the test, and their counts are
    // read after the owners have gone. The value returned is the number of releases so far, not of
    // references left.
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(++releases); }
};

TEST(ComPtr, ReleasesTheReferenceItHoldsExactlyOnce) {
    using Ptr = fw::ComPtr<IUnknown>;
    // A copy would be a second owner of the same reference. Moving hands it over and leaves the
    // source empty.
    static_assert(!std::is_copy_constructible_v<Ptr> && !std::is_copy_assignable_v<Ptr>);
    static_assert(std::is_nothrow_move_constructible_v<Ptr> &&
                  std::is_nothrow_move_assignable_v<Ptr>);
    const struct {
        const char* name;
        // Runs with a and b given out, then lets every owner end.
        std::function<void(CountingUnknown& a, CountingUnknown& b)> run;
        // The count for a isn't in the table because it is 1 in each case; b is released only
        // where it was handed out.
        int releasesOfB;
    } cases[] = {
        {"held to the end",
         [](CountingUnknown& a, CountingUnknown&) {
             Ptr p;
             *p.Receive() = &a;
             // Writing through Receive passes ownership of the reference, as a COM call does with
             // its output argument. The release happens when p ends.
             EXPECT_EQ(p.Get(), &a);
             EXPECT_TRUE(p);
         },
         0},
        {"moved into a new owner",
         [](CountingUnknown& a, CountingUnknown&) {
             Ptr p;
             *p.Receive() = &a;
             Ptr q(std::move(p));
             EXPECT_FALSE(p);
             EXPECT_EQ(q.Get(), &a);
             EXPECT_EQ(a.releases, 0);
         },
         0},
        {"moved over another reference",
         [](CountingUnknown& a, CountingUnknown& b) {
             Ptr p;
             *p.Receive() = &a;
             Ptr q;
             *q.Receive() = &b;
             q = std::move(p);
             // The target's old reference is released during the assignment, while the moved one
             // changes hands without a release.
             EXPECT_EQ(b.releases, 1);
             EXPECT_EQ(a.releases, 0);
             EXPECT_EQ(q.Get(), &a);
         },
         1},
        {"moved onto itself",
         [](CountingUnknown& a, CountingUnknown&) {
             Ptr p;
             *p.Receive() = &a;
             // A second name for p makes source and target the same object. An assignment that
             // released its target first would lose the reference it is about to take.
             Ptr& same = p;
             p = std::move(same);
             EXPECT_EQ(a.releases, 0);
             EXPECT_EQ(p.Get(), &a);
         },
         0},
        {"received into again",
         [](CountingUnknown& a, CountingUnknown& b) {
             Ptr p;
             *p.Receive() = &a;
             IUnknown** place = p.Receive();
             // Receive releases what the pointer holds before it hands out the place, and the
             // place is null, so a call that then fails leaves no stale pointer behind.
             EXPECT_EQ(a.releases, 1);
             EXPECT_EQ(*place, nullptr);
             *place = &b;
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingUnknown a;
        CountingUnknown b;
        // The owners are locals of the lambda, so they have ended when it returns and the counts
        // below are final.
        c.run(a, b);
        EXPECT_EQ(a.releases, 1);
        EXPECT_EQ(b.releases, c.releasesOfB);
    }
}

// A borderless window of page size that lets the picture paint itself over its client area.
class PictureWindow {
public:
    // Keeps only the address of the picture, which must therefore outlive the window. In the test
    // the picture is declared first and so destroyed last.
    explicit PictureWindow(const widgets::CJpegImage& image) {
        // Registered once per process and shared by later windows, because registering the same
        // class name again would fail.
        static const ATOM kClass = [] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
            wc.lpszClassName = "JpegTestPicture";
            return RegisterClassA(&wc);
        }();
        m_hWnd = CreateWindowExA(0, MAKEINTATOM(kClass), "", WS_POPUP, 0, 0, 560, 364, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        // Must come before the window is shown: painting reads the picture from here, and until
        // now the value is zero.
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&image));
        ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        // Sends WM_PAINT straight to the window procedure, so the picture is painted before the
        // constructor returns, without a message loop.
        UpdateWindow(m_hWnd);
    }
    ~PictureWindow() { DestroyWindow(m_hWnd); }
    // A copy would destroy the same window a second time.
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;
    HWND Get() const { return m_hWnd; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg != WM_PAINT)
            return DefWindowProcA(hwnd, msg, wp, lp);
        PAINTSTRUCT ps;
        // BeginPaint also marks the area as painted. It is called even without a picture, because
        // otherwise the system would keep sending WM_PAINT.
        HDC dc = BeginPaint(hwnd, &ps);
        const auto* image =
            reinterpret_cast<const widgets::CJpegImage*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        RECT client;
        GetClientRect(hwnd, &client);
        if (image != nullptr)
            image->Render(dc, client);
        EndPaint(hwnd, &ps);
        return 0;
    }
    HWND m_hWnd = nullptr;
};

TEST(PagePicture, ScreenshotsAtPageSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.id);
        widgets::CJpegImage image;
        ASSERT_TRUE(image.LoadFromResource(p.id, kType));
        PictureWindow window(image);
        ASSERT_NE(window.Get(), nullptr);
        RECT client;
        GetClientRect(window.Get(), &client);
        // The client area starts at (0, 0), so right and bottom are its width and height. A popup
        // window without a border has the size it was created with.
        EXPECT_EQ(client.right, 560);
        EXPECT_EQ(client.bottom, 364);
        EXPECT_TRUE(testing_support::SaveScreenshot(window.Get(), p.screenshot));
    }
}

} // namespace
