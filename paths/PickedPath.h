#pragma once
#include <string>
#include "paths/CodePage.h"

// What a path page makes of the path a picker hands back, before it takes it: the chooser and
// the folder browser answer with names the system may read otherwise or not at all.
namespace paths {

// The page's messages for a name the code page cannot hold, for one that cannot be reached,
// and for one too long to be saved.
struct PickMessages {
    unsigned notHeld;
    unsigned unreachable;
    unsigned unsaved;
};

// The path to take, or the message that refuses the choice (0: take it).
struct PickedPath {
    std::string path;
    unsigned refusal;
};

// held: the system code page holds every character of the chosen name, so the text is that
// name and not a stand-in; extension: given to a name that has none (empty: nothing given).
PickedPath ReadPickedPath(const std::string& chosen, bool held, const std::string& extension,
                          const PickMessages& messages, const CodePage& cp);

} // namespace paths
