// Draws the browse-button picture, an open yellow folder with a green arrow, and writes it
// twice as a BMP file of 8 bits per pixel: on magenta and on light grey.
// g++ -std=c++17 -O2 -I. tools/art/make_browse.cpp -o /tmp/make_browse &&
// /tmp/make_browse res/art/browse_magenta.bmp res/art/browse_grey.bmp
#include <cstdint>
#include <cstdio>
#include <cstring>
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

bool Write(const char* path, const std::uint8_t (&background)[3]) {
    const unsigned imageSize = kWidth * kHeight; // rows of 16 bytes need no padding
    std::vector<std::uint8_t> file =
        art::BmpHeaders(kWidth, kHeight, 8, 0, imageSize, kColours, kColours);
    for (unsigned i = 0; i < kColours; ++i) {
        const std::uint8_t* rgb = i == 0 ? background : kRgb[i];
        file.push_back(rgb[2]);
        file.push_back(rgb[1]);
        file.push_back(rgb[0]);
        // The colour map of the classic button compares whole entries, this byte included.
        file.push_back(0);
    }
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            // Each row and its line feed, after the line feed that opens the picture.
            const char pixel = kPicture[1 + y * (kWidth + 1) + x];
            const char* letter = std::strchr(kLetters, pixel);
            if (letter == nullptr || *letter == '\0') {
                std::fprintf(stderr, "make_browse: no colour for '%c'\n", pixel);
                return false;
            }
            file.push_back(static_cast<std::uint8_t>(letter - kLetters));
        }
    }
    return art::WriteFile(path, file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_browse <on-magenta.bmp> <on-grey.bmp>\n");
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
    return Write(argv[1], magenta) && Write(argv[2], grey) ? 0 : 1;
}
