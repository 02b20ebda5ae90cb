#pragma once
#include <windows.h>
#include <string>
#include "framework/Dialog.h"
#include "pages/win/PageBackground.h"
#include "widgets/win/BitmapButtonEx.h"
#include "widgets/win/JpegImage.h"
#include "widgets/win/RtfText.h"

// The journal page: the fax journal directory, typed or chosen in the folder browser, with the
// text of the chosen role; owns the picture, the text area, the browse button's images, the
// prepared background and the directory.
class CJournalPage : public fw::CDialog {
public:
    // The common-controls version decides the browse button's image.
    explicit CJournalPage(DWORD comCtlVersion);

    // The stored directory, trimmed.
    std::string GetDir();
    void SetDir(const std::string& dir);
    // The text for a server (true) or a client, replacing the whole text shown before.
    void ShowRoleText(bool server);

    BOOL OnInitDialog() override;
    void DoDataExchange(fw::CDataExchange* pDX) override;
    void OnBrowse();

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;

    CJpegImage m_picture;
    CRtfText m_text;
    CBitmapButtonEx m_browse;
    CPageBackground m_background;
    UINT m_nPictureId;
    DWORD m_dwComCtlVersion;
    std::string m_strDir;
};
