// The two pickers opened from the pages, driven from a second thread: what the address book's
// chooser and the journal's folder browser open with and allow, and what the pages make of the
// answer; and the browse buttons that open them: their image, accessible name and tooltip.
#include "PageBench.h"
#include "framework/Handle.h"
#include "framework/StringTable.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "res/resource.h"
#include "support/DialogDriver.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/PickerDriver.h"
#include "support/RecordingMessages.h"
#include "support/Screenshot.h"
#include "support/SystemColours.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <dlgs.h>
#include <shlobj.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// The folder of kExistingBook as the chooser is expected to show it: without the file name and
// without a closing backslash.
constexpr const char* kBookFolder = "N:\\Pages\\Book";
// The content the existing book must still have after each chooser case; a page that emptied or
// rewrote the file would fail the comparison.
constexpr const char* kFixtureContent = "fixture\r\n";
constexpr const char* kOtherPcContent = "vom anderen PC";

// The whole content of a file, or nullptr-like "<none>" when it cannot be read.
std::string FileContent(const std::string& path) {
    fw::OwnedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
    if (!file)
        return "<none>";
    char buffer[256] = {};
    DWORD read = 0;
    ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr);
    return std::string(buffer, read);
}

// True only when the file could be opened and every byte went in. CREATE_ALWAYS empties a file
// that is already there, so the content is replaced and not appended to.
bool WriteFileContent(const std::string& path, const std::string& content) {
    fw::OwnedFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file &&
           WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written,
                     nullptr) &&
           written == content.size();
}

// Where a test makes a folder in place of the book the chooser named.
constexpr const char* kFolderMadeMeanwhile = "N:\\Pages\\Book\\Ordner.dbf";

// The system's file system, with the address book file made the test's way.
class CreatingFileSystem : public paths::FileSystem {
public:
    using Create = std::function<bool(const std::string& path)>;
    // The function runs in place of the system's creation and its result goes to the page
    // unchanged. It can therefore refuse, or put something at the path first and then call the
    // real creation itself.
    explicit CreatingFileSystem(Create create) : m_create(std::move(create)) {}
    std::uint32_t AttributesOf(const std::string& path) const override {
        // Attributes, drive types and access checks still come from the real disk, so the page
        // sees whatever the creation function has just put there.
        return g_files.AttributesOf(path);
    }
    unsigned DriveTypeOf(const std::string& path) const override {
        return g_files.DriveTypeOf(path);
    }
    bool CreateEmptyFile(const std::string& path) const override { return m_create(path); }
    bool MayCreateIn(const std::string& folder) const override {
        return g_files.MayCreateIn(folder);
    }
    bool MayWrite(const std::string& file) const override { return g_files.MayWrite(file); }

private:
    Create m_create;
};

TEST(AddressBookPage, BrowseOpensTheChooserWithItsTextsAndMakesOrUsesTheChosenFile) {
    // What happens at the moment the page creates the chosen file. Failing leaves the disk alone;
    // the two "First" values put a file or a folder at the path and then let the real creation
    // meet it.
    enum class Creator { Real, Failing, OtherPcFirst, FolderFirst };
    struct Case {
        const char* what;
        const char* field; // what the field holds when browse is pressed
        // Typed without its extension in most creating cases: "Neu" must end up as "Neu.dbf",
        // while "Adressen.txt" has an extension already and must stay as it is.
        const char* typed; // the name typed into the chooser; nullptr: keep, and cancel
        Creator creator;
        std::string folder, name; // the chooser opens with
        // Whether the system asks before the chooser closes: expected for a name not yet on disk
        // such as "Neu", not for "Vorhanden.dbf" and not when the chooser is cancelled.
        bool prompted;
        std::string shown;   // the field afterwards
        // Can differ from the field: "  N:\Pages\Book  " keeps its blanks in the field but is
        // stored without them, and the placeholder text is stored as an empty name.
        std::string stored;  // GetFile afterwards
        std::string file;    // a file that must exist afterwards ("" none)
        std::string content; // its content
        bool message;        // 1128 shown
        const char* screenshot;
    } cases[] = {
        {"an existing entry opens in its folder with its name; cancelled", kExistingBook, nullptr,
         Creator::Real, kBookFolder, "Vorhanden.dbf", false, kExistingBook, kExistingBook,
         kExistingBook, kFixtureContent, false, "page_file_chooser"},
        {"the placeholder text opens without folder and name; cancelled",
         ">> KAPLO! Adressbuch "
         "ausw\xE4hlen <<",
         nullptr, Creator::Real, "", "", false, ">> KAPLO! Adressbuch ausw\xE4hlen <<", "", "", "",
         false, nullptr},
        {"a new name confirmed: an empty .dbf", kExistingBook, "Neu", Creator::Real, kBookFolder,
         "Vorhanden.dbf", true, "N:\\Pages\\Book\\Neu.dbf", "N:\\Pages\\Book\\Neu.dbf",
         "N:\\Pages\\Book\\Neu.dbf", "", false, nullptr},
        {"a name with an extension gets no .dbf", kExistingBook, "Adressen.txt", Creator::Real,
         kBookFolder, "Vorhanden.dbf", true, "N:\\Pages\\Book\\Adressen.txt",
         "N:\\Pages\\Book\\Adressen.txt", "N:\\Pages\\Book\\Adressen.txt", "", false, nullptr},
        {"an existing folder opens in its parent with its name; cancelled", "  N:\\Pages\\Book  ",
         nullptr, Creator::Real, "N:\\Pages", "Book", false, "  N:\\Pages\\Book  ", kBookFolder, "",
         "", false, nullptr},
        {"an existing file chosen keeps its content", kExistingBook, "Vorhanden.dbf", Creator::Real,
         kBookFolder, "Vorhanden.dbf", false, kExistingBook, kExistingBook, kExistingBook,
         kFixtureContent, false, nullptr},
        {"a creation that fails: 1128 and an empty field", kExistingBook, "Verweigert",
         Creator::Failing, kBookFolder, "Vorhanden.dbf", true, "", "", "", "", true, nullptr},
        // The system answers "exists" for a folder of the name too, which is no book.
        {"a folder made meanwhile at that name: 1128 and an empty field", kExistingBook, "Ordner",
         Creator::FolderFirst, kBookFolder, "Vorhanden.dbf", true, "", "", "", "", true, nullptr},
        {"a file made meanwhile elsewhere is used, not emptied", kExistingBook, "Anderer",
         Creator::OtherPcFirst, kBookFolder, "Vorhanden.dbf", true, "N:\\Pages\\Book\\Anderer.dbf",
         "N:\\Pages\\Book\\Anderer.dbf", "N:\\Pages\\Book\\Anderer.dbf", kOtherPcContent, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder on disk. A file left by an earlier case or run would exist
        // already, so the system would not ask about creating it and the page would have nothing
        // to make.
        for (const char* made : {"N:\\Pages\\Book\\Neu.dbf", "N:\\Pages\\Book\\Adressen.txt",
                                 "N:\\Pages\\Book\\Adressen.txt.dbf",
                                 "N:\\Pages\\Book\\Verweigert.dbf", "N:\\Pages\\Book\\Anderer.dbf"})
            DeleteFileA(made);
        // Removes the folder only while it is empty, which is how the FolderFirst case leaves it;
        // when there is none the call just fails and nothing depends on its result.
        RemoveDirectoryA(kFolderMadeMeanwhile);
        RecordingMessages messages;
        // Runs when the page asks for the file, after the chooser has been confirmed. What it
        // makes therefore did not exist while the chooser checked the name, and the page has to
        // cope with it afterwards.
        CreatingFileSystem files([&c](const std::string& path) {
            switch (c.creator) {
            case Creator::Real:
                break;
            case Creator::Failing:
                // Returns before the real creation, so the check further down that no
                // "Verweigert.dbf" exists also shows that the page did not make the file by
                // another way.
                return false;
            case Creator::OtherPcFirst:
                // The real creation below then meets a file with content. The page must take it as
                // the chosen book, and kOtherPcContent must still be in it at the end.
                WriteFileContent(path, kOtherPcContent);
                break;
            case Creator::FolderFirst:
                CreateDirectoryA(path.c_str(), nullptr);
                break;
            }
            return g_files.CreateEmptyFile(path);
        });
        pages::CAddressBookPage page(g_addressBookPicture, kComCtl581, messages, g_codePage, files,
                                     g_systemContrast);
        Host host(page, IDD_PAGE_ADDRESSBOOK);
        ASSERT_TRUE(host.Created());
        // Set in the window only, not in the page's member: what GetFile returns afterwards shows
        // that pressing browse took the text over from the field, even when the chooser was
        // cancelled.
        SetWindowTextA(host.Item(IDC_ADDRESSBOOK_FILE), c.field);

        SeenChooser seen;
        bool prompted = false; // the system asked whether to create the file
        // Set up before the click, because the click does not return until the chooser has closed.
        // cmb13 is the file name box of the system's file dialog and serves to recognise it.
        DialogDriver driver(cmb13, [&](HWND dlg) {
            // The chooser may be on the screen before its folder is known, so reading waits for
            // it. The placeholder case expects no folder and goes on at once; whatever folder the
            // system picks there is not compared.
            WaitFor([&] { return !ChooserFolder(dlg).empty() || c.folder.empty(); });
            seen = ReadChooser(dlg);
            if (c.screenshot != nullptr)
                testing_support::SaveScreenshot(dlg, c.screenshot);
            if (c.typed == nullptr) {
                Press(dlg, IDCANCEL);
                return;
            }
            SendMessageA(GetDlgItem(dlg, cmb13), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.typed));
            Press(dlg, IDOK);
            if (!c.prompted)
                return;
            // The question belongs to the chooser, so only a box owned by it is answered. If none
            // comes, cancelling closes the chooser and lets the click return; prompted then stays
            // false and the comparison below reports it.
            HWND box = nullptr;
            if (WaitFor([&] {
                    box = testing_support::FindMessageBox();
                    return box != nullptr && GetWindow(box, GW_OWNER) == dlg &&
                           testing_support::IsSetUp(box);
                })) {
                prompted = true;
                testing_support::AnswerMessageBox(box, IDYES);
            } else {
                Press(dlg, IDCANCEL);
            }
        });
        SendMessageA(host.Item(IDC_ADDRESSBOOK_BROWSE), BM_CLICK, 0, 0);
        // The values filled in by the driver's thread may be read only after it has ended.
        ASSERT_TRUE(driver.Join());

        EXPECT_EQ(seen.caption, fw::LoadStr(IDS_CHOOSER_TITLE));
        EXPECT_EQ(seen.lookIn, fw::LoadStr(IDS_CHOOSER_LOOKIN));
        EXPECT_EQ(seen.name, fw::LoadStr(IDS_CHOOSER_NAME));
        EXPECT_EQ(seen.type, fw::LoadStr(IDS_CHOOSER_TYPE));
        EXPECT_EQ(seen.ok, fw::LoadStr(IDS_CHOOSER_OK));
        EXPECT_EQ(seen.cancel, fw::LoadStr(IDS_CHOOSER_CANCEL));
        EXPECT_EQ(seen.fileName, c.name);
        // With an empty expectation the system chooses the folder itself, for example one it
        // remembers, so there is nothing fixed to compare.
        if (!c.folder.empty()) {
            EXPECT_EQ(seen.folder, c.folder);
        }
        EXPECT_EQ(prompted, c.prompted);

        EXPECT_EQ(fw::GetWindowTextOf(host.Item(IDC_ADDRESSBOOK_FILE)), c.shown);
        EXPECT_EQ(page.GetFile(), c.stored);
        if (!c.file.empty()) {
            EXPECT_EQ(FileContent(c.file), c.content) << c.file;
        }
        // Checked after every case: no second extension was added to "Adressen.txt", and the
        // refused creation left no file behind.
        EXPECT_EQ(FileContent("N:\\Pages\\Book\\Adressen.txt.dbf"), "<none>");
        EXPECT_EQ(FileContent("N:\\Pages\\Book\\Verweigert.dbf"), "<none>");
        EXPECT_EQ(FileContent(kExistingBook), kFixtureContent) << "the fixture is never touched";
        // Must stop the test on a wrong count, because the lines below read the first entry.
        ASSERT_EQ(messages.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages.shown[0].first, static_cast<unsigned>(IDS_BOOK_NOT_CREATED));
            EXPECT_EQ(messages.shown[0].second, base::kMbIconError);
        }
    }
}

TEST(JournalPage, BrowseOpensAtTheStoredDirectoryAndTakesOnlyAChosenFolder) {
    // 44 characters long. The browser's status is expected to show the first 35 and three dots, 38
    // in all, while GetDir must still return the full path.
    const std::string longFolder = "N:\\Journal mit einem sehr langen Ordnernamen";
    struct Case {
        const char* what;
        // Two different folders on purpose: the status must name the stored one, which shows that
        // the browser opens there and not at the text typed since. After a cancel the field keeps
        // "N:\Adr" and GetDir "N:\Fax".
        std::string stored, typed;
        // Wide, because one case chooses a folder whose name the ANSI code page cannot hold; a
        // narrow string could not name it.
        const wchar_t* choose; // nullptr: cancel
        std::string status, shown, dir;
        unsigned message; // 0: none
        const char* screenshot;
    } cases[] = {
        {"cancelled: the typed text stays", "N:\\Fax", "N:\\Adr", nullptr, "N:\\Fax", "N:\\Adr",
         "N:\\Fax", 0, nullptr},
        {"a long stored path, shortened in the status; cancelled", longFolder, "N:\\Adr", nullptr,
         "N:\\Journal mit einem sehr langen Or...", "N:\\Adr", longFolder, 0,
         "page_folder_browser"},
        {"a folder chosen replaces the typed text", "N:\\Fax", "N:\\Adr", L"N:\\Pages\\Book",
         "N:\\Fax", "N:\\Pages\\Book", "N:\\Pages\\Book", 0, nullptr},
        // Its ANSI name "N:\\Pages\\Fax-o" would be another folder's.
        {"a folder the code page lacks a character of: refused, the typed text stays", "N:\\Fax",
         "N:\\Adr", L"N:\\Pages\\Fax-\x0151", "N:\\Fax", "N:\\Adr", "N:\\Fax",
         IDS_JOURNAL_BAD_CHARS, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMessages messages;
        pages::CJournalPage page(g_faxPicture, kComCtl6, messages, g_codePage, g_systemContrast);
        Host host(page, IDD_PAGE_JOURNAL);
        ASSERT_TRUE(host.Created());
        page.SetDir(c.stored);
        // Writes the stored directory into the field, so it has to come before the typed text is
        // set; the other way round it would overwrite that text and both would be the same.
        page.UpdateData(FALSE);
        SetWindowTextA(host.Item(IDC_JOURNAL_DIR), c.typed.c_str());

        std::string status, prompt;
        DialogDriver driver(kBrowseTree, [&](HWND dlg) {
            // Read before anything is chosen, while the status still shows the folder the browser
            // opened with.
            status = ItemText(dlg, kBrowseStatus);
            prompt = ItemText(dlg, kBrowsePrompt);
            if (c.screenshot != nullptr)
                testing_support::SaveScreenshot(dlg, c.screenshot);
            if (c.choose == nullptr) {
                // Posted, not sent, so the driver's thread does not have to wait while the browser
                // closes.
                PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            // TRUE means that the last argument is a path. Sent, so the browser has dealt with the
            // selection before the OK posted after it arrives.
            SendMessageW(dlg, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(c.choose));
            PostMessageA(dlg, WM_COMMAND, IDOK, 0);
        });
        SendMessageA(host.Item(IDC_JOURNAL_BROWSE), BM_CLICK, 0, 0);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(prompt, fw::LoadStr(IDS_BROWSE_JOURNAL));
        EXPECT_EQ(fw::GetWindowTextOf(host.Item(IDC_JOURNAL_DIR)), c.shown);
        EXPECT_EQ(page.GetDir(), c.dir);
        ASSERT_EQ(messages.shown.size(), c.message != 0 ? 1u : 0u);
        if (c.message != 0) {
            EXPECT_EQ(messages.shown[0].first, c.message);
            EXPECT_EQ(messages.shown[0].second, static_cast<unsigned>(base::kMbIconError));
        }
    }
}

// The entries of the chooser's file type list.
std::vector<std::string> TypeEntries(HWND chooser) {
    HWND types = GetDlgItem(chooser, cmb1);
    std::vector<std::string> entries;
    // An error answer is negative, so the loop does not run and the list stays empty.
    const LRESULT count = SendMessageA(types, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[256] = {};
        // The length comes without the closing zero, so it must be below 256 for the text to fit.
        // A longer entry is added as an empty string, which keeps the positions of the others and
        // fails the comparison. The cast keeps the comparison signed.
        if (SendMessageA(types, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
            SendMessageA(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

TEST(AddressBookPage, TheChooserListsItsFilterHidesReadOnlyAndWantsAnExistingFolder) {
    // A module of the system without a string table: the page then finds no string 607.
    const HMODULE noStrings = LoadLibraryExA("msvcrt.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(noStrings, nullptr);
    char probe[8];
    // Makes sure of the ground for the second case: if this module did have a string of that
    // number, the built-in filter would not be put to the test.
    ASSERT_EQ(LoadStringA(noStrings, IDS_CHOOSER_FILTER, probe, sizeof probe), 0);
    const struct Case {
        const char* what;
        HMODULE strings; // where the page loads its texts from when browse is pressed
        std::vector<std::string> types;
    } cases[] = {
        {"the filter of string 607", nullptr, {"dBase Files (*.dbf)", "All Files (*.*)"}},
        {"without string 607 the built-in filter",
         noStrings,
         {"dBASE-Dateien (*.dbf)", "Alle Dateien (*.*)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMessages messages;
        pages::CAddressBookPage page(g_addressBookPicture, kComCtl6, messages, g_codePage, g_files,
                                     g_systemContrast);
        Host host(page, IDD_PAGE_ADDRESSBOOK);
        ASSERT_TRUE(host.Created());
        SetWindowTextA(host.Item(IDC_ADDRESSBOOK_FILE), kExistingBook);
        std::vector<std::string> types;
        // Starts at the value that fails, so a driver that never got as far as looking at the box
        // cannot pass for a hidden one.
        bool readOnlyShown = true;
        bool refused = false, asked = false, stayed = false;
        DialogDriver driver(cmb13, [&](HWND dlg) {
            WaitFor([&] { return !ChooserFolder(dlg).empty(); });
            types = TypeEntries(dlg);
            HWND readOnly = GetDlgItem(dlg, chx1);
            // A box that is missing and one that is merely hidden count the same.
            readOnlyShown = readOnly != nullptr && IsWindowVisible(readOnly);
            // A name in a folder that does not exist: refused with the system's notice, and
            // the chooser stays.
            SendMessageA(GetDlgItem(dlg, cmb13), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>("N:\\Pages\\Fehlt\\Neu.dbf"));
            Press(dlg, IDOK);
            HWND box = nullptr;
            // Either kind of box is accepted here and told apart afterwards: one with a Yes button
            // is an offer to create the file, one with only OK is the refusal the test wants.
            if (WaitFor([&] {
                    box = testing_support::FindMessageBox();
                    return box != nullptr && GetWindow(box, GW_OWNER) == dlg &&
                           testing_support::IsSetUp(box);
                })) {
                const testing_support::SeenBox seen = testing_support::ReadMessageBox(box);
                asked = seen.hasYes;
                refused = seen.hasOk && !seen.hasYes;
                // No is pressed when there is one, so that even a wrongly made offer creates
                // nothing and the file check below stays meaningful.
                testing_support::AnswerMessageBox(box, seen.hasNo ? IDNO : IDOK);
                WaitFor([&] { return !IsWindow(box); });
            }
            // Answered once the chooser has handled all that the refusal started: closing
            // would have ended it by then.
            DWORD_PTR ignored = 0;
            // The time limit keeps a chooser that no longer answers from holding the driver's
            // thread forever.
            SendMessageTimeoutA(dlg, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
            stayed = IsWindow(dlg) && IsWindowVisible(dlg);
            if (stayed)
                Press(dlg, IDCANCEL);
        });
        // Switched only after the page's window exists, since its template and picture come from
        // the program's own module. It goes back right after the click, before any assertion can
        // leave the test, so later tests load their texts from the program again.
        fw::GetApp()->m_hInstance = c.strings != nullptr ? c.strings : GetModuleHandleA(nullptr);
        SendMessageA(host.Item(IDC_ADDRESSBOOK_BROWSE), BM_CLICK, 0, 0);
        fw::GetApp()->m_hInstance = GetModuleHandleA(nullptr);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(types, c.types);
        EXPECT_FALSE(readOnlyShown) << "the read-only box is hidden";
        EXPECT_TRUE(refused) << "a folder that does not exist is refused";
        EXPECT_FALSE(asked) << "nothing is offered for creation in a folder that does not exist";
        EXPECT_TRUE(stayed) << "the chooser stays after the refusal";
        EXPECT_EQ(FileContent("N:\\Pages\\Fehlt\\Neu.dbf"), "<none>");
        EXPECT_EQ(fw::GetWindowTextOf(host.Item(IDC_ADDRESSBOOK_FILE)), kExistingBook);
    }
    FreeLibrary(noStrings);
}

TEST(JournalPage, TheBrowserHasNoNewFolderButtonAndNoOkOnAnItemWithoutAPath) {
    pages::CJournalPage page(g_faxPicture, kComCtl6, g_messages, g_codePage, g_systemContrast);
    Host host(page, IDD_PAGE_JOURNAL);
    ASSERT_TRUE(host.Created());
    page.SetDir("N:\\Fax");
    page.UpdateData(FALSE);
    // My Computer: an item of the shell with no folder of the file system behind it.
    LPITEMIDLIST computer = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer), S_OK);
    // Each starts at the value its expectation rejects, so a browser that was never looked at
    // fails all three.
    bool newFolderShown = true, okOnFolder = false, okOnComputer = true;
    DialogDriver driver(kBrowseTree, [&](HWND dlg) {
        HWND newFolder = GetDlgItem(dlg, 0x3746);
        newFolderShown = newFolder != nullptr && IsWindowVisible(newFolder);
        // The browser reaches the stored folder some time after it opens; the state of OK belongs
        // to that folder only once the status names it.
        WaitFor([&] { return ItemText(dlg, kBrowseStatus) == "N:\\Fax"; });
        okOnFolder = IsWindowEnabled(GetDlgItem(dlg, IDOK)) != FALSE;
        // FALSE means that the last argument is an item list and not a path, the only way to name
        // an item that has no path.
        SendMessageA(dlg, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(computer));
        // Ends early once OK is greyed. If that does not happen the wait runs out, and the line
        // below reads OK as still enabled.
        WaitFor([&] { return !IsWindowEnabled(GetDlgItem(dlg, IDOK)); }, 2000);
        okOnComputer = IsWindowEnabled(GetDlgItem(dlg, IDOK)) != FALSE;
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    SendMessageA(host.Item(IDC_JOURNAL_BROWSE), BM_CLICK, 0, 0);
    ASSERT_TRUE(driver.Join());
    // The shell allocated the list and the caller frees it, here only after the driver's thread,
    // which uses it, has ended.
    CoTaskMemFree(computer);
    EXPECT_FALSE(newFolderShown) << "no button to make a new folder";
    EXPECT_TRUE(okOnFolder) << "OK on a folder";
    EXPECT_FALSE(okOnComputer) << "OK on an item without a file-system path";
}

// Carries the wanted owner into the window enumeration and the tooltip found out of it, as the
// callback has a single parameter for both.
struct TipSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindTipProc(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<TipSearch*>(lp);
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    // The owner is compared as well as the class, because other windows of the thread may have
    // tooltips of their own. Returning FALSE ends the enumeration at the first match.
    if (lstrcmpiA(cls, TOOLTIPS_CLASSA) == 0 && GetWindow(hwnd, GW_OWNER) == search->owner) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

TEST(PathPages, TheClassicBrowseImageTakesTheNewButtonFace) {
    // Below version 6 the image is a copy with the button face of its moment in it.
    const COLORREF newFace = RGB(10, 200, 30);
    // The journal and the address book page, the two with a browse button. They are built here
    // directly because the version of the common controls has to be given.
    for (int kindIndex : {2, 3}) {
        const PageKind& kind = Pages()[static_cast<size_t>(kindIndex)];
        SCOPED_TRACE(kind.name);
        std::unique_ptr<fw::CDialog> page;
        if (kindIndex == 2)
            page = std::make_unique<pages::CJournalPage>(g_faxPicture, kComCtl581, g_messages,
                                                         g_codePage, g_systemContrast);
        else
            page = std::make_unique<pages::CAddressBookPage>(g_addressBookPicture, kComCtl581,
                                                             g_messages, g_codePage, g_files,
                                                             g_systemContrast);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        HWND button = host.Item(kind.buttonId);
        // Asks the button for its bitmap on every call, since the page may have given it a new one
        // meanwhile. The bitmap remains the button's and is not deleted here; it is selected into
        // a device context only to read its top left pixel, where the button face is expected.
        const auto corner = [button] {
            const auto bitmap =
                reinterpret_cast<HBITMAP>(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0));
            const fw::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
            const fw::SelectedObject selected(dc.Get(), bitmap);
            return selected ? GetPixel(dc.Get(), 0, 0) : CLR_INVALID;
        };
        EXPECT_EQ(corner(), GetSysColor(COLOR_BTNFACE));
        const testing_support::SystemColours colours({{COLOR_BTNFACE, newFace}});
        // Sent to the wizard, since the system tells only top-level windows of a colour change;
        // the page inside has to learn of it from there and renew its image.
        SendMessageA(host.Wizard(), WM_SYSCOLORCHANGE, 0, 0);
        EXPECT_EQ(corner(), newFace);
    }
}

TEST(PathPages, BrowseButtonsHaveAnAccessibleNameAndATooltipAndKeepTheirImage) {
    struct Case {
        const char* what;
        size_t kind;
        DWORD version;
        UINT textId;
        const char* text;
    } cases[] = {
        {"journal, image list", 2, kComCtl6, IDS_TIP_BROWSE_JOURNAL, "Ordner ausw\xE4hlen..."},
        {"address book, classic bitmap", 3, kComCtl581, IDS_TIP_BROWSE_ADDRESSBOOK,
         "Adressbuch ausw\xE4hlen..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageKind& kind = Pages()[c.kind];
        std::unique_ptr<fw::CDialog> page;
        if (c.kind == 2)
            page = std::make_unique<pages::CJournalPage>(g_faxPicture, c.version, g_messages,
                                                         g_codePage, g_systemContrast);
        else
            page = std::make_unique<pages::CAddressBookPage>(
                g_addressBookPicture, c.version, g_messages, g_codePage, g_files, g_systemContrast);
        Host host(*page, kind.templateId);
        ASSERT_TRUE(host.Created());
        HWND button = host.Item(kind.buttonId);
        EXPECT_EQ(fw::LoadStr(c.textId), c.text);
        // The button shows an image, and its window text is what accessibility tools read out as
        // its name.
        EXPECT_EQ(fw::GetWindowTextOf(button), c.text);
        // The two versions hold the image in different places: a bitmap set on the button below
        // version 6, an image list from version 6 on. Asking the wrong one would find nothing.
        if (c.version == kComCtl581) {
            EXPECT_NE(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        } else {
            // Zeroed first, so a button that does not answer the message leaves the list null and
            // the check fails.
            BUTTON_IMAGELIST list = {};
            SendMessageA(button, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
            EXPECT_NE(list.himl, nullptr);
        }
        // The tooltip is a top-level window and so is owned by the wizard, even though the button
        // it serves sits in the page.
        TipSearch search{host.Wizard(), nullptr};
        EnumThreadWindows(GetCurrentThreadId(), FindTipProc, reinterpret_cast<LPARAM>(&search));
        ASSERT_NE(search.found, nullptr);
        EXPECT_EQ(SendMessageA(search.found, TTM_GETTOOLCOUNT, 0, 0), 1);
        char text[128] = {};
        TOOLINFOA tool = {};
        // The size of the structure's first form, which the older common controls accept too; a
        // larger one can be refused by them.
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        // The tooltip finds a tool by window and id together, here the page and the button's
        // handle. If the page had registered it under another pair, the text would stay empty and
        // the comparison would fail.
        tool.hwnd = host.Page();
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = text;
        SendMessageA(search.found, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
        EXPECT_STREQ(text, c.text);
        EXPECT_TRUE(testing_support::SaveScreenshot(
            host.Wizard(), std::string("page_tip_") + (c.kind == 2 ? "journal" : "book")));
    }
}

} // namespace
