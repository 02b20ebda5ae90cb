// Bit-field pictures from a BMP file and from memory, drawn by the system in their true
// colours, also after recolouring, with a palette made from the table behind the masks;
// opening a picture file: sharing, a missing file, the handle closed after reading.
#include "support/Surface.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "base/ByteOrder.h"
#include "framework/Handle.h"
#include "dib/win/GepDib.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr COLORREF kSentinel = RGB(1, 2, 3);

using testing_support::Surface;

void Put(Bytes& out, std::uint32_t value, int size) {
    std::uint8_t bytes[4];
    base::PutLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + size);
}

// A bit-field picture: pixel values of 2 or 4 bytes, rows given top first.
struct BitFieldPicture {
    const char* name;
    std::uint16_t bitCount;
    std::uint32_t masks[3];
    std::vector<COLORREF> table;
    int width;
    std::vector<std::uint32_t> pixels;
    std::vector<COLORREF> colors;
};

// The whole BMP file, rows bottom first and padded to 4 bytes.
Bytes FileOf(const BitFieldPicture& p) {
    const int height = static_cast<int>(p.pixels.size()) / p.width;
    const int pixelSize = p.bitCount / 8;
    const int stride = (p.width * pixelSize + 3) / 4 * 4;
    const std::uint32_t offset = 14 + 40 + 12 + 4 * static_cast<std::uint32_t>(p.table.size());
    const std::uint32_t fileSize = offset + stride * height;
    Bytes f = {'B', 'M'};
    Put(f, fileSize, 4);
    Put(f, 0, 4);
    Put(f, offset, 4);
    Put(f, 40, 4);
    Put(f, p.width, 4);
    Put(f, height, 4);
    Put(f, 1, 2);
    Put(f, p.bitCount, 2);
    Put(f, BI_BITFIELDS, 4);
    Put(f, 0, 4);
    Put(f, 2835, 4);
    Put(f, 2835, 4);
    Put(f, static_cast<std::uint32_t>(p.table.size()), 4);
    Put(f, 0, 4);
    for (std::uint32_t mask : p.masks)
        Put(f, mask, 4);
    for (COLORREF c : p.table)
        Put(f, GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x)
            Put(f, p.pixels[y * p.width + x], pixelSize);
        f.resize(f.size() + stride - p.width * pixelSize, 0);
    }
    return f;
}

// A file in the temporary folder, deleted at the end of the test.
class TempFile {
public:
    TempFile(const char* name, const Bytes& bytes) {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        m_strPath = std::string(folder) + name;
        fw::OwnedFile file(CreateFileA(m_strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        EXPECT_TRUE(file &&
                    WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                              nullptr) &&
                    written == bytes.size())
            << m_strPath;
    }
    ~TempFile() { DeleteFileA(m_strPath.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

const BitFieldPicture kPictures[] = {
    {"16-bit 5-6-5",
     16,
     {0xF800, 0x07E0, 0x001F},
     {},
     4,
     {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0xFFE0, 0x07FF, 0xF81F},
     {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255), RGB(0, 0, 0),
      RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)}},
    // Red in the top byte: its mask's bytes read as a black colour entry, and the pixels
    // drawn as plain 32-bit values would come out shifted.
    {"32-bit, red in the top byte, a table behind the masks",
     32,
     {0xFF000000, 0x00FF0000, 0x0000FF00},
     {RGB(255, 255, 255), RGB(128, 128, 128)},
     3,
     {0xFF000000, 0x00FF0000, 0x0000FF00, 0x12345600, 0xFFFFFF00, 0x00000000},
     {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0x12, 0x34, 0x56), RGB(255, 255, 255),
      RGB(0, 0, 0)}},
    // Blue and red swapped against plain 32-bit pixels.
    {"32-bit, red in the low byte",
     32,
     {0x000000FF, 0x0000FF00, 0x00FF0000},
     {},
     2,
     {0x000000FF, 0x00FF0000, 0x00563412, 0x0000FF00},
     {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0x12, 0x34, 0x56), RGB(0, 255, 0)}},
};

// The picture drawn unstretched at 1, 1 shows its colours there and leaves the rest.
void ExpectDrawn(dib::CGepDib& dib, const BitFieldPicture& p) {
    const int height = static_cast<int>(p.pixels.size()) / p.width;
    Surface surface(p.width + 2, height + 2, kSentinel);
    dib.Draw(surface.Dc(), 1, 1);
    for (int y = 0; y < height + 2; ++y)
        for (int x = 0; x < p.width + 2; ++x) {
            const bool inside = x >= 1 && x <= p.width && y >= 1 && y <= height;
            const COLORREF want = inside ? p.colors[(y - 1) * p.width + x - 1] : kSentinel;
            EXPECT_EQ(surface.At(x, y), want) << std::hex << "at " << x << "," << y;
        }
}

TEST(BitFieldPicture, DrawsInItsTrueColoursFromAFileAndFromMemory) {
    for (const BitFieldPicture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const Bytes file = FileOf(p);
        TempFile temp("dib_draw_test.bmp", file);
        dib::CGepDib fromFile;
        ASSERT_TRUE(fromFile.LoadFromFile(temp.Path()));
        dib::CGepDib fromMemory;
        ASSERT_TRUE(fromMemory.AttachFile(file.data(), file.size()));
        for (dib::CGepDib* dib : {&fromFile, &fromMemory}) {
            ExpectDrawn(*dib, p);
            // Black, white and the greys of the table change; the masks must not.
            dib->MapSysColors(dib::SysColors{0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0});
            ExpectDrawn(*dib, p);
        }
    }
}

TEST(BitFieldPicture, ThePaletteComesFromTheTableBehindTheMasks) {
    for (const BitFieldPicture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const Bytes file = FileOf(p);
        dib::CGepDib dib;
        ASSERT_TRUE(dib.AttachFile(file.data(), file.size()));
        ASSERT_NE(dib.GetPalette(), nullptr);
        HPALETTE palette = dib.GetPalette()->Get();
        if (p.table.empty()) {
            EXPECT_EQ(palette, nullptr) << "no table, no palette";
            continue;
        }
        ASSERT_NE(palette, nullptr);
        PALETTEENTRY entries[256] = {};
        ASSERT_EQ(GetPaletteEntries(palette, 0, 256, entries), p.table.size());
        for (std::size_t i = 0; i < p.table.size(); ++i)
            EXPECT_EQ(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue), p.table[i])
                << "entry " << i;
    }
}

TEST(PictureFile, OpensForReadingBesideReadersOnlyAndClosesAfterReading) {
    const Bytes file = FileOf(kPictures[0]);
    const struct {
        const char* name;
        DWORD otherAccess;
        DWORD otherShare;
        bool loads;
    } cases[] = {
        {"no other opener", 0, 0, true},
        {"another reader", GENERIC_READ, FILE_SHARE_READ, true},
        {"another writer", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFile temp("dib_share_test.bmp", file);
        fw::OwnedFile other;
        if (c.otherAccess != 0) {
            other.Reset(CreateFileA(temp.Path().c_str(), c.otherAccess, c.otherShare, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(other);
        }
        dib::CGepDib dib;
        EXPECT_EQ(dib.LoadFromFile(temp.Path()), c.loads);
        EXPECT_EQ(dib.GetWidth(), c.loads ? kPictures[0].width : 16);
        other.Reset();
        // A handle left open would keep the file from being opened without sharing.
        fw::OwnedFile alone(CreateFileA(temp.Path().c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        EXPECT_TRUE(alone) << "the picture's file is still open";
    }
}

TEST(PictureFile, AMissingFileKeepsThePreviousPicture) {
    const Bytes file = FileOf(kPictures[1]);
    dib::CGepDib dib;
    ASSERT_TRUE(dib.AttachFile(file.data(), file.size()));
    const std::uint8_t* bits = dib.GetBits();
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    EXPECT_FALSE(dib.LoadFromFile(std::string(folder) + "dib_draw_test_missing.bmp"));
    EXPECT_EQ(dib.GetWidth(), kPictures[1].width);
    EXPECT_EQ(dib.GetBits(), bits);
}

} // namespace
