/*
 * Tracks the role and channel choice, setting a server's channels aside while the client role is
 * chosen.
 */
#include "pages/RoleChoice.h"

namespace pages {

RoleChoice::RoleChoice(int role, int channels)
    : m_nRole(role), m_nRoleAtStart(role), m_nChannels(channels), m_nChannelsAtStart(channels) {}

void RoleChoice::ClickServer() {
    m_nRole = base::kRoleServer;
    m_bChannelsEnabled = true;
    // Restores the saved channels only when none are set, so a repeated click on server keeps the
    // current choice.
    if (m_nChannels == kNoChannel)
        m_nChannels = m_nChannelsSaved;
}

void RoleChoice::ClickClient() {
    m_nRole = base::kRoleClient;
    m_bChannelsEnabled = false;
    // A second click on client finds kNoChannel here and must not overwrite the saved choice with
    // it.
    if (m_nChannels != kNoChannel)
        m_nChannelsSaved = m_nChannels;
    m_nChannels = kNoChannel;
}

void RoleChoice::Read(int role, int channels) {
    m_nRole = role;
    m_nChannels = channels;
}

void RoleChoice::FinishInit() {
    if (m_nRole == base::kRoleClient) {
        ClickClient();
        m_nChannels = kNoChannel;
    }
}

} // namespace pages
