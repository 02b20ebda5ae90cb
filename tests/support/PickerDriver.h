#pragma once
#include <windows.h>
#include <string>
#include "support/WindowText.h"

namespace testing_support {

// The folder browser's controls: the folder tree (a control only that dialog has), the prompt
// and the status line.
constexpr int kBrowseTree = 0x3741;
constexpr int kBrowsePrompt = 0x3742;
constexpr int kBrowseStatus = 0x3743;

// What a test saw of an open file chooser.
struct SeenChooser {
    std::string caption, ok, cancel, lookIn, name, type, fileName;
    std::string folder;     // the folder it shows
    std::string typeChoice; // the file type chosen in the type list
    LRESULT typeCount = 0;
    HWND owner = nullptr;
};

// The folder an open file chooser shows.
std::string ChooserFolder(HWND dlg);
// Reads the texts, folder, file types and owner of an open file chooser.
SeenChooser ReadChooser(HWND dlg);

} // namespace testing_support
