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
#include <vector>

namespace flow_player {

using testing_support::Page;

enum class Act {
    Click,       // BM_CLICK to a wizard button or a control of the shown page
    Type,        // WM_SETTEXT to an edit field of the shown page
    Box,         // a message box with the text of a string id; press a button of it
    Choose,      // the address book chooser: a name typed into it and confirmed
    Text,        // the text of a control (a string id's text, or a literal)
    TextStarts,  // the text of a control begins with a literal
    Enabled,     // enabled state of a control
    Checked,     // check state of a button
    ShowsPage,   // the page shown
    Shot,        // screenshot of the wizard
    Keys,        // characters posted one by one to an emptied edit field, as typing does
    KeyIn,       // a click into a control of the shown page, then one key pressed there
    Close,       // the close command of the wizard's window
    Minimize,    // the wizard minimised, as a user leaves it
    SecondStart, // a second start ends at once and brings the wizard to the front
    Exit,        // the program ends with an exit code
    Unchanged,   // after the end: the registry below Software\GEP as seeded
    RegSz,       // after the end: a string value of the current user
    RegDword,    // after the end: a number value of the current user
    FileSize,    // after the end: a file and its size
    NoFile,      // after the end: nothing under a path
    Removed,     // a file that an earlier run left deleted, so that the program has to make it
};

// One step. Texts may start with <appdata>, the user's application-data folder; the default
// locations lie there.
struct Step {
    Step(Act act, int id = 0, std::string text = std::string(), UINT stringId = 0, int number = 0,
         std::string name = std::string())
        : act(act), id(id), text(std::move(text)), stringId(stringId), number(number),
          name(std::move(name)) {}
    Act act;
    int id;           // control id, or the buttons and icon of a box (MB_ flags; 0: any)
    std::string text; // literal text, registry key, file path, name typed into the chooser
    UINT stringId;    // a text from the string table instead of the literal
    int number;       // button to press, expected state, number, size, exit code, page
    std::string name; // registry value name, screenshot name, name the chooser opens with
};
using Steps = std::vector<Step>;

inline Step Click(int id) {
    return {Act::Click, id};
}
inline Step Type(int id, const std::string& text) {
    return {Act::Type, id, text};
}
inline Step Box(UINT stringId, int answer, UINT style = 0) {
    return {Act::Box, static_cast<int>(style), "", stringId, answer};
}
// The chooser opens with a name, gets another typed in (UTF-8, typed in the chooser's own
// characters) and confirmed; when nothing exists under that, the system asks whether to create
// it, which is answered Yes.
inline Step Choose(const std::string& opensWith, const std::string& typed, bool asksToCreate) {
    return {Act::Choose, 0, typed, IDS_CHOOSER_TITLE, asksToCreate ? 1 : 0, opensWith};
}
inline Step Text(int id, const std::string& text) {
    return {Act::Text, id, text};
}
inline Step TextOfId(int id, UINT stringId) {
    return {Act::Text, id, "", stringId};
}
inline Step TextStarts(int id, const std::string& text) {
    return {Act::TextStarts, id, text};
}
inline Step Enabled(int id, bool enabled) {
    return {Act::Enabled, id, "", 0, enabled ? 1 : 0};
}
inline Step Checked(int id, bool checked) {
    return {Act::Checked, id, "", 0, checked ? BST_CHECKED : BST_UNCHECKED};
}
inline Step Shows(Page page) {
    return {Act::ShowsPage, 0, "", 0, static_cast<int>(page)};
}
inline Step Shot(const std::string& name) {
    return {Act::Shot, 0, "", 0, 0, name};
}
inline Step Keys(int id, const std::string& text) {
    return {Act::Keys, id, text};
}
inline Step KeyIn(int id, WPARAM key) {
    return {Act::KeyIn, id, "", 0, static_cast<int>(key)};
}
inline Step Close() {
    return {Act::Close};
}
inline Step Minimize() {
    return {Act::Minimize};
}
inline Step SecondStart() {
    return {Act::SecondStart};
}
inline Step Exit(int code) {
    return {Act::Exit, 0, "", 0, code};
}
inline Step Unchanged() {
    return {Act::Unchanged};
}
inline Step RegSz(const std::string& key, const char* name, const std::string& text) {
    return {Act::RegSz, 0, text, 0, 0, name + std::string("|") + key};
}
inline Step RegDword(const std::string& key, const char* name, DWORD number) {
    return {Act::RegDword, 0, "", 0, static_cast<int>(number), name + std::string("|") + key};
}
inline Step FileSize(const std::string& path, int size) {
    return {Act::FileSize, 0, path, 0, size};
}

inline Step NoFile(const std::string& path) {
    return {Act::NoFile, 0, path};
}
inline Step Removed(const std::string& path) {
    return {Act::Removed, 0, path};
}

// Steps of one group followed by those of another.
Steps operator+(Steps a, const Steps& b);

struct Scenario {
    const char* name; // the test's name
    const char* what;
    std::vector<registry_sandbox::Entry> seed;
    Steps steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out);

// The text with <appdata> at its start replaced by the user's application-data folder.
std::string Expand(const std::string& text);

// Starts the program once for each scenario, in turn, on what the runs before it left: only
// the first one's seed is written. A run that fails ends the turn.
void PlayInTurn(const std::vector<Scenario>& runs);

} // namespace flow_player
