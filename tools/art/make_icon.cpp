// Draws the program icon, a fax machine with a sheet and a network badge, at 16, 32
// and 48 pixels and writes them as one icon file of 32-bit images with masks:
// g++ -std=c++17 -O2 -I. tools/art/make_icon.cpp -o /tmp/make_icon && /tmp/make_icon
// res/art/LanAssist.ico
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/art/ArtFile.h"

namespace {

struct Rgba {
    double r, g, b, a;
};

// A shape in unit coordinates (0 to 1 across the icon, y downwards): whether a point
// lies inside it, and its colour there.
struct Shape {
    std::function<bool(double, double)> inside;
    std::function<Rgba(double, double)> colour;
};

Rgba Solid(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0, 1.0};
}

std::function<Rgba(double, double)> Flat(int r, int g, int b) {
    const Rgba c = Solid(r, g, b);
    return [c](double, double) { return c; };
}

// A vertical blend from the top colour at y0 to the bottom colour at y1.
std::function<Rgba(double, double)> Gradient(Rgba top, Rgba bottom, double y0, double y1) {
    return [=](double, double y) {
        const double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
        return Rgba{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                    top.b + (bottom.b - top.b) * t, 1.0};
    };
}

std::function<bool(double, double)> RoundRect(double x0, double y0, double x1, double y1,
                                              double radius) {
    return [=](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return false;
        const double cx = std::clamp(x, x0 + radius, x1 - radius);
        const double cy = std::clamp(y, y0 + radius, y1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

std::function<bool(double, double)> Rect(double x0, double y0, double x1, double y1) {
    return RoundRect(x0, y0, x1, y1, 0.0);
}

std::function<bool(double, double)> Circle(double cx, double cy, double radius) {
    return [=](double x, double y) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

// A line segment of the given width with round ends.
std::function<bool(double, double)> Segment(double x0, double y0, double x1, double y1,
                                            double width) {
    return [=](double x, double y) {
        const double dx = x1 - x0, dy = y1 - y0;
        const double t =
            std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= width * width / 4;
    };
}

// A shape with an outline: the outline shape first, the fill inset by `border`.
void Outlined(std::vector<Shape>& shapes, double x0, double y0, double x1, double y1, double radius,
              double border, Rgba line, std::function<Rgba(double, double)> fill) {
    shapes.push_back({RoundRect(x0, y0, x1, y1, radius), [line](double, double) { return line; }});
    shapes.push_back({RoundRect(x0 + border, y0 + border, x1 - border, y1 - border,
                                std::max(0.0, radius - border)),
                      std::move(fill)});
}

// The motif; lines are at least one pixel wide at every size.
std::vector<Shape> Motif(int size) {
    const double px = 1.0 / size;
    const double line = std::max(px, 0.04);
    const Rgba dark = Solid(40, 44, 52);
    std::vector<Shape> s;
    // Sheet with lines of text.
    Outlined(s, 0.26, 0.04, 0.74, 0.52, 0.0, line, dark, Flat(255, 255, 255));
    for (int i = 0; i < 4; ++i) {
        const double y = 0.13 + i * 0.075;
        const double right = i % 2 ? 0.58 : 0.65;
        if (size >= 32 || i % 2 == 0)
            s.push_back({Rect(0.33, y, right, y + std::max(px, 0.03)), Flat(110, 120, 135)});
    }
    // Body.
    Outlined(s, 0.06, 0.40, 0.94, 0.88, 0.08, line, dark,
             Gradient(Solid(232, 234, 238), Solid(168, 174, 184), 0.40, 0.88));
    // Slot the sheet comes out of.
    s.push_back({Rect(0.20, 0.45, 0.80, 0.45 + std::max(px, 0.04)), Flat(40, 44, 52)});
    // Display.
    Outlined(s, 0.13, 0.52, 0.46, 0.66, 0.02, std::max(px * 0.8, 0.02), dark,
             Gradient(Solid(90, 210, 190), Solid(20, 130, 120), 0.52, 0.66));
    // Keypad.
    const int keys = size >= 32 ? 3 : 2;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < keys; ++col) {
            const double step = 0.27 / keys;
            const double x = 0.53 + col * step;
            const double y = 0.52 + row * 0.08;
            s.push_back({Rect(x, y, x + step * 0.7, y + 0.055), Flat(70, 78, 92)});
        }
    }
    // Green lamp.
    s.push_back({Circle(0.19, 0.76, std::max(px, 0.035)), Flat(40, 200, 60)});
    // Network badge: a blue disc with three joined nodes.
    const double cx = 0.79, cy = 0.79, r = 0.18;
    s.push_back({Circle(cx, cy, r + line), Flat(255, 255, 255)});
    s.push_back(
        {Circle(cx, cy, r), Gradient(Solid(80, 150, 255), Solid(20, 70, 190), cy - r, cy + r)});
    const double nodes[3][2] = {
        {cx, cy - r * 0.55}, {cx - r * 0.55, cy + r * 0.4}, {cx + r * 0.55, cy + r * 0.4}};
    for (int i = 0; i < 3; ++i) {
        const auto& a = nodes[i];
        const auto& b = nodes[(i + 1) % 3];
        s.push_back(
            {Segment(a[0], a[1], b[0], b[1], std::max(px * 0.8, 0.025)), Flat(255, 255, 255)});
    }
    for (const auto& n : nodes)
        s.push_back({Circle(n[0], n[1], std::max(px * 0.8, 0.045)), Flat(255, 255, 255)});
    return s;
}

// Pixels as bottom-up rows of blue, green, red, alpha, each averaged over 8 × 8 samples.
std::vector<std::uint8_t> Render(int size) {
    const std::vector<Shape> shapes = Motif(size);
    constexpr int kSamples = 8;
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double u = (x + (sx + 0.5) / kSamples) / size;
                    const double v = (y + (sy + 0.5) / kSamples) / size;
                    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
                        if (it->inside(u, v)) {
                            const Rgba c = it->colour(u, v);
                            r += c.r;
                            g += c.g;
                            b += c.b;
                            a += 1;
                            break;
                        }
                    }
                }
            }
            std::uint8_t* p = bgra.data() + ((size - 1 - y) * size + x) * 4;
            if (a > 0) {
                p[0] = static_cast<std::uint8_t>(std::lround(b / a * 255));
                p[1] = static_cast<std::uint8_t>(std::lround(g / a * 255));
                p[2] = static_cast<std::uint8_t>(std::lround(r / a * 255));
                p[3] = static_cast<std::uint8_t>(std::lround(a / (kSamples * kSamples) * 255));
            }
        }
    }
    return bgra;
}

// One icon image: info header of twice the height, the colour pixels, then the mask
// (1 where fully transparent), its rows padded to 32 bits.
std::vector<std::uint8_t> IconImage(int size) {
    const std::vector<std::uint8_t> bgra = Render(size);
    std::vector<std::uint8_t> out;
    art::Put32(out, 40);
    art::Put32(out, size);
    art::Put32(out, size * 2);
    art::Put16(out, 1);
    art::Put16(out, 32);
    for (int i = 0; i < 6; ++i)
        art::Put32(out, 0);
    out.insert(out.end(), bgra.begin(), bgra.end());
    const int maskStride = (size + 31) / 32 * 4;
    for (int y = 0; y < size; ++y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < size; ++x) {
            if (bgra[(y * size + x) * 4 + 3] == 0)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <output.ico>\n");
        return 2;
    }
    const int sizes[] = {16, 32, 48};
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : sizes)
        images.push_back(IconImage(size));

    std::vector<std::uint8_t> file;
    art::Put16(file, 0);
    art::Put16(file, 1);
    art::Put16(file, static_cast<unsigned>(images.size()));
    unsigned offset = 6 + 16 * static_cast<unsigned>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        file.push_back(static_cast<std::uint8_t>(sizes[i]));
        file.push_back(static_cast<std::uint8_t>(sizes[i]));
        file.push_back(0);
        file.push_back(0);
        art::Put16(file, 1);
        art::Put16(file, 32);
        art::Put32(file, static_cast<unsigned>(images[i].size()));
        art::Put32(file, offset);
        offset += static_cast<unsigned>(images[i].size());
    }
    for (const auto& image : images)
        file.insert(file.end(), image.begin(), image.end());

    return art::WriteFile(argv[1], file) ? 0 : 1;
}
