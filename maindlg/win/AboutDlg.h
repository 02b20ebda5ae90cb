#pragma once
#include "framework/Dialog.h"
#include "dib/win/GepDib.h"
#include <string>

namespace maindlg {

// The About box on template 100: program name, version line, the maker's notice and the
// picture in the lower right corner in the current 3-D colours.
class CAboutDlg : public fw::CDialog {
public:
    explicit CAboutDlg(fw::CWnd* parent = nullptr);

    void DoDataExchange(fw::CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

    std::string m_strVersion;
    std::string m_strNotice;
    dib::CGepDib m_dib;

private:
    void LoadPicture();
    void OnPaint();
};

} // namespace maindlg
