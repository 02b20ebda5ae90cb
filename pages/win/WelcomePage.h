#pragma once
#include "framework/Dialog.h"
#include "pages/win/HighContrast.h"
#include "widgets/win/PagePicture.h"
#include "widgets/win/RtfText.h"

namespace pages {

// The wizard's first page: the welcome text over a picture that draws itself across the whole
// page (none under high contrast); owns the text area (the picture is the assembly's).
class CWelcomePage : public fw::CDialog {
public:
    // The page's picture; highContrast reads the high-contrast setting.
    explicit CWelcomePage(widgets::CPagePicture& picture, const HighContrastSetting& highContrast);
    BOOL OnInitDialog() override;

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    widgets::CPagePicture& m_picture;
    widgets::CRtfText m_text;
    CHighContrast m_highContrast;
};

} // namespace pages
