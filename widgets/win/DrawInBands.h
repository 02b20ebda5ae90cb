#pragma once
#include <windows.h>
#include <functional>

namespace widgets {

// The most rows of one band.
constexpr LONG kBandRows = 32;

// Runs draw once for each band of at most kBandRows rows of the part of rect that dc shows, from
// the top down, with dc's clip narrowed to that band and restored afterwards. Under Wine a
// stretch first fills a buffer as large as what it draws, and the process keeps that memory
// once it is freed: band by band a picture over a page needs a buffer of a band's size, not of
// the page's. True when every draw was; a rectangle of which dc shows nothing runs no draw.
bool DrawInBands(HDC dc, const RECT& rect, const std::function<bool()>& draw);

// Runs stretch as DrawInBands runs draw, with dc's stretch mode dropping the rows and columns
// that a shrink leaves out, and the mode as it was afterwards: the default mode ANDs them into
// their neighbours, which cuts dark stripes into a colour picture's fade.
bool StretchInBands(HDC dc, const RECT& rect, const std::function<bool()>& stretch);

} // namespace widgets
