/*
 * Picks the browse button's bitmap and key colour by the major version of the common controls.
 */
#include "pages/BrowseImage.h"
#include "res/resource.h"

namespace pages {

namespace {
constexpr std::uint32_t kMagenta = 0x00FF00FF;
constexpr std::uint32_t kLightGrey = 0x00C0C0C0;
constexpr std::uint32_t kImageListMajor = 6;
} // namespace

BrowseImage ChooseBrowseImage(std::uint32_t comCtlVersion) {
    // 0x00060000 shifts down to 6 and takes the image list; 0x00050000 gives 5 and does not.
    if ((comCtlVersion >> 16) >= kImageListMajor)
        return {IDB_BROWSE_MAGENTA, kMagenta, true};
    return {IDB_BROWSE_GREY, kLightGrey, false};
}

} // namespace pages
