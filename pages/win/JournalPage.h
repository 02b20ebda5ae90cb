#pragma once
#include <windows.h>
#include <string>
#include "base/Messages.h"
#include "framework/Dialog.h"
#include "paths/CodePage.h"
#include "pages/win/PageBackground.h"
#include "pages/win/PathField.h"
#include "widgets/win/RtfText.h"

namespace pages {

// The journal page: the fax journal directory, typed or chosen in the folder browser, with the
// text of the chosen role; owns the text area, the browse button's images, the prepared
// background and the directory (the picture is the assembly's).
class CJournalPage : public fw::CDialog {
public:
    // The page's picture; the common-controls version decides the browse button's image;
    // messages tells of a folder chosen that cannot be taken; the code page reads its path;
    // highContrast reads the high-contrast setting.
    CJournalPage(widgets::CPagePicture& picture, DWORD comCtlVersion, base::Messages& messages,
                 const paths::CodePage& codePage, const HighContrastSetting& highContrast);

    // The stored directory, trimmed.
    std::string GetDir();
    void SetDir(const std::string& dir);
    // The text for a server (true) or a client, replacing the whole text shown before; a page
    // not created yet shows it when it is.
    void ShowRoleText(bool server);

    BOOL OnInitDialog() override;
    void DoDataExchange(fw::CDataExchange* pDX) override;
    void OnBrowse();

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;

private:
    widgets::CPagePicture& m_picture;
    widgets::CRtfText m_text;
    CPathField m_field;
    CPageBackground m_background;
    std::string m_strDir;
    // The role's document, 0 until the flow names the role.
    UINT m_nDocumentId = 0;

    base::Messages& m_messages;
    const paths::CodePage& m_codePage;
};

} // namespace pages
