#pragma once
#include <windows.h>
#include "framework/Wnd.h"
#include "widgets/win/RtfText.h"

namespace pages {

// Creates the page's text area over its hidden placeholder, with the text-area id, and loads
// the document (0: none). False when there is no rich edit or no text area.
bool CreatePageText(const fw::CWnd& page, int placeholderId, UINT textId, UINT documentId,
                    widgets::CRtfText& text);

} // namespace pages
