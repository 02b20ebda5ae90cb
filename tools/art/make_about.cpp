// Draws the About box picture and writes it as a BMP file, 4 bits per pixel, run-length
// encoded: g++ -std=c++17 -O2 -I. tools/art/make_about.cpp -o /tmp/make_about &&
// /tmp/make_about res/art/about.dib
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/art/ArtFile.h"
#include "tools/art/Rle4.h"

namespace {

constexpr int kWidth = 74;
constexpr int kHeight = 37;

// The 16 standard colours, in their usual order.
enum Colour : std::uint8_t {
    Black,
    DarkRed,
    DarkGreen,
    Olive,
    Navy,
    Purple,
    Teal,
    Grey,
    Silver,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White
};

const std::uint8_t kRgb[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                  {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                                  {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                  {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// A 4-bit picture, one byte per pixel, rows from the top; shapes take inclusive corners.
class Canvas {
public:
    Canvas() : m_pixels(kWidth * kHeight, Silver) {}
    void Set(int x, int y, std::uint8_t c) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
            m_pixels[y * kWidth + x] = c;
    }
    void Fill(int x0, int y0, int x1, int y1, std::uint8_t c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Set(x, y, c);
    }
    void HLine(int x0, int x1, int y, std::uint8_t c) { Fill(x0, y, x1, y, c); }
    void VLine(int x, int y0, int y1, std::uint8_t c) { Fill(x, y0, x, y1, c); }
    // Black outline, white upper and left edge, grey lower and right edge, silver face.
    void Raised(int x0, int y0, int x1, int y1) {
        Fill(x0, y0, x1, y1, Black);
        Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, Silver);
        HLine(x0 + 1, x1 - 2, y0 + 1, White);
        VLine(x0 + 1, y0 + 1, y1 - 2, White);
        HLine(x0 + 1, x1 - 1, y1 - 1, Grey);
        VLine(x1 - 1, y0 + 1, y1 - 1, Grey);
    }
    // A recess in a silver face: grey upper and left edge, white lower and right edge.
    void Sunken(int x0, int y0, int x1, int y1, std::uint8_t inside) {
        Fill(x0, y0, x1, y1, inside);
        HLine(x0, x1, y0, Grey);
        VLine(x0, y0, y1, Grey);
        HLine(x0 + 1, x1, y1, White);
        VLine(x1, y0 + 1, y1, White);
    }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

private:
    std::vector<std::uint8_t> m_pixels;
};

void DrawFax(Canvas& c) {
    // The sheet coming out of the top, with lines of text.
    c.Fill(10, 1, 26, 16, Black);
    c.Fill(11, 2, 25, 16, White);
    // Dog-ear in the upper right corner: the fold's diagonal, its back in silver.
    for (int d = 0; d < 5; ++d) {
        for (int e = 0; e < 5; ++e)
            c.Set(22 + e, 1 + d, e == d ? Black : Silver);
    }
    c.VLine(22, 1, 5, Black);
    c.HLine(22, 26, 5, Black);
    c.HLine(13, 21, 5, Grey);
    c.HLine(13, 23, 7, Grey);
    c.HLine(13, 19, 9, Grey);
    c.HLine(13, 22, 11, Grey);
    c.HLine(13, 17, 13, Grey);
    c.HLine(19, 22, 13, Navy);
    // Body and the slot the sheet comes out of.
    c.Raised(1, 15, 33, 34);
    c.HLine(8, 28, 16, Black);
    c.HLine(8, 28, 17, Grey);
    // Display with a line of text.
    c.Sunken(4, 20, 16, 25, Teal);
    c.HLine(6, 12, 22, Cyan);
    c.HLine(6, 9, 23, Cyan);
    // Keypad, three by three.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int x = 20 + col * 4;
            const int y = 20 + row * 3;
            c.Fill(x, y, x + 2, y + 1, Grey);
            c.HLine(x, x + 1, y, White);
            c.Set(x + 2, y + 1, Black);
        }
    }
    // Lamps: line ready and data.
    c.Fill(5, 28, 6, 29, Green);
    c.Fill(9, 28, 10, 29, Red);
    c.HLine(13, 17, 28, Grey);
    c.HLine(13, 17, 29, White);
    // Out-tray slot.
    c.HLine(4, 30, 31, Black);
    c.HLine(5, 30, 32, White);
}

void DrawMonitor(Canvas& c) {
    c.Raised(44, 1, 72, 26);
    c.Sunken(47, 4, 69, 22, Black);
    c.Fill(48, 5, 68, 21, Teal);
    // A window on the screen: title bar, white page with text.
    c.Fill(51, 8, 64, 19, Black);
    c.Fill(51, 8, 64, 9, Navy);
    c.HLine(62, 63, 8, Silver);
    c.Fill(52, 10, 63, 18, White);
    c.HLine(53, 60, 12, Grey);
    c.HLine(53, 62, 14, Grey);
    c.HLine(53, 58, 16, Grey);
    c.Set(65, 9, Black);
    c.VLine(65, 9, 20, Black);
    c.HLine(52, 65, 20, Black);
    // Power lamp.
    c.HLine(66, 67, 24, Green);
    // Neck and foot.
    c.Fill(54, 27, 62, 29, Grey);
    c.HLine(55, 61, 27, Silver);
    c.Raised(49, 29, 67, 34);
}

void DrawCable(Canvas& c) {
    // From the fax's side to the monitor's foot, with a shadow under it.
    c.HLine(34, 40, 24, Black);
    c.HLine(34, 40, 25, Grey);
    c.VLine(40, 24, 31, Black);
    c.VLine(41, 25, 31, Grey);
    c.HLine(40, 48, 31, Black);
    c.HLine(42, 48, 32, Grey);
    // Data on its way.
    c.HLine(36, 37, 23, Yellow);
    c.VLine(39, 27, 28, Red);
    c.HLine(44, 45, 30, Yellow);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_about <output.dib>\n");
        return 2;
    }
    Canvas canvas;
    DrawFax(canvas);
    DrawMonitor(canvas);
    DrawCable(canvas);
    const std::vector<std::uint8_t> data = art::EncodeRle4(canvas.Pixels(), kWidth, kHeight);

    // Run-length encoded with 4-bit runs (compression 2), over the 16 standard colours.
    std::vector<std::uint8_t> file =
        art::BmpHeaders(kWidth, kHeight, 4, 2, static_cast<unsigned>(data.size()), 16, 0);
    for (const auto& rgb : kRgb) {
        file.push_back(rgb[2]);
        file.push_back(rgb[1]);
        file.push_back(rgb[0]);
        file.push_back(0);
    }
    file.insert(file.end(), data.begin(), data.end());

    return art::WriteFile(argv[1], file) ? 0 : 1;
}
