#pragma once
#include <cstdint>

namespace pages {

// What a path page's browse button shows: the bitmap resource, the colour that the button
// takes out of it (0x00BBGGRR) and whether an image list does so.
struct BrowseImage {
    unsigned bitmapId;
    std::uint32_t keyColour;
    bool useImageList;
};

// The image for the common-controls version (major in the high 16 bits, all bits set when it
// is unknown) and the screen's pixels per inch: image lists with a magenta mask from version 6
// on, the grey bitmap recoloured to the button face below it; from 144 pixels per inch the
// picture grown by half, from 192 twice as large, as the rest of the page grows.
BrowseImage ChooseBrowseImage(std::uint32_t comCtlVersion, unsigned pixelsPerInch);

} // namespace pages
