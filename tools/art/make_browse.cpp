// Draws the browse-button picture, an open yellow folder with a green arrow, and writes it as
// BMP files of 8 bits per pixel, on magenta and on light grey, at 16 x 15 pixels (96 pixels
// per inch) and grown from the same drawing for 144 and 192 pixels per inch.
// g++ -std=c++17 -O2 -I. tools/art/make_browse.cpp -o /tmp/make_browse &&
// /tmp/make_browse res/art
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/art/ArtFile.h"

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// One letter per pixel, one line per row from the top; the letter's place in kLetters is the
// colour index.
const char kLetters[] = ".KHYSDGL";
const char kPicture[] = R"(
............D...
...........DLD..
..........DLGGD.
.........DLGGGGD
.KKKK....DDDGDDD
KHHHHK.....DGD..
KHYYYHKKKKKDGDK.
KHYYYYYYYYYDGDK.
KHYKKKKKKKKKKKKK
KHSKHHHHHHHHHHYK
KSKHYYYYYYYYYYK.
KSKYYYYYYYYYYSK.
KKYYYYYYYYYYYK..
KKSSSSSSSSSSSK..
.KKKKKKKKKKKKK..
)";
static_assert(sizeof kPicture == 1 + kHeight * (kWidth + 1) + 1, "16 x 15 letters");

// Red, green, blue of each letter; the background's comes from the caller. No folder colour
// may equal a background: the button's way of showing the picture replaces that colour.
const std::uint8_t kRgb[][3] = {
    {0, 0, 0},       // . background
    {0, 0, 0},       // K outline
    {255, 255, 192}, // H lit edge
    {255, 224, 64},  // Y folder
    {208, 160, 0},   // S folder in shadow
    {0, 96, 0},      // D arrow outline
    {0, 176, 0},     // G arrow
    {128, 240, 128}, // L lit arrow
};
constexpr unsigned kColours = sizeof kRgb / sizeof kRgb[0];

// A size of the picture: the drawing grown by halves, each pixel of it taken from the drawing's
// pixel it falls on.
struct Size {
    const char* suffix; // of the file names
    int halves;         // 2: as drawn, 3: half as large again, 4: twice as large
};
const Size kSizes[] = {{"", 2}, {"_150", 3}, {"_200", 4}};

int Grown(int length, int halves) {
    return (length * halves + 1) / 2;
}

bool Write(const std::string& path, const std::uint8_t (&background)[3], int halves) {
    const int width = Grown(kWidth, halves);
    const int height = Grown(kHeight, halves);
    // Rows of 16, 24 and 32 bytes need no padding.
    static_assert(kWidth % 4 == 0 && (kWidth * 3 / 2) % 4 == 0, "rows of whole words");
    const unsigned imageSize = static_cast<unsigned>(width * height);
    std::vector<std::uint8_t> file =
        art::BmpHeaders(width, height, 8, 0, imageSize, kColours, kColours);
    for (unsigned i = 0; i < kColours; ++i) {
        const std::uint8_t* rgb = i == 0 ? background : kRgb[i];
        file.push_back(rgb[2]);
        file.push_back(rgb[1]);
        file.push_back(rgb[0]);
        // The colour map of the classic button compares whole entries, this byte included.
        file.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            // Each row and its line feed, after the line feed that opens the picture.
            const int drawnX = x * 2 / halves;
            const int drawnY = y * 2 / halves;
            const char pixel = kPicture[1 + drawnY * (kWidth + 1) + drawnX];
            const char* letter = std::strchr(kLetters, pixel);
            if (letter == nullptr || *letter == '\0') {
                std::fprintf(stderr, "make_browse: no colour for '%c'\n", pixel);
                return false;
            }
            file.push_back(static_cast<std::uint8_t>(letter - kLetters));
        }
    }
    return art::WriteFile(path.c_str(), file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: make_browse <folder of browse_magenta*.bmp, browse_grey*.bmp>\n");
        return 2;
    }
    for (int y = 0; y <= kHeight; ++y) {
        if (kPicture[y * (kWidth + 1)] != '\n') {
            std::fprintf(stderr, "make_browse: row %d is not %d pixels wide\n", y, kWidth);
            return 1;
        }
    }
    const std::uint8_t magenta[3] = {255, 0, 255};
    const std::uint8_t grey[3] = {192, 192, 192};
    const std::string folder = argv[1];
    for (const Size& size : kSizes) {
        if (!Write(folder + "/browse_magenta" + size.suffix + ".bmp", magenta, size.halves) ||
            !Write(folder + "/browse_grey" + size.suffix + ".bmp", grey, size.halves))
            return 1;
    }
    return 0;
}
