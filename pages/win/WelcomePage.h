#pragma once
#include "framework/Dialog.h"
#include "pages/win/HighContrast.h"
#include "widgets/win/JpegImage.h"
#include "widgets/win/RtfText.h"

// The wizard's first page: the welcome text over a picture that draws itself across the whole
// page (none under high contrast); owns the picture and the text area.
class CWelcomePage : public fw::CDialog {
public:
    CWelcomePage();
    BOOL OnInitDialog() override;

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

    CJpegImage m_picture;
    CRtfText m_text;
    UINT m_nPictureId;
    CHighContrast m_highContrast;
};
