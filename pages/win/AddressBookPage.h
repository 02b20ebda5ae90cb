#pragma once
#include <windows.h>
#include <string>
#include "base/Messages.h"
#include "framework/Dialog.h"
#include "paths/CodePage.h"
#include "paths/FileSystem.h"
#include "pages/win/PageBackground.h"
#include "pages/win/PathField.h"
#include "widgets/win/RtfText.h"

namespace pages {

// The address book page: the address book file, typed or chosen in the file chooser, which
// makes a new file of a name chosen there; owns the text area, the browse button's images, the
// prepared background and the path (the picture is the assembly's).
class CAddressBookPage : public fw::CDialog {
public:
    // The page's picture; the common-controls version decides the browse button's image;
    // messages tells of a file that cannot be made; the code page splits and joins the path;
    // the file system tells whether the path is there and makes the file chosen new;
    // highContrast reads the high-contrast setting.
    CAddressBookPage(widgets::CPagePicture& picture, DWORD comCtlVersion, base::Messages& messages,
                     const paths::CodePage& codePage, const paths::FileSystem& files,
                     const HighContrastSetting& highContrast);

    // The stored path, trimmed.
    std::string GetFile();
    void SetFile(const std::string& file);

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
    std::string m_strFile;

    // True when a file or a folder of that name is there.
    bool Exists(const std::string& path) const;

    base::Messages& m_messages;
    const paths::CodePage& m_codePage;
    const paths::FileSystem& m_files;
};

} // namespace pages
