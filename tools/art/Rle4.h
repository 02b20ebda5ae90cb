#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

// BMP run-length encoding of 4-bit pixels. Pixels come one per byte (0 to 15), rows
// top to bottom; the encoded data runs bottom row first, as BMP stores it. Each row is
// split into encoded runs (a count and two alternating colours) and absolute runs (a
// count of 3 or more and the pixels packed two to a byte, padded to a 16-bit boundary);
// rows end with end-of-line, the last one with end-of-bitmap.
inline std::vector<std::uint8_t> EncodeRle4(const std::vector<std::uint8_t>& pixels, int width,
                                            int height) {
    // A run is worth encoding from this many pixels on; shorter ones go into absolute runs.
    constexpr int kMinRun = 4;
    constexpr int kMaxCount = 255;
    std::vector<std::uint8_t> out;
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
        // Length of the alternating run (a b a b ...) that starts at x.
        auto runAt = [&](int x) {
            int n = 1;
            while (x + n < width && n < kMaxCount && row[x + n] == row[x + (n % 2)])
                ++n;
            return n;
        };
        auto encoded = [&](int x, int n) {
            const std::uint8_t second = n > 1 ? row[x + 1] : row[x];
            out.push_back(static_cast<std::uint8_t>(n));
            out.push_back(static_cast<std::uint8_t>((row[x] << 4) | second));
        };
        int x = 0;
        while (x < width) {
            const int run = runAt(x);
            if (run >= kMinRun) {
                encoded(x, run);
                x += run;
                continue;
            }
            int end = x;
            while (end < width && end - x < kMaxCount && runAt(end) < kMinRun)
                end += runAt(end);
            if (end - x > kMaxCount)
                end = x + kMaxCount;
            const int n = end - x;
            if (n < 3) {
                encoded(x, n);
            } else {
                out.push_back(0);
                out.push_back(static_cast<std::uint8_t>(n));
                for (int i = 0; i < n; i += 2) {
                    const std::uint8_t low = i + 1 < n ? row[x + i + 1] : 0;
                    out.push_back(static_cast<std::uint8_t>((row[x + i] << 4) | low));
                }
                if (((n + 1) / 2) % 2 != 0)
                    out.push_back(0);
            }
            x = end;
        }
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0);
    }
    if (height == 0) {
        out.push_back(0);
        out.push_back(1);
    }
    return out;
}

} // namespace art
