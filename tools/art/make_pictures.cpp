// Draws one of the three page pictures (welcome, addressbook, fax), 562 x 374 pixels, and
// writes it as a binary PPM file for the JPEG encoder; tools/art/README.md has the command.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/ArtFile.h"

namespace {

constexpr int kWidth = 562;
constexpr int kHeight = 374;
// Samples per pixel along each axis: edges come out smooth when they are averaged.
constexpr int kSamples = 4;
// The blue band is solid down to this row and white from the second one on; the motifs end
// above it, so the lower part where the page's text and controls lie stays white.
constexpr double kBandSolid = 38;
constexpr double kBandWhite = 112;

struct Rgb {
    double r, g, b;
};

const Rgb kBlue = {20, 70, 158};
const Rgb kWhite = {255, 255, 255};
const Rgb kOutline = {52, 56, 66};
const Rgb kCase = {222, 222, 216};
const Rgb kCaseShade = {178, 178, 172};
const Rgb kDark = {90, 94, 102};
const Rgb kOrange = {255, 150, 20};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A region of the picture in pixel coordinates: its bounding box and a test for a point.
struct Shape {
    double x0, y0, x1, y1;
    std::function<bool(double, double)> inside;
};

Shape Rect(double x0, double y0, double x1, double y1) {
    return {x0, y0, x1, y1,
            [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }};
}

Shape RoundRect(double x0, double y0, double x1, double y1, double r) {
    return {x0, y0, x1, y1, [=](double x, double y) {
                if (x < x0 || x >= x1 || y < y0 || y >= y1)
                    return false;
                const double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
                const double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
                return dx * dx + dy * dy <= r * r;
            }};
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
    return {cx - rx, cy - ry, cx + rx, cy + ry, [=](double x, double y) {
                const double u = (x - cx) / rx;
                const double v = (y - cy) / ry;
                return u * u + v * v <= 1;
            }};
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& p : points) {
        x0 = std::min(x0, p.first);
        y0 = std::min(y0, p.second);
        x1 = std::max(x1, p.first);
        y1 = std::max(y1, p.second);
    }
    return {x0, y0, x1, y1, [points](double x, double y) {
                // Even-odd rule: count the edges that a ray to the right crosses.
                bool in = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const auto& a = points[i];
                    const auto& b = points[j];
                    if ((a.second > y) != (b.second > y) &&
                        x < a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second))
                        in = !in;
                }
                return in;
            }};
}

// A straight band of the given width along a line, with square ends.
Shape Stroke(double xa, double ya, double xb, double yb, double width) {
    const double length = std::hypot(xb - xa, yb - ya);
    const double nx = -(yb - ya) / length * width / 2;
    const double ny = (xb - xa) / length * width / 2;
    return Polygon(
        {{xa + nx, ya + ny}, {xb + nx, yb + ny}, {xb - nx, yb - ny}, {xa - nx, ya - ny}});
}

Shape Minus(Shape a, Shape b) {
    auto in = a.inside;
    auto out = b.inside;
    a.inside = [in, out](double x, double y) { return in(x, y) && !out(x, y); };
    return a;
}

Shape Within(Shape a, const Shape& clip) {
    auto in = a.inside;
    auto keep = clip.inside;
    a.inside = [in, keep](double x, double y) { return in(x, y) && keep(x, y); };
    a.x0 = std::max(a.x0, clip.x0);
    a.y0 = std::max(a.y0, clip.y0);
    a.x1 = std::min(a.x1, clip.x1);
    a.y1 = std::min(a.y1, clip.y1);
    return a;
}

Shape Moved(Shape a, double dx, double dy) {
    auto in = a.inside;
    return {a.x0 + dx, a.y0 + dy, a.x1 + dx, a.y1 + dy,
            [in, dx, dy](double x, double y) { return in(x - dx, y - dy); }};
}

// Leans the shape to the right: points above the base line move right by slant per pixel.
Shape Leaning(Shape a, double slant, double baseY) {
    auto in = a.inside;
    const double lean = slant * (baseY - a.y0);
    return {a.x0, a.y0, a.x1 + lean, a.y1,
            [in, slant, baseY](double x, double y) { return in(x - slant * (baseY - y), y); }};
}

// The picture at kSamples times its size; Pixels averages it down.
class Canvas {
public:
    Canvas() : m_samples(static_cast<std::size_t>(kWidth) * kHeight * kSamples * kSamples) {}

    // Paints every sample inside the shape with the colour that paint gives its position.
    void Fill(const Shape& s, const std::function<Rgb(double, double)>& paint, double alpha = 1) {
        const int sx0 = std::max(0, static_cast<int>(std::floor(s.x0 * kSamples)));
        const int sy0 = std::max(0, static_cast<int>(std::floor(s.y0 * kSamples)));
        const int sx1 = std::min(kWidth * kSamples, static_cast<int>(std::ceil(s.x1 * kSamples)));
        const int sy1 = std::min(kHeight * kSamples, static_cast<int>(std::ceil(s.y1 * kSamples)));
        for (int sy = sy0; sy < sy1; ++sy)
            for (int sx = sx0; sx < sx1; ++sx) {
                const double x = (sx + 0.5) / kSamples;
                const double y = (sy + 0.5) / kSamples;
                if (!s.inside(x, y))
                    continue;
                Rgb& at = m_samples[static_cast<std::size_t>(sy) * kWidth * kSamples + sx];
                at = Mix(at, paint(x, y), alpha);
            }
    }
    void Fill(const Shape& s, const Rgb& colour, double alpha = 1) {
        Fill(
            s, [colour](double, double) { return colour; }, alpha);
    }
    // The shape in the colour over a border of the given width in the outline colour.
    void Framed(const Shape& outer, const Shape& inner, const Rgb& colour) {
        Fill(outer, kOutline);
        Fill(inner, colour);
    }

    // Rows from the top, three bytes per pixel, each the rounded mean of its samples.
    std::vector<std::uint8_t> Pixels() const {
        std::vector<std::uint8_t> out;
        out.reserve(static_cast<std::size_t>(kWidth) * kHeight * 3);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Rgb sum = {0, 0, 0};
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const Rgb& s = m_samples[(static_cast<std::size_t>(y) * kSamples + sy) *
                                                     kWidth * kSamples +
                                                 x * kSamples + sx];
                        sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b};
                    }
                constexpr double n = kSamples * kSamples;
                for (double v : {sum.r / n, sum.g / n, sum.b / n})
                    out.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
            }
        return out;
    }

private:
    std::vector<Rgb> m_samples;
};

// A vertical fade from one colour at y0 to another at y1.
std::function<Rgb(double, double)> Fade(Rgb top, Rgb bottom, double y0, double y1) {
    return [=](double, double y) {
        return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0, 1.0));
    };
}

void DrawBackground(Canvas& c) {
    c.Fill(Rect(0, 0, kWidth, kHeight), [](double, double y) {
        const double t = std::clamp((y - kBandSolid) / (kBandWhite - kBandSolid), 0.0, 1.0);
        return Mix(kBlue, kWhite, t * t * (3 - 2 * t));
    });
}

// A desktop computer: monitor on a flat case, keyboard in front; (x, y) is the monitor's top
// left corner.
void DrawComputer(Canvas& c, double x, double y) {
    // Monitor with its screen and a window on it.
    c.Framed(RoundRect(x, y, x + 62, y + 46, 5), RoundRect(x + 1.5, y + 1.5, x + 60.5, y + 44.5, 4),
             kCase);
    c.Fill(RoundRect(x + 6, y + 5, x + 56, y + 38, 2), kOutline);
    c.Fill(Rect(x + 7.5, y + 6.5, x + 54.5, y + 36.5),
           Fade({30, 96, 180}, {110, 180, 235}, y + 6, y + 37));
    c.Fill(
        Polygon({{x + 7.5, y + 6.5}, {x + 30, y + 6.5}, {x + 14, y + 36.5}, {x + 7.5, y + 36.5}}),
        kWhite, 0.18);
    c.Fill(Rect(x + 14, y + 11, x + 44, y + 31), kOutline);
    c.Fill(Rect(x + 15, y + 12, x + 43, y + 16), {20, 50, 130});
    c.Fill(Rect(x + 15, y + 16, x + 43, y + 30), kWhite);
    for (int line = 0; line < 3; ++line)
        c.Fill(Rect(x + 18, y + 19 + line * 4, x + 40 - line * 6, y + 20.5 + line * 4), kDark);
    c.Fill(Ellipse(x + 54, y + 41.5, 1.5, 1.5), {40, 200, 70});
    // Case under the monitor: a drive slot and a lamp.
    c.Fill(Rect(x + 24, y + 46, x + 38, y + 50), kCaseShade);
    c.Framed(RoundRect(x - 4, y + 50, x + 66, y + 66, 3),
             RoundRect(x - 2.5, y + 51.5, x + 64.5, y + 64.5, 2), kCase);
    c.Fill(Rect(x + 36, y + 56, x + 58, y + 58.5), kOutline);
    c.Fill(Rect(x + 2, y + 56, x + 8, y + 58.5), {40, 200, 70});
    c.Fill(Rect(x - 2.5, y + 62, x + 64.5, y + 64.5), kCaseShade);
    // Keyboard, slanting towards the viewer, with three rows of keys.
    c.Fill(Polygon({{x - 2, y + 72}, {x + 64, y + 72}, {x + 69, y + 86}, {x - 7, y + 86}}),
           kOutline);
    c.Fill(
        Polygon({{x - 0.8, y + 73.5}, {x + 62.8, y + 73.5}, {x + 67, y + 84.5}, {x - 5, y + 84.5}}),
        kCase);
    for (int row = 0; row < 3; ++row) {
        const double ky = y + 75.5 + row * 3;
        const double shift = row * 1.6;
        for (int key = 0; key < 11; ++key) {
            const double kx = x + 1 - shift + key * 5.6 + (row == 1 ? 1.5 : 0);
            c.Fill(Rect(kx, ky, kx + 4.2, ky + 2), kCaseShade);
        }
    }
}

// The two computers at the top left, wired to a hub between them.
void DrawNetwork(Canvas& c) {
    const Rgb cable = {40, 44, 52};
    c.Fill(Rect(44, 74, 46.5, 104), cable);
    c.Fill(Rect(44, 101.5, 150, 104), cable);
    c.Fill(Rect(147.5, 80, 150, 104), cable);
    c.Framed(RoundRect(80, 96, 116, 108, 2), RoundRect(81.5, 97.5, 114.5, 106.5, 1.5), kCase);
    for (int lamp = 0; lamp < 4; ++lamp)
        c.Fill(Rect(85 + lamp * 7, 100.5, 89 + lamp * 7, 103),
               lamp % 2 == 0 ? Rgb{40, 200, 70} : Rgb{255, 170, 30});
    DrawComputer(c, 16, 10);
    DrawComputer(c, 118, 16);
}

// An open address book beside the computers: cover, two pages with a ring binding, a
// person's card on the left page, lines of addresses and letter tabs on the right page.
void DrawAddressBook(Canvas& c) {
    const Rgb cover = {150, 40, 40};
    const Rgb page = {253, 250, 238};
    const Rgb line = {150, 160, 175};
    c.Fill(Polygon({{206, 30}, {308, 22}, {314, 96}, {202, 104}}), kOutline);
    c.Fill(Polygon({{207.5, 31.5}, {306.6, 23.6}, {312.4, 94.6}, {203.6, 102.5}}), cover);
    c.Fill(Polygon({{212, 30}, {256, 30}, {256, 96}, {208, 98}}), kOutline);
    c.Fill(Polygon({{213.4, 31.4}, {254.6, 31.4}, {254.6, 94.6}, {209.6, 96.5}}), page);
    c.Fill(Polygon({{258, 30}, {302, 26}, {307, 92}, {258, 96}}), kOutline);
    c.Fill(Polygon({{259.4, 31.3}, {300.7, 27.5}, {305.5, 90.7}, {259.4, 94.6}}), page);
    // The person's card: head and shoulders over a frame, with lines of text below.
    c.Fill(Rect(218, 38, 248, 62), line);
    c.Fill(Rect(219.5, 39.5, 246.5, 60.5), {225, 235, 248});
    c.Fill(Within(Ellipse(233, 62, 10, 9), Rect(219.5, 39.5, 246.5, 60.5)), {60, 100, 170});
    c.Fill(Ellipse(233, 47, 5.5, 6), {60, 100, 170});
    for (int row = 0; row < 5; ++row)
        c.Fill(Rect(217, 68 + row * 5.5, 250 - (row % 2) * 9, 69.3 + row * 5.5), line);
    for (int row = 0; row < 10; ++row) {
        const double ly = 37 + row * 5.5;
        c.Fill(Rect(265, ly, 296 - (row % 3) * 5 + row * 0.4, ly + 1.3), line);
    }
    // Letter tabs on the right edge, each in its own colour.
    const Rgb tabs[] = {{220, 60, 60}, {250, 170, 30}, {70, 170, 80}, {60, 110, 200}};
    for (int tab = 0; tab < 4; ++tab) {
        const double ty = 34 + tab * 14;
        const double tx = 301.5 + ty * 0.072;
        c.Fill(RoundRect(tx, ty, tx + 9, ty + 10, 2), kOutline);
        c.Fill(RoundRect(tx + 1, ty + 1, tx + 8, ty + 9, 1.5), tabs[tab]);
    }
    // Ring binding down the middle.
    for (int ring = 0; ring < 7; ++ring) {
        const double ry = 36 + ring * 9;
        c.Fill(Minus(Ellipse(257, ry, 6, 3), Ellipse(257, ry, 4, 1.6)), kDark);
    }
}

// A fax machine beside the computers: a sheet coming out of the back, the handset on the
// left of the top panel, a display and a keypad on its right.
void DrawFax(Canvas& c) {
    // The sheet, with lines of text.
    c.Fill(Polygon({{236, 8}, {282, 6}, {284, 44}, {236, 44}}), kOutline);
    c.Fill(Polygon({{237.4, 9.4}, {280.6, 7.5}, {282.5, 44}, {237.4, 44}}), kWhite);
    for (int row = 0; row < 5; ++row) {
        const double ly = 14 + row * 5;
        c.Fill(Rect(243, ly, 274 - (row % 2) * 10, ly + 1.4), {120, 130, 150});
    }
    // Body: the sloping top panel over the front.
    c.Fill(Polygon({{216, 40}, {300, 40}, {312, 64}, {204, 64}}), kOutline);
    c.Fill(Polygon({{217, 41.5}, {299, 41.5}, {310, 62.5}, {206, 62.5}}), kCase);
    c.Fill(Rect(230, 41.5, 290, 45), kDark);
    c.Framed(RoundRect(204, 62, 312, 100, 3), RoundRect(205.5, 63.5, 310.5, 98.5, 2), kCase);
    c.Fill(Rect(205.5, 92, 310.5, 98.5), kCaseShade);
    c.Fill(Rect(222, 72, 294, 75), kOutline);
    c.Fill(Rect(222, 75, 294, 76.5), kCaseShade);
    // Handset in its cradle.
    c.Fill(RoundRect(210, 47, 250, 60, 6), kCaseShade);
    c.Fill(Stroke(216, 53, 244, 53, 5), kOutline);
    c.Fill(RoundRect(210, 48, 222, 59, 4), kOutline);
    c.Fill(RoundRect(238, 48, 250, 59, 4), kOutline);
    c.Fill(Ellipse(216, 53.5, 3, 2.5), kDark);
    c.Fill(Ellipse(244, 53.5, 3, 2.5), kDark);
    // Display and keypad.
    c.Fill(Rect(256, 45.5, 294, 52.5), kOutline);
    c.Fill(Rect(257, 46.5, 293, 51.5), {170, 205, 150});
    c.Fill(Rect(259, 48, 280, 49.5), {60, 90, 60});
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) {
            const double kx = 255 + col * 7 + row * 1.2;
            const double ky = 54.5 + row * 4;
            c.Fill(RoundRect(kx, ky, kx + 5.4, ky + 3, 1), kDark);
        }
    // Lamps on the front.
    c.Fill(Ellipse(212, 70, 2, 2), {40, 200, 70});
    c.Fill(Ellipse(212, 80, 2, 2), {255, 170, 30});
}

// The product's word mark, KAPLO!, in leaning block letters at the top right, white with a
// shadow, the exclamation mark in orange.
void DrawLogo(Canvas& c) {
    constexpr double h = 40; // letter height
    constexpr double t = 10; // stroke width
    struct Letter {
        double width;
        std::vector<Shape> parts;
        bool accent;
    };
    const Shape cellK = Rect(0, 0, 32, h);
    const Letter letters[] = {
        {32,
         {Rect(0, 0, t, h), Within(Stroke(4, 31, 36, -4, t), cellK),
          Within(Stroke(13, 16, 36, 46, t + 1), cellK)},
         false},
        {36,
         {Minus(Minus(Polygon({{11, 0}, {25, 0}, {36, h}, {0, h}}),
                      Polygon({{18, 9}, {22.5, 23}, {13.5, 23}})),
                Polygon({{11, 31}, {25, 31}, {28, h + 1}, {8, h + 1}}))},
         false},
        {30,
         {Rect(0, 0, t, h), Minus(RoundRect(0, 0, 30, 27, 12), RoundRect(t, 8.5, 20, 18.5, 4))},
         false},
        {26, {Rect(0, 0, t, h), Rect(0, h - 9, 26, h)}, false},
        {36, {Minus(RoundRect(0, 0, 36, h, 15), RoundRect(t, 9, 26, h - 9, 6))}, false},
        {11, {Polygon({{0, 0}, {11, 0}, {9, 28}, {2, 28}}), Rect(1, 31, 10, h)}, true},
    };
    constexpr double slant = 0.2;
    constexpr double top = 16;
    const double shadow = 2.5;
    double x = 350;
    for (const Letter& letter : letters) {
        for (const Shape& part : letter.parts) {
            const Shape placed = Leaning(Moved(part, x, top), slant, top + h);
            c.Fill(Moved(placed, shadow, shadow), {8, 30, 80}, 0.55);
        }
        x += letter.width + 5;
    }
    x = 350;
    for (const Letter& letter : letters) {
        for (const Shape& part : letter.parts)
            c.Fill(Leaning(Moved(part, x, top), slant, top + h), letter.accent ? kOrange : kWhite);
        x += letter.width + 5;
    }
    // A rule under the mark.
    c.Fill(Leaning(Rect(350, top + h + 7, 350 + 190, top + h + 10), slant, top + h), kOrange);
}

} // namespace

int main(int argc, char** argv) {
    const std::string which = argc == 3 ? argv[1] : "";
    if (which != "welcome" && which != "addressbook" && which != "fax") {
        std::fprintf(stderr, "usage: make_pictures welcome|addressbook|fax <output.ppm>\n");
        return 2;
    }
    Canvas canvas;
    DrawBackground(canvas);
    DrawNetwork(canvas);
    if (which == "addressbook")
        DrawAddressBook(canvas);
    if (which == "fax")
        DrawFax(canvas);
    DrawLogo(canvas);

    const std::string header =
        "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
    std::vector<std::uint8_t> file(header.begin(), header.end());
    const std::vector<std::uint8_t> pixels = canvas.Pixels();
    file.insert(file.end(), pixels.begin(), pixels.end());
    return art::WriteFile(argv[2], file) ? 0 : 1;
}
