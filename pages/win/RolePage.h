#pragma once
#include "framework/Dialog.h"
#include "pages/RoleChoice.h"
#include "pages/win/PageBackground.h"
#include "widgets/win/RtfText.h"

namespace pages {

// The role page: client or server, and for a server one or both B-channels, moved between the
// radio buttons and the page's choice; owns the text area, the prepared background and the
// choice (the picture is the assembly's).
class CRolePage : public fw::CDialog {
public:
    // The page's picture, and the role (0 client, 1 server) and channel choice (0 one, 1 both)
    // of the settings; highContrast reads the high-contrast setting.
    CRolePage(widgets::CPagePicture& picture, int role, int channels,
              const HighContrastSetting& highContrast);

    // The role chosen; anything but 0 means server.
    int GetRole() const { return m_choice.Role(); }
    int GetRoleAtStart() const { return m_choice.RoleAtStart(); }
    // The channel choice shown; -1 while the client role is chosen.
    int GetChannels() const { return m_choice.Channels(); }
    int GetChannelsAtStart() const { return m_choice.ChannelsAtStart(); }
    bool UsesBothChannels() const { return m_choice.UsesBothChannels(); }

    BOOL OnInitDialog() override;
    void DoDataExchange(fw::CDataExchange* pDX) override;
    void OnServer();
    void OnClient();
    void OnChannel();

protected:
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;

private:
    widgets::CPagePicture& m_picture;
    widgets::CRtfText m_text;
    CPageBackground m_background;

    // The choice in the controls: its radio buttons and whether the channels can be chosen.
    void ShowChoice();

    RoleChoice m_choice;
};

} // namespace pages
