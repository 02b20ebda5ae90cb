#include "widgets/RtfDocument.h"
#include <cstring>

namespace widgets {

bool IsWholeRtfDocument(const std::uint8_t* data, std::uint32_t size) {
    static const char kStart[] = "{\\rtf";
    const std::uint32_t startLength = sizeof(kStart) - 1;
    if (data == nullptr || size < startLength || std::memcmp(data, kStart, startLength) != 0)
        return false;
    std::uint32_t depth = 0;
    for (std::uint32_t i = 0; i < size; ++i) {
        switch (data[i]) {
        case '\\':
            // An escaped brace or backslash counts for nothing; a control word's first letter
            // is skipped harmlessly.
            ++i;
            break;
        case '{':
            ++depth;
            break;
        case '}':
            if (--depth == 0)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace widgets
