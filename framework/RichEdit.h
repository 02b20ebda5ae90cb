#pragma once

namespace fw {

// Loads the rich edit library once for the life of the process; true when it is there.
bool InitRichEdit();

} // namespace fw
