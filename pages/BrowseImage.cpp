/*
 * Picks one of six bitmaps: the control version selects the masking method, the screen density the
 * size.
 */
#include "pages/BrowseImage.h"
#include "res/resource.h"

namespace pages {

namespace {
constexpr std::uint32_t kMagenta = 0x00FF00FF;
constexpr std::uint32_t kLightGrey = 0x00C0C0C0;
constexpr std::uint32_t kImageListMajor = 6;
} // namespace

BrowseImage ChooseBrowseImage(std::uint32_t comCtlVersion, unsigned pixelsPerInch) {
    // 96 and 120 give index 0, 144 and 168 give 1, 192 gives 2.
    const int size = pixelsPerInch >= 192 ? 2 : pixelsPerInch >= 144 ? 1 : 0;
    // 0x00060000 >> 16 is 6; an unknown version gives 0xFFFF and takes the same branch.
    if ((comCtlVersion >> 16) >= kImageListMajor) {
        const unsigned ids[] = {IDB_BROWSE_MAGENTA, IDB_BROWSE_MAGENTA_150, IDB_BROWSE_MAGENTA_200};
        return {ids[size], kMagenta, true};
    }
    const unsigned ids[] = {IDB_BROWSE_GREY, IDB_BROWSE_GREY_150, IDB_BROWSE_GREY_200};
    return {ids[size], kLightGrey, false};
}

} // namespace pages
