#include "paths/PickedPath.h"
#include "base/Limits.h"
#include "paths/FileSystem.h"
#include "paths/PathText.h"

namespace paths {

PickedPath ReadPickedPath(const std::string& chosen, bool held, const std::string& extension,
                          const PickMessages& messages, const CodePage& cp) {
    // A stand-in character would name another file, or another folder where it is a backslash.
    if (!held)
        return {std::string(), messages.notHeld};
    std::string path = AsTheSystemReads(chosen, cp);
    if (!extension.empty() && GetExtPart(path, cp).empty())
        path += extension;
    // Cut to what the system opens it would name another file; a device holds no file at all.
    if (path.size() > kMaxPathBytes || NamesDevice(path, cp))
        return {std::string(), messages.unreachable};
    // Refused before anything is made of it: saving would refuse it later.
    if (path.size() > base::kMaxStringBytes)
        return {std::string(), messages.unsaved};
    return {path, 0};
}

} // namespace paths
