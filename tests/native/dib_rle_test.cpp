/*
 * Checks the RLE4 encoder by decoding its output with a separate strict decoder, first on made-up
 * images and then on the picture stored in res/art/about.dib. Pixels travel as one byte each, top
 * row first, into art::EncodeRle4 and back through DecodeRle4, and must come out equal. The stored
 * bitmap is also loaded through dib::DibImage to check its headers, its colour table and the
 * remapping of four entries. Its pixel data is then decoded and encoded again, which must give the
 * same bytes.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include "dib/ByteSource.h"
#include "dib/DibFormat.h"
#include "dib/DibImage.h"
#include "tools/art/Rle4.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Decodes BMP RLE4 data into one byte per pixel, rows from the top. Strict about what
// our encoder promises: every row filled exactly, no delta codes, absolute runs padded
// to 16 bits, end-of-bitmap right after the last row and at the end of the data.
std::optional<Bytes> DecodeRle4(const Bytes& data, int width, int height) {
    Bytes pixels(static_cast<std::size_t>(width) * height, 0xFF);
    int x = 0;
    // Rows are stored bottom first, so decoding starts at the last row and moves up to y = 0.
    int y = height - 1;
    std::size_t i = 0;
    auto put = [&](std::uint8_t value) {
        if (x >= width || y < 0)
            return false;
        pixels[static_cast<std::size_t>(y) * width + x++] = value;
        return true;
    };
    while (i + 2 <= data.size()) {
        const std::uint8_t count = data[i++];
        const std::uint8_t code = data[i++];
        if (count > 0) {
            for (int k = 0; k < count; ++k) {
                // The two nibbles alternate, high one first: count 3 with code 0x5A gives 5, 10,
                // 5.
                if (!put(k % 2 ? code & 0x0F : code >> 4))
                    return std::nullopt;
            }
        } else if (code == 0 || code == 1) {
            // End-of-line is accepted only above row 0 and end-of-bitmap only on row 0, so the
            // last stored row has no end-of-line of its own. For height 2 the data must hold one
            // end-of-line, then end-of-bitmap.
            if (x != width || (code == 1) != (y == 0))
                return std::nullopt;
            if (code == 1)
                return i == data.size() ? std::optional<Bytes>(pixels) : std::nullopt;
            x = 0;
            --y;
        } else if (code == 2) {
            return std::nullopt;
        } else {
            const std::size_t bytes = (code + 1) / 2;
            // Two pixels share a byte and the total is rounded up to an even number: 5 pixels take
            // 3 bytes and are padded to 4, while 3 pixels take 2 and need no padding.
            const std::size_t padded = bytes + bytes % 2;
            if (i + padded > data.size())
                return std::nullopt;
            for (int k = 0; k < code; ++k) {
                const std::uint8_t b = data[i + k / 2];
                if (!put(k % 2 ? b & 0x0F : b >> 4))
                    return std::nullopt;
            }
            i += padded;
        }
    }
    // Reached when the data runs out before an end-of-bitmap code, including when a single odd
    // byte is left over.
    return std::nullopt;
}

// A file that can't be opened gives an empty vector, so callers must check the size before reading
// headers.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Found from this source file's own path, so a relative __FILE__ makes the result depend on the
// working directory.
std::string AboutDibPath() {
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("tests/native/")) + "res/art/about.dib";
}

// Holds width * height pixels, row by row from the top, each a colour index from 0 to 15; the name
// only labels failures.
struct Image {
    const char* name;
    int width;
    int height;
    Bytes pixels;
};

Image Generated(const char* name, int width, int height, std::uint8_t (*pixel)(int, int)) {
    Image image{name, width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(pixel(x, y));
    }
    return image;
}

} // namespace

TEST(DibRle4, EncodedImagesDecodeToTheirPixels) {
    // The fixed seed makes every run test the same pixels. Both noisy images draw from this one
    // generator, so changing the first also changes the second.
    std::mt19937 random(140);
    Image noise{"noise", 37, 9, {}};
    for (int k = 0; k < 37 * 9; ++k)
        noise.pixels.push_back(static_cast<std::uint8_t>(random() % 16));
    Image runsAndNoise{"noise between long runs", 300, 3, {}};
    // Every 100 pixels begin with 60 of colour 7, so each 300-pixel row switches between run and
    // noise three times.
    for (int k = 0; k < 300 * 3; ++k)
        runsAndNoise.pixels.push_back(k % 100 < 60 ? 7 : static_cast<std::uint8_t>(random() % 16));

    // Widths 300 and 301 exceed the 255 pixels that a one-byte count can hold, so the encoder has
    // to split those rows.
    const Image images[] = {
        Generated("one pixel", 1, 1, [](int, int) -> std::uint8_t { return 9; }),
        Generated("two pixels", 2, 1, [](int x, int) -> std::uint8_t { return x ? 3 : 12; }),
        Generated(
            "three different", 3, 2,
            [](int x, int y) -> std::uint8_t { return static_cast<std::uint8_t>(x + 3 * y); }),
        Generated("solid wider than a run", 300, 2, [](int, int) -> std::uint8_t { return 15; }),
        Generated(
            "alternating pairs", 21, 3,
            [](int x, int y) -> std::uint8_t { return x % 2 ? 1 : static_cast<std::uint8_t>(y); }),
        Generated(
            "all sixteen, odd width", 17, 4,
            [](int x, int y) -> std::uint8_t { return static_cast<std::uint8_t>((x + y) % 16); }),
        Generated("absolute run wider than 255", 301, 1,
                  [](int x, int) -> std::uint8_t { return static_cast<std::uint8_t>(x * 5 % 16); }),
        noise,
        runsAndNoise,
    };
    for (const Image& image : images) {
        const Bytes encoded = art::EncodeRle4(image.pixels, image.width, image.height);
        const std::optional<Bytes> decoded = DecodeRle4(encoded, image.width, image.height);
        ASSERT_TRUE(decoded) << image.name << ": not well-formed RLE4";
        EXPECT_EQ(*decoded, image.pixels) << image.name;
    }
}

TEST(DibRle4, AboutPictureIsAnEncodedSixteenColourBitmap) {
    const Bytes file = ReadFile(AboutDibPath());
    // The headers take 118 bytes: 14 for the file header, 40 for the info header and 16 colours of
    // 4 bytes. Stopping here keeps the header reads below inside the buffer.
    ASSERT_GT(file.size(), 118u) << AboutDibPath();
    const dib::FileHeader fileHeader = dib::ReadFileHeader(file.data());
    EXPECT_EQ(fileHeader.fileSize, file.size());
    EXPECT_EQ(fileHeader.pixelOffset, 118u);

    dib::MemorySource source(file.data(), file.size());
    dib::DibImage image;
    ASSERT_TRUE(image.Read(source));
    EXPECT_EQ(image.GetWidth(), 74);
    EXPECT_EQ(image.GetHeight(), 37);
    EXPECT_EQ(image.NumColors(), 16u);
    const dib::InfoHeader h = dib::ReadInfoHeader(image.GetInfo());
    EXPECT_EQ(h.bitCount, 4);
    EXPECT_EQ(h.compression, dib::kCompressionRle4);
    EXPECT_EQ(h.sizeImage, file.size() - 118) << "the system draws no RLE without its size";
    ASSERT_TRUE(image.AttachFile(file.data(), file.size()));

    // The standard 16 colours, blue, green, red.
    const std::uint32_t standard[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                        0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                        0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // This pointer is used again after MapSysColors, so the second loop sees the new colours only
    // because they are written into this same table.
    const std::uint8_t* table = image.GetInfo() + dib::kInfoHeaderSize;
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t* e = table + 4 * i;
        EXPECT_EQ(std::uint32_t(e[0] << 16 | e[1] << 8 | e[2]), standard[i]) << "entry " << i;
    }
    // Black, grey, silver and white follow the system colours; the accents keep theirs.
    image.MapSysColors({0x00010101, 0x00020202, 0x00030303, 0x00040404});
    std::uint32_t want[16];
    std::copy(std::begin(standard), std::end(standard), want);
    // The four arguments land in entries 0, 15, 7 and 8, in that order. Each has three equal
    // bytes, so this check doesn't depend on channel order.
    want[0] = 0x010101;
    want[15] = 0x020202;
    want[7] = 0x030303;
    want[8] = 0x040404;
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t* e = table + 4 * i;
        EXPECT_EQ(std::uint32_t(e[0] << 16 | e[1] << 8 | e[2]), want[i]) << "entry " << i;
    }

    // The stored data is what the encoder makes of the picture it holds.
    const Bytes data(file.begin() + 118, file.end());
    const std::optional<Bytes> pixels = DecodeRle4(data, 74, 37);
    ASSERT_TRUE(pixels) << "not well-formed RLE4";
    // Compares bytes, not pixels: if the encoder starts choosing its runs differently, this fails
    // until the stored file is encoded again, even though both forms decode alike.
    EXPECT_EQ(art::EncodeRle4(*pixels, 74, 37), data);
    // It is drawn in the 3-D colours: mostly silver face, with the other three.
    int counts[16] = {};
    for (std::uint8_t p : *pixels)
        ++counts[p];
    // More than 912 of the 2738 pixels must be silver.
    EXPECT_GT(counts[8], 74 * 37 / 3);
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[7], 0);
    EXPECT_GT(counts[15], 0);
}
