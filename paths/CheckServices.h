#pragma once
#include <string>
#include "paths/CodePage.h"
#include "paths/FileSystem.h"
#include "base/Messages.h"

namespace paths {

// The path text stored in the page being checked, and the page's view of it.
class EntryPage {
public:
    virtual ~EntryPage() = default;
    // Stores the text without leading and trailing white space; the controls stay as they are.
    virtual void Set(const std::string& text) = 0;
    // Moves the stored text into the page's controls.
    virtual void Show() = 0;
};

// Texts the checks take from the program, fetched anew on every call.
class CheckTexts {
public:
    virtual ~CheckTexts() = default;
    // Characters refused anywhere in a path (string 621).
    virtual std::string PathSet() const = 0;
    // Characters refused in a single file or directory name (string 620).
    virtual std::string NameSet() const = 0;
    // The default address book file, accepted even before it exists.
    virtual std::string DefaultAddressBook() const = 0;
};

// Everything of the platform that the journal and address book checks use.
struct CheckServices {
    const FileSystem& files;
    base::Messages& messages;
    const CheckTexts& texts;
    const CodePage& codePage;
};

} // namespace paths
