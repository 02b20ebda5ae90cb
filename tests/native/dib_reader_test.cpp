/*
 * Tests the reading, checking and recolouring of BMP pictures, from single header fields up to
 * whole files. Most files are crafted: a BmpLayout describes one, Build turns it into bytes, and
 * Read or AttachFile hands them to a DibImage, whose header, masks, colour table and pixels are
 * compared with what Build wrote. Entry supplies the colours both for building and for checking,
 * so the two sides agree. Read copies the pixels, while Attach and AttachFile leave them in the
 * caller's memory, so that memory has to outlive the picture's use of it.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include "base/ByteOrder.h"
#include "dib/ByteSource.h"
#include "dib/DibFormat.h"
#include "dib/DibImage.h"

using dib::DibImage;
using dib::MemorySource;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps only the low 16 bits, so a value too wide for a core header's field is cut without notice.
void Put16(Bytes& out, std::uint32_t v) {
    std::uint8_t bytes[2];
    base::PutLe16(bytes, static_cast<std::uint16_t>(v));
    out.insert(out.end(), bytes, bytes + 2);
}

// Signed fields pass through as two's complement: a height of -2 is written as FE FF FF FF.
void Put32(Bytes& out, std::uint32_t v) {
    std::uint8_t bytes[4];
    base::PutLe32(bytes, v);
    out.insert(out.end(), bytes, bytes + 4);
}

// Red, green and blue of 5-6-5 pixels.
const std::vector<std::uint32_t> kMasks565 = {0xF800, 0x07E0, 0x001F};

// Colour entry i of every crafted file: blue, green, red distinct from one another.
std::array<std::uint8_t, 3> Entry(int i) {
    // The casts wrap above 255: entry 0 is 1, 3, 5 and entry 255 is 0, 1, 2.
    return {static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(2 * i + 3),
            static_cast<std::uint8_t>(3 * i + 5)};
}

// A BMP file described field by field, so that each case can break one of them.
// Unless a field is given, the file is consistent: the masks, when given, follow the
// header, the colour table holds the usual entries for the bit count, the pixels follow
// it and fill padded rows.
struct BmpLayout {
    // 12 makes Build write a core header and 3-byte colour entries. Any other value gets the
    // fields of the 40-byte info header.
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint16_t bitCount = 4;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::uint32_t clrUsed = 0;
    std::vector<std::uint32_t> masks;
    // Replaces only the number written into the header's size field; the fields that follow and
    // the offsets keep to headerSize.
    std::optional<std::uint32_t> sizeField;
    // Entries really written to the file. The usual number comes from the bit count alone, so a
    // case that sets clrUsed must set this as well, unless the two are meant to differ.
    std::optional<int> tableEntries;
    // Needed for run-length data, whose size does not follow from rows and bit count, and for
    // dimensions too large to build.
    std::optional<std::uint32_t> pixelBytes;
    // Changes the offset field only. The pixels still lie directly behind the table and the gap.
    std::optional<std::uint32_t> pixelOffset;
    // Written as given. Without it the field counts up to the end of the pixels and leaves out any
    // trailing bytes.
    std::optional<std::uint32_t> fileSize;
    std::string signature = "BM";
    std::size_t gap = 0;
    std::size_t trailing = 0;
    // Cuts the finished file, so its header goes on describing the uncut one.
    std::optional<std::size_t> truncateTo;
};

// Tells where the pixels really lie and how many bytes they take, even when the layout wrote a
// different offset into the file or cut it short.
struct BuiltBmp {
    Bytes bytes;
    std::uint32_t pixelOffset = 0;
    std::uint32_t pixelBytes = 0;
    int entries = 0;
};

BuiltBmp Build(const BmpLayout& s) {
    const bool core = s.headerSize == 12;
    BuiltBmp b;
    // Up to 8 bits the table has one entry for each possible pixel value, 16 for 4 bits. Above
    // that there is none unless the layout asks for it.
    b.entries = s.tableEntries.value_or(s.bitCount <= 8 ? 1 << s.bitCount : 0);
    // The height is widened to 64 bits before the sign is turned, since the most negative 32-bit
    // value has no positive counterpart.
    const std::uint64_t rows = s.height < 0 ? -std::int64_t{s.height} : s.height;
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 4 bits give (12 + 31) / 32 * 4 = 4,
    // and 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12. A negative width turns into a huge
    // count here, so such a case has to set pixelBytes.
    const std::uint64_t stride = (std::uint64_t{std::uint32_t(s.width)} * s.bitCount + 31) / 32 * 4;
    b.pixelBytes = s.pixelBytes.value_or(static_cast<std::uint32_t>(stride * rows));
    // File header, picture header, masks, then the table. A core header with 16 entries ends at 14
    // + 12 + 16 * 3 = 74, so the refused core case with offset 73 misses its table by one byte.
    const std::uint32_t tableEnd = static_cast<std::uint32_t>(
        14 + s.headerSize + 4 * s.masks.size() + b.entries * (core ? 3 : 4));
    b.pixelOffset = static_cast<std::uint32_t>(tableEnd + s.gap);

    Bytes& f = b.bytes;
    f.push_back(static_cast<std::uint8_t>(s.signature[0]));
    f.push_back(static_cast<std::uint8_t>(s.signature[1]));
    Put32(f, s.fileSize.value_or(b.pixelOffset + b.pixelBytes));
    Put32(f, 0);
    Put32(f, s.pixelOffset.value_or(b.pixelOffset));
    Put32(f, s.sizeField.value_or(s.headerSize));
    if (core) {
        Put16(f, static_cast<std::uint32_t>(s.width));
        Put16(f, static_cast<std::uint32_t>(s.height));
        Put16(f, 1);
        Put16(f, s.bitCount);
    } else {
        Put32(f, static_cast<std::uint32_t>(s.width));
        Put32(f, static_cast<std::uint32_t>(s.height));
        Put16(f, 1);
        Put16(f, s.bitCount);
        Put32(f, s.compression);
        Put32(f, s.sizeImage);
        Put32(f, 2835);
        Put32(f, 2835);
        Put32(f, s.clrUsed);
        Put32(f, 0);
    }
    // The masks lie between header and colour table, so they move the table and the pixels back by
    // 4 bytes each.
    for (std::uint32_t mask : s.masks)
        Put32(f, mask);
    for (int i = 0; i < b.entries; ++i) {
        const auto e = Entry(i);
        f.insert(f.end(), e.begin(), e.end());
        // The fourth byte is not 0, to show whether the reader keeps it. Core entries have no such
        // byte.
        if (!core)
            f.push_back(static_cast<std::uint8_t>(0x40 + i));
    }
    // The filler values of the gap and of the trailing bytes show up in the comparison if pixels
    // are taken from the wrong place.
    f.resize(f.size() + s.gap, 0xEE);
    // Neighbouring bytes differ (1, 8, 15 and so on), so pixels read one byte too early or too
    // late do not match.
    for (std::uint32_t k = 0; k < b.pixelBytes; ++k)
        f.push_back(static_cast<std::uint8_t>(k * 7 + 1));
    f.resize(f.size() + s.trailing, 0xDD);
    // Has to come last, because it cuts whatever has been written so far. The offsets in the
    // result remain those of the full file.
    if (s.truncateTo)
        f.resize(*s.truncateTo);
    return b;
}

// The source lives only for this call. That is enough because a read picture owns a copy of its
// pixels.
bool ReadBytes(DibImage& image, const Bytes& bytes) {
    MemorySource source(bytes.data(), bytes.size());
    return image.Read(source);
}

// Needs a picture: GetInfo returns null after a failed CreateEmpty.
dib::InfoHeader HeaderOf(const DibImage& image) {
    return dib::ReadInfoHeader(image.GetInfo());
}

// Points at four bytes: blue, green, red and reserved. The index is not checked; the number of
// entries itself gives the end of the table.
const std::uint8_t* EntryOf(const DibImage& image, int i) {
    return image.GetColorTable() + i * dib::kColorEntrySize;
}

// An info header for Attach of an 8 × 1 picture, in a buffer of the given size.
Bytes InfoBuffer(std::size_t size, std::uint16_t bitCount, std::uint32_t clrUsed,
                 std::uint32_t compression = dib::kCompressionNone) {
    // The size must be at least 40, the length of the header written below. Everything behind the
    // header stays 0 until a test fills it.
    Bytes info(size, 0);
    dib::InfoHeader h;
    h.size = 40;
    h.width = 8;
    h.height = 1;
    h.planes = 1;
    h.bitCount = bitCount;
    h.compression = compression;
    h.clrUsed = clrUsed;
    dib::WriteInfoHeader(h, info.data());
    return info;
}

// What a picture holds, to show that a refused file changed nothing.
struct Snapshot {
    // The header buffer is copied, but of the pixels only the address is kept. A comparison
    // therefore notices pixels that were replaced, not bytes changed in place.
    explicit Snapshot(const DibImage& image) : bits(image.GetBits()) {
        if (image.GetInfo())
            std::memcpy(info.data(), image.GetInfo(), info.size());
    }
    bool operator==(const Snapshot& o) const { return info == o.info && bits == o.bits; }
    // Zeroed first, so two snapshots of an object without a picture compare equal.
    dib::HeaderBuffer info{};
    const std::uint8_t* bits;
};

} // namespace

TEST(DibFormat, HeadersAreReadLittleEndianFieldByField) {
    // Each field has a value of its own, so fields read in the wrong order fail. The bytes E6 03
    // 00 00 are 0x03E6 = 998, and FE FF FF FF is the height -2.
    const Bytes info = {40, 0, 0, 0, 0x4A, 0, 0,    0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0,
                        4,  0, 2, 0, 0,    0, 0xE6, 3, 0,    0,    0x13, 0x0B, 0, 0,
                        1,  2, 3, 4, 16,   0, 0,    0, 5,    0,    0,    0x80};
    const dib::InfoHeader h = dib::ReadInfoHeader(info.data());
    EXPECT_EQ(h.size, 40u);
    EXPECT_EQ(h.width, 74);
    EXPECT_EQ(h.height, -2);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitCount, 4);
    EXPECT_EQ(h.compression, 2u);
    EXPECT_EQ(h.sizeImage, 998u);
    EXPECT_EQ(h.xPelsPerMeter, 2835);
    EXPECT_EQ(h.yPelsPerMeter, 0x04030201);
    EXPECT_EQ(h.clrUsed, 16u);
    EXPECT_EQ(h.clrImportant, 0x80000005u);
    // None of the expected bytes is 0xCC, so a byte that the writer leaves out is noticed.
    Bytes written(40, 0xCC);
    dib::WriteInfoHeader(h, written.data());
    EXPECT_EQ(written, info);

    // 5C 04 00 00 is 0x045C = 1116. The four bytes after it are reserved and deliberately not 0;
    // they must get into neither neighbouring field.
    const Bytes file = {'B', 'M', 0x5C, 4, 0, 0, 1, 0, 2, 0, 118, 0, 0, 0};
    const dib::FileHeader f = dib::ReadFileHeader(file.data());
    EXPECT_EQ(f.type, dib::kBmpSignature);
    EXPECT_EQ(f.fileSize, 1116u);
    EXPECT_EQ(f.pixelOffset, 118u);

    // Width and height of the core header are unsigned: 0xFFFE is 65534, not -2.
    const Bytes coreBytes = {12, 0, 0, 0, 0xFE, 0xFF, 37, 0, 1, 0, 8, 0};
    const dib::CoreHeader core = dib::ReadCoreHeader(coreBytes.data());
    // Widening also changes the size field from 12 to 40, because the result describes an info
    // header from then on.
    const dib::InfoHeader widened = dib::ToInfoHeader(core);
    EXPECT_EQ(core.size, 12u);
    EXPECT_EQ(widened.size, 40u);
    EXPECT_EQ(widened.width, 65534);
    EXPECT_EQ(widened.height, 37);
    EXPECT_EQ(widened.planes, 1);
    EXPECT_EQ(widened.bitCount, 8);
    EXPECT_EQ(widened.compression, 0u);
    EXPECT_EQ(widened.clrUsed, 0u);
}

TEST(DibFormat, NumColorsFollowsTheBitCount) {
    struct Case {
        std::uint16_t bitCount;
        std::uint32_t clrUsed;
        std::uint32_t expected;
    };
    // For 1, 4 and 8 bits, 0 colours used stands for the full table, and a larger number is cut to
    // it, such as 20 to 16. For the other bit counts the field comes back unchanged, even
    // 0xFFFFFFFF, so whoever sizes or walks a table by this number must bound it first.
    const Case cases[] = {
        {1, 0, 2},     {1, 1, 1},   {1, 5, 2},      {4, 0, 16},
        {4, 7, 7},     {4, 20, 16}, {8, 0, 256},    {8, 100, 100},
        {8, 300, 256}, {24, 0, 0},  {24, 300, 300}, {16, 3, 3},
        {32, 0, 0},    {2, 0, 0},   {0, 9, 9},      {32, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        dib::InfoHeader h;
        h.bitCount = c.bitCount;
        h.clrUsed = c.clrUsed;
        EXPECT_EQ(dib::NumColors(h), c.expected)
            << "bit count " << c.bitCount << ", colours used " << c.clrUsed;
    }
    // A core header has no field for the colours used, so the bit count alone decides.
    const std::pair<std::uint16_t, std::uint32_t> coreCases[] = {
        {1, 2}, {4, 16}, {8, 256}, {24, 0}};
    for (const auto& [bitCount, expected] : coreCases) {
        dib::CoreHeader h;
        h.bitCount = bitCount;
        EXPECT_EQ(dib::NumColors(h), expected) << "core header, bit count " << bitCount;
    }
}

TEST(DibFormat, PixelDataMustHoldWhatTheHeaderDescribes) {
    struct Case {
        const char* name;
        std::int32_t width;
        std::int32_t height;
        std::uint16_t bitCount;
        std::uint32_t compression;
        std::uint32_t sizeImage;
        std::uint64_t available;
        bool fits;
    };
    // Uncompressed rows are counted with their padding: 33 pixels of 1 bit take (33 + 31) / 32 * 4
    // = 8 bytes, so two rows need 16 and 15 are too few. In the row beyond 64 bits a stride of
    // about 2^44 bytes meets about 2^31 rows, and a plain product would wrap to a small number.
    // Run-length data goes by its image size, or needs at least 2 bytes when that is 0.
    const Case cases[] = {
        {"1 bit, one pixel: a row of 4", 1, 1, 1, 0, 0, 4, true},
        {"1 bit, one pixel, 3 bytes", 1, 1, 1, 0, 0, 3, false},
        {"1 bit, 33 pixels need 8 a row", 33, 2, 1, 0, 0, 15, false},
        {"4 bit, 3 x 2", 3, 2, 4, 0, 0, 8, true},
        {"4 bit, 3 x 2, one short", 3, 2, 4, 0, 0, 7, false},
        {"24 bit rows padded to 12", 3, 1, 24, 0, 0, 11, false},
        {"24 bit rows padded to 12, enough", 3, 1, 24, 0, 0, 12, true},
        {"top-down rows count as many", 5, -3, 8, 0, 0, 23, false},
        {"top-down rows, enough", 5, -3, 8, 0, 0, 24, true},
        {"most negative height", 1, INT32_MIN, 8, 0, 0, 0xFFFFFFFF, false},
        {"bit fields are rows as well", 2, 2, 32, 3, 0, 15, false},
        {"negative width", -3, 2, 8, 0, 0, 1000, false},
        {"empty picture", 0, 0, 8, 0, 0, 0, true},
        {"rows times stride beyond 64 bits", 0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF, 0, 0, 0xFFFFFFFF,
         false},
        {"RLE4 with its image size", 74, 37, 4, 2, 998, 998, true},
        {"RLE4 image size beyond the data", 74, 37, 4, 2, 998, 997, false},
        {"RLE8 without image size: an end code", 8, 8, 8, 1, 0, 2, true},
        {"RLE8 without image size, one byte", 8, 8, 8, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        dib::InfoHeader h;
        h.width = c.width;
        h.height = c.height;
        h.bitCount = c.bitCount;
        h.compression = c.compression;
        h.sizeImage = c.sizeImage;
        EXPECT_EQ(dib::PixelDataFits(h, c.available), c.fits) << c.name;
    }
}

TEST(DibReader, ReadsWellFormedFiles) {
    // Width, height and colours are given apart from the layout, because they may differ from its
    // fields: 20 colours used count as 16, and 0 as the full table.
    struct Case {
        const char* name;
        BmpLayout layout;
        std::int32_t width;
        std::int32_t height;
        std::uint32_t colors;
    };
    // Starts from the default layout, so a case names only what it changes.
    auto layout = [](auto change) {
        BmpLayout s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"1 bit", layout([](BmpLayout& s) { s.bitCount = 1, s.width = 9, s.height = 3; }), 9, 3, 2},
        {"4 bit", BmpLayout{}, 3, 2, 16},
        {"8 bit", layout([](BmpLayout& s) { s.bitCount = 8, s.width = 5; }), 5, 2, 256},
        {"8 bit, 3 colours used",
         layout([](BmpLayout& s) { s.bitCount = 8, s.clrUsed = 3, s.tableEntries = 3; }), 3, 2, 3},
        {"4 bit, colours used 20 declares 16", layout([](BmpLayout& s) { s.clrUsed = 20; }), 3, 2,
         16},
        {"24 bit, no colour table", layout([](BmpLayout& s) { s.bitCount = 24; }), 3, 2, 0},
        {"24 bit with a table of 2 for the palette",
         layout([](BmpLayout& s) { s.bitCount = 24, s.clrUsed = 2, s.tableEntries = 2; }), 3, 2, 2},
        {"8 bit, top-down", layout([](BmpLayout& s) { s.bitCount = 8, s.height = -2; }), 3, -2,
         256},
        {"a gap before the pixels", layout([](BmpLayout& s) { s.gap = 6; }), 3, 2, 16},
        {"bytes after the pixels", layout([](BmpLayout& s) { s.trailing = 5; }), 3, 2, 16},
        {"core 1 bit, shorter than an info header",
         layout([](BmpLayout& s) { s.headerSize = 12, s.bitCount = 1, s.width = 9, s.height = 3; }),
         9, 3, 2},
        {"core 8 bit", layout([](BmpLayout& s) { s.headerSize = 12, s.bitCount = 8; }), 3, 2, 256},
        {"core 24 bit", layout([](BmpLayout& s) { s.headerSize = 12, s.bitCount = 24; }), 3, 2, 0},
        {"RLE4 with image size",
         layout([](BmpLayout& s) { s.compression = 2, s.sizeImage = 6, s.pixelBytes = 6; }), 3, 2,
         16},
        {"RLE8 without image size",
         layout([](BmpLayout& s) { s.bitCount = 8, s.compression = 1, s.pixelBytes = 2; }), 3, 2,
         256},
        {"16 bit without masks", layout([](BmpLayout& s) { s.bitCount = 16; }), 3, 2, 0},
        {"16 bit 5-6-5 bit fields",
         layout([](BmpLayout& s) { s.bitCount = 16, s.compression = 3, s.masks = kMasks565; }), 3,
         2, 0},
        {"32 bit bit fields with a table of 2 behind the masks", layout([](BmpLayout& s) {
             // The file has to keep the order of masks first and table second; a reader that
             // ignored the masks would take them for the first colours.
             s.bitCount = 32, s.compression = 3, s.masks = {0xFF000000, 0x00FF0000, 0x0000FF00};
             s.clrUsed = 2, s.tableEntries = 2;
         }),
         3, 2, 2},
        {"bit fields with 253 entries fill the buffer", layout([](BmpLayout& s) {
             // The header buffer has room for 256 entries behind the header. Three masks take the
             // place of three of them, which leaves 253; one more is refused in the malformed
             // files below.
             s.bitCount = 32, s.compression = 3, s.masks = kMasks565;
             s.clrUsed = 253, s.tableEntries = 253;
         }),
         3, 2, 253},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BuiltBmp bmp = Build(c.layout);
        const bool core = c.layout.headerSize == 12;
        // The masks as the bytes they are in the file, for comparison with the range between
        // header and colour table. Without masks both are empty.
        Bytes masks;
        for (std::uint32_t mask : c.layout.masks)
            Put32(masks, mask);
        // Used for both ways of taking in a file, so reading and attaching have to give the same
        // picture. An assertion in here ends only this lambda, not the test.
        auto expectPicture = [&](const DibImage& image) {
            EXPECT_EQ(image.GetWidth(), c.width);
            EXPECT_EQ(image.GetHeight(), c.height);
            EXPECT_EQ(image.NumColors(), c.colors);
            const dib::InfoHeader h = HeaderOf(image);
            EXPECT_EQ(h.size, 40u) << "a core header becomes an info header";
            EXPECT_EQ(h.bitCount, c.layout.bitCount);
            EXPECT_EQ(h.compression, c.layout.compression);
            EXPECT_EQ(h.sizeImage, c.layout.sizeImage);
            EXPECT_EQ(Bytes(image.GetInfo() + dib::kInfoHeaderSize, image.GetColorTable()), masks)
                << "the masks follow the header, the colour table follows them";
            for (std::uint32_t i = 0; i < c.colors; ++i) {
                const std::uint8_t* e = EntryOf(image, static_cast<int>(i));
                const auto want = Entry(static_cast<int>(i));
                EXPECT_EQ(Bytes(e, e + 3), Bytes(want.begin(), want.end())) << "entry " << i;
                // The cast wraps as it does in Build: entry 255 has 0x3F. A core entry has no
                // fourth byte in the file and gets 0.
                EXPECT_EQ(e[3], core ? 0 : std::uint8_t(0x40 + i))
                    << "reserved byte of entry " << i;
            }
            ASSERT_NE(image.GetBits(), nullptr);
            EXPECT_EQ(Bytes(image.GetBits(), image.GetBits() + bmp.pixelBytes),
                      Bytes(bmp.bytes.begin() + bmp.pixelOffset,
                            bmp.bytes.begin() + bmp.pixelOffset + bmp.pixelBytes));
        };

        DibImage read;
        ASSERT_TRUE(ReadBytes(read, bmp.bytes));
        expectPicture(read);
        EXPECT_NE(read.GetBits(), bmp.bytes.data() + bmp.pixelOffset)
            << "a file's pixels are copied";

        DibImage attached;
        // bmp must stay alive while attached is looked at, as its pixels still lie in bmp.bytes.
        ASSERT_TRUE(attached.AttachFile(bmp.bytes.data(), bmp.bytes.size()));
        expectPicture(attached);
        EXPECT_EQ(attached.GetBits(), bmp.bytes.data() + bmp.pixelOffset)
            << "a resource's pixels are used where they lie";
    }
}

TEST(DibReader, OffsetsCountFromWhereTheFileBegins) {
    const BuiltBmp bmp = Build(BmpLayout{});
    // Seven foreign bytes come first, so the pixels announced at 118 lie at 125 in the stream. A
    // reader that took the offset from the start of the stream would fetch bytes of the colour
    // table.
    Bytes stream(7, 'x');
    stream.insert(stream.end(), bmp.bytes.begin(), bmp.bytes.end());
    MemorySource source(stream.data(), stream.size());
    ASSERT_TRUE(source.Seek(7));
    DibImage image;
    ASSERT_TRUE(image.Read(source));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(Bytes(image.GetBits(), image.GetBits() + bmp.pixelBytes),
              Bytes(bmp.bytes.begin() + bmp.pixelOffset, bmp.bytes.end()));
}

// The default file is 4 bits per pixel, 3 × 2: 16 entries, pixels at 118, 8 bytes of
// them, 126 bytes in all.
TEST(DibReader, RefusesMalformedFilesAndKeepsThePreviousPicture) {
    struct Case {
        const char* name;
        // A plain function pointer suffices, since none of the lambdas captures anything.
        void (*change)(BmpLayout&);
    };
    const Case cases[] = {
        {"no BM", [](BmpLayout& s) { s.signature = "BA"; }},
        {"empty file", [](BmpLayout& s) { s.truncateTo = 0; }},
        {"file header cut short", [](BmpLayout& s) { s.truncateTo = 10; }},
        {"header size 108", [](BmpLayout& s) { s.sizeField = 108; }},
        {"header size 0", [](BmpLayout& s) { s.sizeField = 0; }},
        {"info header cut short", [](BmpLayout& s) { s.truncateTo = 30; }},
        {"colour table cut short", [](BmpLayout& s) { s.truncateTo = 100; }},
        {"core colour table cut short",
         [](BmpLayout& s) { s.headerSize = 12, s.bitCount = 8, s.truncateTo = 300; }},
        {"257 colours used above 8 bits",
         [](BmpLayout& s) { s.bitCount = 24, s.clrUsed = 257, s.tableEntries = 257; }},
        {"colours used 0xFFFFFFFF", [](BmpLayout& s) { s.bitCount = 32, s.clrUsed = 0xFFFFFFFF; }},
        {"pixel offset beyond the file size", [](BmpLayout& s) { s.pixelOffset = 127; }},
        {"file size 0", [](BmpLayout& s) { s.fileSize = 0; }},
        {"pixel offset inside the colour table", [](BmpLayout& s) { s.pixelOffset = 117; }},
        {"pixel offset inside the header", [](BmpLayout& s) { s.pixelOffset = 20; }},
        {"core: offset before its 3-byte table ends",
         [](BmpLayout& s) { s.headerSize = 12, s.pixelOffset = 73; }},
        {"pixel offset past the end, size field agrees",
         [](BmpLayout& s) { s.pixelOffset = 200, s.fileSize = 208; }},
        {"file size field larger than the file", [](BmpLayout& s) { s.fileSize = 127; }},
        {"pixels cut off", [](BmpLayout& s) { s.truncateTo = 125; }},
        {"rows shorter than needed", [](BmpLayout& s) { s.pixelBytes = 7; }},
        {"top-down rows shorter than needed",
         [](BmpLayout& s) { s.height = -2, s.pixelBytes = 7; }},
        {"RLE image size beyond the data",
         [](BmpLayout& s) { s.compression = 2, s.sizeImage = 20, s.pixelBytes = 10; }},
        {"RLE without image size, one byte",
         [](BmpLayout& s) { s.compression = 2, s.pixelBytes = 1; }},
        {"negative width", [](BmpLayout& s) { s.width = -3, s.pixelBytes = 8; }},
        {"dimensions beyond any file",
         [](BmpLayout& s) {
             // The pixel bytes are set outright, because Build would cut the computed size to 32
             // bits. Eight bytes are far too few for these dimensions.
             s.width = 0x7FFFFFFF, s.height = 0x7FFFFFFF, s.bitCount = 32, s.pixelBytes = 8;
         }},
        {"2 bits per pixel", [](BmpLayout& s) { s.bitCount = 2; }},
        {"0 bits per pixel", [](BmpLayout& s) { s.bitCount = 0, s.tableEntries = 0; }},
        {"compression 4",
         [](BmpLayout& s) { s.compression = 4, s.sizeImage = 8, s.pixelBytes = 8; }},
        {"RLE8 on 4 bits",
         [](BmpLayout& s) { s.compression = 1, s.sizeImage = 6, s.pixelBytes = 6; }},
        {"RLE4 on 8 bits",
         [](BmpLayout& s) {
             // Image size and pixel bytes agree, which leaves the pairing of compression and bit
             // count as the only fault.
             s.bitCount = 8, s.compression = 2, s.sizeImage = 6, s.pixelBytes = 6;
         }},
        {"RLE top-down",
         [](BmpLayout& s) { s.height = -2, s.compression = 2, s.sizeImage = 6, s.pixelBytes = 6; }},
        // A 16-bit bit-field file has its masks at 54 and its pixels at 66.
        {"bit fields on 8 bits",
         [](BmpLayout& s) {
             // Masks and a table of two entries are both in place, so the file is refused for its
             // bit count and not for a missing part.
             s.bitCount = 8, s.compression = 3, s.masks = kMasks565;
             s.clrUsed = 2, s.tableEntries = 2;
         }},
        {"bit fields on 24 bits",
         [](BmpLayout& s) { s.bitCount = 24, s.compression = 3, s.masks = kMasks565; }},
        {"bit fields without their masks",
         [](BmpLayout& s) { s.bitCount = 16, s.compression = 3; }},
        {"masks cut short",
         [](BmpLayout& s) {
             // The cut at 60 falls inside the masks, which run from 54 to 66.
             s.bitCount = 16, s.compression = 3, s.masks = kMasks565, s.truncateTo = 60;
         }},
        {"pixel offset inside the masks",
         [](BmpLayout& s) {
             // 62 lies behind the header but before the third mask, so a check against the
             // header's end alone would let it pass.
             s.bitCount = 16, s.compression = 3, s.masks = kMasks565, s.pixelOffset = 62;
         }},
        {"254 entries behind the masks",
         [](BmpLayout& s) {
             // With the three masks this comes to 257 places of 4 bytes, one more than the header
             // buffer holds.
             s.bitCount = 32, s.compression = 3, s.masks = kMasks565;
             s.clrUsed = 254, s.tableEntries = 254;
         }},
    };
    // The previous picture: a file of its own, read into owned pixels.
    BmpLayout previousSpec;
    // Differs from the bad files in width and bit count, so a header taken over by mistake would
    // show.
    previousSpec.bitCount = 8;
    previousSpec.width = 6;
    const BuiltBmp previous = Build(previousSpec);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpLayout s;
        c.change(s);
        const BuiltBmp bad = Build(s);

        // Each case starts with a good picture of its own, which both ways of taking in a file
        // must then leave alone. So the checks have to be finished before header or pixels are
        // replaced.
        DibImage image;
        ASSERT_TRUE(ReadBytes(image, previous.bytes));
        const Snapshot before(image);
        EXPECT_FALSE(ReadBytes(image, bad.bytes));
        EXPECT_TRUE(Snapshot(image) == before);
        EXPECT_EQ(image.GetWidth(), 6);

        EXPECT_FALSE(image.AttachFile(bad.bytes.data(), bad.bytes.size()))
            << "a resource is checked as a file is";
        EXPECT_TRUE(Snapshot(image) == before);
    }
}

// A new object is a complete picture at once, without any call to CreateEmpty. Its clrUsed is 0,
// which for 8 bits stands for all 256 entries.
TEST(DibImage, NewPictureIsASixteenSquareGreyRamp) {
    DibImage image;
    EXPECT_EQ(image.GetWidth(), 16);
    EXPECT_EQ(image.GetHeight(), 16);
    EXPECT_EQ(image.NumColors(), 256u);
    const dib::InfoHeader h = HeaderOf(image);
    EXPECT_EQ(h.size, 40u);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitCount, 8);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.sizeImage, 0u);
    EXPECT_EQ(h.clrUsed, 0u);
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t* e = EntryOf(image, i);
        EXPECT_EQ(Bytes(e, e + 4), Bytes({std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0}))
            << "entry " << i;
    }
    // Rows of 16 pixels need no padding, so 16 rows are exactly 256 bytes, all 0 and thus black in
    // this table.
    EXPECT_EQ(Bytes(image.GetBits(), image.GetBits() + 256), Bytes(256, 0));
}

TEST(DibImage, CreateEmptyPadsRowsAndRefusesNegativeSizes) {
    DibImage image;
    ASSERT_TRUE(image.CreateEmpty(5, 3));
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 3);
    // Rows of 5 pixels take 8 bytes; all of them are there and 0.
    EXPECT_EQ(Bytes(image.GetBits(), image.GetBits() + 24), Bytes(24, 0));

    // Only the width is wrong here, yet the 5 × 3 picture made before is gone afterwards. A
    // refused file, by contrast, keeps the old picture.
    EXPECT_FALSE(image.CreateEmpty(-1, 4));
    EXPECT_EQ(image.GetInfo(), nullptr) << "a failed creation leaves no picture";
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.NumColors(), 0u);
    // Nothing is expected of the result; the point is that the call gets through without a
    // picture.
    image.MapSysColors({1, 2, 3, 4});
    // Zero is a valid size, and creation works again after the failure.
    EXPECT_TRUE(image.CreateEmpty(0, 0));
}

TEST(DibImage, MapSysColorsRecoloursBlackWhiteAndTheTwoGreys) {
    const dib::SysColors colors = {0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0};
    DibImage image;
    image.MapSysColors(colors);
    const std::pair<int, std::uint32_t> mapped[] = {{0, colors.btnText},
                                                    {128, colors.btnShadow},
                                                    {192, colors.btnFace},
                                                    {255, colors.btnHighlight}};
    for (int i = 0; i < 256; ++i) {
        // Multiplying by 0x010101 puts i into all three colour bytes: 2 becomes 0x020202. This is
        // the grey that an entry keeps when it is not mapped.
        std::uint32_t want = std::uint32_t(i) * 0x010101;
        for (const auto& [index, color] : mapped) {
            if (index == i)
                want = color;
        }
        const std::uint8_t* e = EntryOf(image, i);
        // The entry is blue, green, red; the colour is 0x00BBGGRR.
        EXPECT_EQ(e[0] << 16 | e[1] << 8 | e[2], want) << "entry " << i;
        EXPECT_EQ(e[3], 0);
    }
}

TEST(DibImage, MapSysColorsTouchesOnlyDeclaredEntriesAndEachOnce) {
    // Two declared entries, black with reserved byte 0x77 and grey 192; the buffer
    // behind them is all zero, which a loop over all 256 entries would take for black.
    Bytes info = InfoBuffer(dib::kInfoHeaderSize + 2 * dib::kColorEntrySize, 1, 0);
    // Blue, green, red and reserved for each entry. The 0x77 has to survive the recolouring.
    const std::uint8_t table[] = {0, 0, 0, 0x77, 192, 192, 192, 0};
    std::memcpy(info.data() + 40, table, sizeof table);
    const std::uint8_t bits[4] = {};
    DibImage image;
    ASSERT_TRUE(image.Attach(info.data(), bits));

    // Black becomes grey 192, which must not then be taken for the face colour.
    image.MapSysColors({0x00C0C0C0, 0x00FFFFFF, 0x00808080, 0x00123456});
    EXPECT_EQ(Bytes(EntryOf(image, 0), EntryOf(image, 0) + 4), Bytes({192, 192, 192, 0x77}));
    EXPECT_EQ(Bytes(EntryOf(image, 1), EntryOf(image, 1) + 4), Bytes({0x12, 0x34, 0x56, 0}));
    // Entries 2 to 255 lie in the picture's own header buffer; the caller's buffer ends after two.
    EXPECT_EQ(Bytes(EntryOf(image, 2), EntryOf(image, 256)), Bytes(254 * 4, 0));
}

TEST(DibImage, AttachCopiesOnlyWhatTheHeaderBufferHolds) {
    // Each header comes in a buffer of the caller that ends where the copy must stop
    // reading; one that declares more entries than the header buffer holds comes with room
    // for the header buffer only.
    struct Case {
        const char* name;
        std::uint16_t bitCount;
        std::uint32_t compression;
        std::uint32_t clrUsed;
        // Header, masks and table entries in bytes: 60 is 40 + 12 + 2 * 4, and 56 is 40 + 4 * 4.
        // 1064 is the full header buffer, 40 + 256 * 4.
        std::size_t given;
        std::uint32_t colors;
    };
    const Case cases[] = {
        {"24 bit declaring 1000", 24, 0, 1000, 1064, 256},
        {"bit fields declaring 1000: 253 fit behind the masks", 32, 3, 1000, 1064, 253},
        {"16-bit bit fields declaring 256", 16, 3, 256, 1064, 253},
        {"bit fields with 2 entries", 16, 3, 2, 60, 2},
        {"bit fields without a table", 32, 3, 0, 52, 0},
        {"8 bit with 4 entries", 8, 0, 4, 56, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes info = InfoBuffer(c.given, c.bitCount, c.clrUsed, c.compression);
        // Fills masks and table with a running pattern, so bytes copied to the wrong place are
        // noticed.
        for (std::size_t i = 40; i < info.size(); ++i)
            info[i] = static_cast<std::uint8_t>(i * 3);
        const std::uint8_t bits[24] = {1, 2, 3};

        DibImage image;
        ASSERT_TRUE(image.Attach(info.data(), bits));
        EXPECT_EQ(image.NumColors(), c.colors);
        // For these bit counts NumColors returns the field as it stands. Unless the copy's field
        // is lowered, from 1000 to 253 say, a loop over the entries would run past the end of the
        // buffer. A field of 0 stays 0.
        EXPECT_EQ(HeaderOf(image).clrUsed, std::min(c.clrUsed, c.colors))
            << "the copy declares only what it holds";
        EXPECT_EQ(Bytes(image.GetInfo() + 40, image.GetInfo() + c.given),
                  Bytes(info.begin() + 40, info.end()))
            << "masks and colour table copied";
        // Attach keeps the caller's pixel pointer and copies only header, masks and table.
        EXPECT_EQ(image.GetBits(), bits);
        // Walks over the declared entries once more, which must work even where the header had
        // announced 1000.
        image.MapSysColors({});
    }
}

TEST(DibImage, MapSysColorsRecoloursTheTableBehindTheMasksOnly) {
    // 32-bit bit fields; the red mask's bytes read as a black entry, the table behind the
    // masks holds white with reserved byte 0x11 and grey 128.
    BmpLayout s;
    s.bitCount = 32;
    s.compression = 3;
    // The first mask is stored as 00 00 00 FF, which as a colour entry would be blue, green and
    // red 0. Recolouring that began right behind the header would overwrite it.
    s.masks = {0xFF000000, 0x00FF0000, 0x0000FF00};
    s.clrUsed = 2;
    s.tableEntries = 2;
    BuiltBmp bmp = Build(s);
    const std::uint8_t table[] = {255, 255, 255, 0x11, 128, 128, 128, 0};
    // 14 + 40 + 12 = 66 is where the table begins in the file; Build's own entries are replaced
    // there.
    std::copy(std::begin(table), std::end(table), bmp.bytes.begin() + 14 + 40 + 12);
    const Bytes masks(bmp.bytes.begin() + 14 + 40, bmp.bytes.begin() + 14 + 40 + 12);
    // The fields are text, highlight, shadow and face in this order. White therefore takes the
    // second colour and grey 128 the third; the other two have no matching entry in this table.
    const dib::SysColors colors = {0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0};

    DibImage read;
    ASSERT_TRUE(ReadBytes(read, bmp.bytes));
    DibImage attached;
    ASSERT_TRUE(attached.AttachFile(bmp.bytes.data(), bmp.bytes.size()));
    for (DibImage* image : {&read, &attached}) {
        image->MapSysColors(colors);
        EXPECT_EQ(Bytes(image->GetInfo() + 40, image->GetInfo() + 52), masks);
        EXPECT_EQ(Bytes(EntryOf(*image, 0), EntryOf(*image, 0) + 4),
                  Bytes({0x40, 0x50, 0x60, 0x11}));
        EXPECT_EQ(Bytes(EntryOf(*image, 1), EntryOf(*image, 1) + 4), Bytes({0x70, 0x80, 0x90, 0}));
    }
}

TEST(DibImage, EveryChangeOfTheColoursRebuildsThePalette) {
    // Counts the calls of the hook that the Windows picture uses for its palette.
    class Counting : public DibImage {
    public:
        void RebuildPalette() override { ++rebuilds; }
        int rebuilds = 0;
    };
    // Virtual calls made while the DibImage part is being constructed do not reach Counting, so
    // the picture made at construction is not counted.
    Counting image;
    const BuiltBmp bmp = Build(BmpLayout{});
    // Sets the counter to 0 before each operation, so every result stands for that operation
    // alone, whatever ran before.
    const auto rebuildsAfter = [&](auto operation) {
        image.rebuilds = 0;
        operation();
        return image.rebuilds;
    };
    // Exactly one rebuild is expected, so a successful change must not call the hook for
    // intermediate states.
    EXPECT_EQ(rebuildsAfter([&] { EXPECT_TRUE(image.CreateEmpty(4, 4)); }), 1);
    EXPECT_EQ(rebuildsAfter([&] { EXPECT_TRUE(ReadBytes(image, bmp.bytes)); }), 1);
    EXPECT_EQ(rebuildsAfter([&] { image.MapSysColors({}); }), 1);
    EXPECT_EQ(
        rebuildsAfter([&] { EXPECT_TRUE(image.AttachFile(bmp.bytes.data(), bmp.bytes.size())); }),
        1);
    EXPECT_EQ(rebuildsAfter([&] {
                  EXPECT_FALSE(ReadBytes(image, Bytes{'B', 'A'}));
              }),
              0)
        << "a refused file leaves the palette as it was";
    // Only a lower limit: a failed creation may call the hook more than once, but must call it,
    // because the old colours no longer exist.
    EXPECT_GE(rebuildsAfter([&] { EXPECT_FALSE(image.CreateEmpty(-1, 1)); }), 1)
        << "the palette follows the picture that is gone";
}
