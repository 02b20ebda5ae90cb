#pragma once
#include <windows.h>
#include <string>
#include "framework/Dialog.h"
#include "widgets/win/BitmapButtonEx.h"

namespace pages {

// The path field's exchange, in both directions: the stored path trimmed, exchanged with the
// edit field, the browse button attached, the path trimmed again.
void ExchangePath(fw::CDataExchange* pDX, int editId, std::string& path, int buttonId,
                  fw::CWnd& button);

// The browse button's image for the common-controls version (major in the high 16 bits).
void ShowBrowseImage(CBitmapButtonEx& button, DWORD comCtlVersion);
// After a change of the system's colours: the classic image has the button face of its moment
// in it and is made again with the new one (an image list's mask needs nothing).
void FollowColourChange(CBitmapButtonEx& button, DWORD comCtlVersion);

// Names the browse button for screen readers (its window text, which a bitmap button does not
// draw) and gives it a tooltip with the same text.
void DescribeBrowseButton(const fw::CWnd& page, const fw::CWnd& button, UINT textId);

} // namespace pages
