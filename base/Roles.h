#pragma once

namespace base {

// The role of this PC in the network, as the settings, the role page and the flow hold it.
constexpr int kRoleClient = 0;
constexpr int kRoleServer = 1;

} // namespace base
