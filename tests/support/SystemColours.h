#pragma once
#include <windows.h>
#include <utility>
#include <vector>

namespace testing_support {

// System colours set for a test and put back when it ends: they are the whole prefix's.
class SystemColours {
public:
    using Colours = std::vector<std::pair<int, COLORREF>>;
    explicit SystemColours(const Colours& colours) {
        for (const auto& c : colours)
            m_saved.emplace_back(c.first, GetSysColor(c.first));
        Set(colours);
    }
    ~SystemColours() { Set(m_saved); }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    static void Set(const Colours& colours) {
        std::vector<int> elements;
        std::vector<COLORREF> values;
        for (const auto& c : colours) {
            elements.push_back(c.first);
            values.push_back(c.second);
        }
        SetSysColors(static_cast<int>(elements.size()), elements.data(), values.data());
    }
    Colours m_saved;
};

// A dark high-contrast scheme as most users of one have it: white text on black.
inline SystemColours::Colours DarkScheme() {
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    return {{COLOR_WINDOW, black},
            {COLOR_3DFACE, black},
            {COLOR_WINDOWTEXT, white},
            {COLOR_BTNTEXT, white},
            {COLOR_GRAYTEXT, RGB(0, 255, 0)},
            {COLOR_HIGHLIGHT, RGB(0, 255, 255)},
            {COLOR_HIGHLIGHTTEXT, black}};
}

} // namespace testing_support
