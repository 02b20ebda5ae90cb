#pragma once
#include "base/Roles.h"

namespace pages {

// The role page's choice without its window: role and channels as shown, their values at
// start, the channel choice kept while the client role hides it, and whether the channel
// buttons are enabled. The page moves these between its radio groups and this object.
class RoleChoice {
public:
    static constexpr int kOneChannel = 0;
    static constexpr int kBothChannels = 1;
    // No channel button selected: the client role has none.
    static constexpr int kNoChannel = -1;

    // The role and channel choice of the settings, before the page's window exists.
    RoleChoice(int role, int channels);

    // A click on Server: the channel buttons come back with the choice kept for them.
    void ClickServer();
    // A click on Client: the channel buttons go grey and empty, their choice is kept.
    void ClickClient();
    // A click on a channel button, or any transfer from the controls: the radio indexes read
    // back, -1 for a group with none selected.
    void Read(int role, int channels);
    // The end of the page's initialisation, once the controls show the start values: a client
    // page greys its channel buttons at once.
    void FinishInit();

    // Only a choice of both channels counts as both; none counts as one.
    bool UsesBothChannels() const { return m_nChannels == kBothChannels; }
    bool ChannelButtonsEnabled() const { return m_bChannelsEnabled; }

    int Role() const { return m_nRole; }
    int RoleAtStart() const { return m_nRoleAtStart; }
    int Channels() const { return m_nChannels; }
    int ChannelsAtStart() const { return m_nChannelsAtStart; }

private:
    int m_nRole;
    int m_nRoleAtStart;
    int m_nChannels;
    int m_nChannelsAtStart;
    // One channel until a client click first keeps a choice: a server whose channel group
    // read back empty then comes back with one channel rather than with none.
    int m_nChannelsSaved = kOneChannel;
    // The template enables the channel buttons; only a client click greys them.
    bool m_bChannelsEnabled = true;
};

} // namespace pages
