#pragma once
// The step language of the wizard's flow and its player: a scenario seeds the registry, starts
// the real LanAssist.exe and plays its steps against it from this second process (press, type,
// answer a message box, look at texts, states and the page shown), then looks at the registry
// and the files.
#include "res/resource.h"
#include "support/RegistrySandbox.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace testing_support {

// The kinds of step, each with what it needs. Texts may start with <appdata>, the user's
// application-data folder; the default locations lie there.
namespace step {
// BM_CLICK to a wizard button or a control of the shown page.
struct Click {
    int control;
};
// WM_SETTEXT to an edit field of the shown page.
struct Type {
    int control;
    std::string text;
};
// A message box with the text of a string id, shown with the MB_ flags (0: any); a button of it
// is pressed.
struct Box {
    UINT text;
    int answer;
    UINT style;
};
// The address book chooser: a name typed into it and confirmed.
struct Choose {
    std::string opensWith;
    std::string typed;
    bool asksToCreate;
};
// The text of a control: a string id's text, or a literal; the whole text or its start.
struct Text {
    int control;
    std::string literal;
    UINT stringId;
    bool startOnly;
};
struct Enabled {
    int control;
    bool enabled;
};
struct Checked {
    int control;
    int state;
};
struct ShowsPage {
    Page page;
};
// A screenshot of the wizard.
struct Shot {
    std::string name;
};
// Characters posted one by one to an emptied edit field, as typing does.
struct Keys {
    int control;
    std::string text;
};
// A click into a control of the shown page, then one key pressed there.
struct KeyIn {
    int control;
    WPARAM key;
};
// The close command of the wizard's window.
struct Close {};
// The wizard minimised, as a user leaves it.
struct Minimize {};
// A second start ends at once and brings the wizard to the front.
struct SecondStart {};
// The program ends with an exit code.
struct Exit {
    DWORD code;
};
// After the end: the registry below Software\GEP as seeded.
struct Unchanged {};
// After the end: a string value of the current user.
struct RegSz {
    std::string key;
    std::string name;
    std::string text;
};
// After the end: a number value of the current user.
struct RegDword {
    std::string key;
    std::string name;
    DWORD number;
};
// After the end: a file and its size.
struct FileSize {
    std::string path;
    DWORD size;
};
// After the end: nothing under a path.
struct NoFile {
    std::string path;
};
// A file that an earlier run left deleted, so that the program has to make it.
struct Removed {
    std::string path;
};
} // namespace step

using Step =
    std::variant<step::Click, step::Type, step::Box, step::Choose, step::Text, step::Enabled,
                 step::Checked, step::ShowsPage, step::Shot, step::Keys, step::KeyIn, step::Close,
                 step::Minimize, step::SecondStart, step::Exit, step::Unchanged, step::RegSz,
                 step::RegDword, step::FileSize, step::NoFile, step::Removed>;
using Steps = std::vector<Step>;

inline Step Click(int id) {
    return step::Click{id};
}
inline Step Type(int id, const std::string& text) {
    return step::Type{id, text};
}
inline Step Box(UINT stringId, int answer, UINT style = 0) {
    return step::Box{stringId, answer, style};
}
// The chooser opens with a name, gets another typed in (UTF-8, typed in the chooser's own
// characters) and confirmed; when nothing exists under that, the system asks whether to create
// it, which is answered Yes.
inline Step Choose(const std::string& opensWith, const std::string& typed, bool asksToCreate) {
    return step::Choose{opensWith, typed, asksToCreate};
}
inline Step Text(int id, const std::string& text) {
    return step::Text{id, text, 0, false};
}
inline Step TextOfId(int id, UINT stringId) {
    return step::Text{id, "", stringId, false};
}
inline Step TextStarts(int id, const std::string& text) {
    return step::Text{id, text, 0, true};
}
inline Step Enabled(int id, bool enabled) {
    return step::Enabled{id, enabled};
}
inline Step Checked(int id, bool checked) {
    return step::Checked{id, checked ? BST_CHECKED : BST_UNCHECKED};
}
inline Step Shows(Page page) {
    return step::ShowsPage{page};
}
inline Step Shot(const std::string& name) {
    return step::Shot{name};
}
inline Step Keys(int id, const std::string& text) {
    return step::Keys{id, text};
}
inline Step KeyIn(int id, WPARAM key) {
    return step::KeyIn{id, key};
}
inline Step Close() {
    return step::Close{};
}
inline Step Minimize() {
    return step::Minimize{};
}
inline Step SecondStart() {
    return step::SecondStart{};
}
inline Step Exit(int code) {
    return step::Exit{static_cast<DWORD>(code)};
}
inline Step Unchanged() {
    return step::Unchanged{};
}
inline Step RegSz(const std::string& key, const char* name, const std::string& text) {
    return step::RegSz{key, name, text};
}
inline Step RegDword(const std::string& key, const char* name, DWORD number) {
    return step::RegDword{key, name, number};
}
inline Step FileSize(const std::string& path, int size) {
    return step::FileSize{path, static_cast<DWORD>(size)};
}
inline Step NoFile(const std::string& path) {
    return step::NoFile{path};
}
inline Step Removed(const std::string& path) {
    return step::Removed{path};
}

// Steps of one group followed by those of another.
Steps operator+(Steps a, const Steps& b);

struct Scenario {
    const char* name; // the test's name
    const char* what;
    std::vector<Entry> seed;
    Steps steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out);

// The text with <appdata> at its start replaced by the user's application-data folder.
std::string Expand(const std::string& text);

// Starts the program once for each scenario, in turn, on what the runs before it left: only
// the first one's seed is written. A run that fails ends the turn.
void PlayInTurn(const std::vector<Scenario>& runs);

} // namespace testing_support
