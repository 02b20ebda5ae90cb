// The file chooser and the folder browser, the system's real dialogs in this process, driven
// from a second thread as a user would: captions and labels as set, the folder and name they
// open with, the status line and selection of the browser, what each answers on OK and
// Cancel, and a hook that is cut short ending the run.
#include "pickers/win/FileDialog_Extend.h"
#include "pickers/win/FolderBrowser.h"
#include "pickers/win/ShellNames.h"
#include "framework/StringTable.h"
#include "framework/RunGuard.h"
#include "framework/WinApp.h"
#include "paths/win/WinCodePage.h"
#include "res/resource.h"
#include "support/DialogDriver.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/PickerDriver.h"
#include "support/Screenshot.h"
#include "support/TestApp.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <dlgs.h>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <thread>

namespace {

// The system's code page, once for every chooser the test opens.
const paths::WinCodePage g_codePage;

using namespace testing_support;

constexpr DWORD kAddressBookFlags = 0x22806;
constexpr UINT kJournalFlags = 0x241;
constexpr const char* kFilter = "dBase Files (*.dbf)|*.dbf|All Files (*.*)|*.*||";
constexpr const char* kBlankTitle = "                  ";
constexpr const char* kLongFolder = "N:\\Journal mit einem sehr langen Ordnernamen";

// The text of the tree's caret item; empty without one.
std::string CaretItemText(HWND tree) {
    const auto item =
        reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (item == nullptr)
        return std::string();
    char text[MAX_PATH] = {};
    TVITEMA tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof(text);
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
    return text;
}

// The address book page's chooser texts, from the program's string table.
void SetProgramTexts(pickers::CFileDialog_Extend& chooser) {
    chooser.SetLookInLabel(fw::LoadStr(IDS_CHOOSER_LOOKIN));
    chooser.SetNameLabel(fw::LoadStr(IDS_CHOOSER_NAME));
    chooser.SetTypeLabel(fw::LoadStr(IDS_CHOOSER_TYPE));
    chooser.SetOkText(fw::LoadStr(IDS_CHOOSER_OK));
    chooser.SetCancelText(fw::LoadStr(IDS_CHOOSER_CANCEL));
}

// A top-level window for a picker to belong to, destroyed at the end of the test.
class OwnerWindow {
public:
    OwnerWindow()
        : m_hWnd(CreateWindowExA(0, "STATIC", "Owner", WS_OVERLAPPED, 0, 0, 200, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr)) {
        m_wnd.Attach(m_hWnd);
    }
    ~OwnerWindow() { DestroyWindow(m_hWnd); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    fw::CWnd* Wnd() { return &m_wnd; }
    HWND Hwnd() const { return m_hWnd; }

private:
    HWND m_hWnd;
    fw::CWnd m_wnd;
};

TEST(FileChooser, ShowsTheCaptionButtonsAndLabelsAsSetAndBlanksWithout) {
    struct Case {
        const char* what;
        bool setTexts;
        bool setTitle;
        const char* screenshot; // nullptr: none
        bool mainWindow;        // the application has a main window
    } cases[] = {
        {"the address book page's texts", true, true, "file_chooser", false},
        // the caption is blank, not the system's "Open"
        {"texts but no title", true, false, nullptr, false},
        // Explorer style: a text never set shows empty, not the system's
        {"nothing set", false, false, nullptr, false},
        // the system disables only the owner: without it the wizard would take input
        {"under the application's main window", true, true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerWindow main;
        fw::CWinApp app;
        if (c.mainWindow)
            app.m_pMainWnd = main.Wnd();
        pickers::CFileDialog_Extend chooser(kAddressBookFlags, kFilter, "N:\\Adr", "Adressen.dbf",
                                            g_codePage, nullptr);
        if (c.setTexts)
            SetProgramTexts(chooser);
        if (c.setTitle)
            chooser.SetTitle(fw::LoadStr(IDS_CHOOSER_TITLE));
        SeenChooser seen;
        DialogDriver driver(cmb13, [&](HWND dlg) {
            seen = ReadChooser(dlg);
            if (c.screenshot != nullptr)
                testing_support::SaveScreenshot(dlg, c.screenshot);
            Press(dlg, IDCANCEL);
        });
        EXPECT_EQ(chooser.DoModal(), IDCANCEL);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(seen.caption, c.setTitle ? fw::LoadStr(IDS_CHOOSER_TITLE) : kBlankTitle);
        EXPECT_EQ(seen.lookIn, c.setTexts ? fw::LoadStr(IDS_CHOOSER_LOOKIN) : "");
        EXPECT_EQ(seen.name, c.setTexts ? fw::LoadStr(IDS_CHOOSER_NAME) : "");
        EXPECT_EQ(seen.type, c.setTexts ? fw::LoadStr(IDS_CHOOSER_TYPE) : "");
        EXPECT_EQ(seen.ok, c.setTexts ? fw::LoadStr(IDS_CHOOSER_OK) : "");
        EXPECT_EQ(seen.cancel, c.setTexts ? fw::LoadStr(IDS_CHOOSER_CANCEL) : "");
        EXPECT_EQ(seen.owner, c.mainWindow ? main.Hwnd() : nullptr)
            << "a chooser without a parent belongs to the main window";
        // the filter's two pairs, the first one chosen
        EXPECT_EQ(seen.typeCount, 2);
        EXPECT_EQ(seen.typeChoice, "dBase Files (*.dbf)");
    }
    // The strings themselves, so that a wrong id above cannot pass as an empty text.
    EXPECT_EQ(fw::LoadStr(IDS_CHOOSER_TITLE), "W\xE4hle KAPLO! Adressbuch :");
    EXPECT_EQ(fw::LoadStr(IDS_CHOOSER_OK), "Ausw\xE4hlen");
}

TEST(FileChooser, OpensInTheFolderWithTheNameAndAnswersTheChosenPath) {
    struct Case {
        const char* what;
        std::string folder, name;
        const char* typed; // nullptr: the given name is confirmed
        std::string shownName, path, fileName, chosenFolder;
    } cases[] = {
        {"file in a folder", "N:\\Adr", "Adressen.dbf", nullptr, "Adressen.dbf",
         "N:\\Adr\\Adressen.dbf", "Adressen.dbf", "N:\\Adr\\"},
        {"file in the root", "N:\\", "journal.db", nullptr, "journal.db", "N:\\journal.db",
         "journal.db", "N:\\"},
        // the name typed replaces the given one; the folder stays the given one
        {"another name typed", "N:\\Adr", "Adressen.dbf", "Adr.txt", "Adressen.dbf",
         "N:\\Adr\\Adr.txt", "Adr.txt", "N:\\Adr\\"},
        {"folder with a full stop", "N:\\Adr.alt", "Adressen", nullptr, "Adressen",
         "N:\\Adr.alt\\Adressen", "Adressen", "N:\\Adr.alt\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pickers::CFileDialog_Extend chooser(kAddressBookFlags, kFilter, c.folder, c.name,
                                            g_codePage, nullptr);
        SetProgramTexts(chooser);
        std::string shown;
        DialogDriver driver(cmb13, [&](HWND dlg) {
            shown = ItemText(dlg, cmb13);
            if (c.typed != nullptr)
                SendMessageA(GetDlgItem(dlg, cmb13), WM_SETTEXT, 0,
                             reinterpret_cast<LPARAM>(c.typed));
            Press(dlg, IDOK);
        });
        ASSERT_EQ(chooser.DoModal(), IDOK);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(shown, c.shownName);
        EXPECT_EQ(chooser.GetPathName(), c.path);
        EXPECT_EQ(chooser.GetFileName(), c.fileName);
        EXPECT_EQ(chooser.GetFolder(), c.chosenFolder);
        EXPECT_EQ(chooser.GetFolder() + chooser.GetFileName(), chooser.GetPathName());
    }
}

TEST(FileChooser, OpensWithoutANameLongerThanItsBufferAndCancels) {
    struct Case {
        const char* what;
        std::string name;
    } cases[] = {
        {"one byte too long", std::string(pickers::CFileDialog::kNameBufferSize, 'a')},
        {"far too long", std::string(3 * pickers::CFileDialog::kNameBufferSize, 'b') + ".dbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pickers::CFileDialog_Extend chooser(kAddressBookFlags, kFilter, "N:\\Adr", c.name,
                                            g_codePage, nullptr);
        std::string shown = "not read";
        DialogDriver driver(cmb13, [&](HWND dlg) {
            shown = ItemText(dlg, cmb13);
            Press(dlg, IDCANCEL);
        });
        EXPECT_EQ(chooser.DoModal(), IDCANCEL);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(shown, "");
    }
}

// A folder of the fixtures, 258 bytes long.
const std::string kLongJournal = [] {
    std::string path = "N:\\Lang\\";
    for (int i = 0; i < 25; ++i)
        path += "Faxjournal";
    return path;
}();

// The ASCII text as the wide text of the same characters.
std::wstring Widened(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// The name field set as the dialog holds it, in its own characters, as a user types a name
// that the system code page may lack.
void TypeName(HWND dlg, const std::wstring& name) {
    SendMessageW(GetDlgItem(dlg, cmb13), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

TEST(FileChooser, TellsWhetherTheCodePageHoldsTheConfirmedName) {
    // "\x0151" is o with a double acute accent, which code page 1252 lacks: its stand-in
    // "o" would name another file. The fixtures hold each file.
    struct Case {
        const char* what;
        std::wstring folder; // opened first by typing it, if not empty
        std::wstring typed;
        bool held;
        std::string path; // read when held
    } cases[] = {
        {"a name of the code page", L"", L"Vorhanden.dbf", true, "N:\\Pages\\Book\\Vorhanden.dbf"},
        {"a name it lacks a character of", L"", L"Kunden-\x0151.dbf", false, ""},
        {"a whole path of the code page", L"", L"N:\\Pages\\Book\\Vorhanden.dbf", true,
         "N:\\Pages\\Book\\Vorhanden.dbf"},
        {"a whole path through a folder it lacks a character of", L"",
         L"N:\\Pages\\Fax-\x0151\\Adressen.dbf", false, ""},
        {"a name in a folder it lacks a character of", L"N:\\Pages\\Fax-\x0151", L"Adressen.dbf",
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pickers::CFileDialog_Extend chooser(kAddressBookFlags, kFilter, "N:\\Pages\\Book", "",
                                            g_codePage, nullptr);
        DialogDriver driver(cmb13, [&](HWND dlg) {
            if (!c.folder.empty()) {
                const std::string before = testing_support::ChooserFolder(dlg);
                TypeName(dlg, c.folder);
                Press(dlg, IDOK);
                WaitFor([&] { return testing_support::ChooserFolder(dlg) != before; });
            }
            TypeName(dlg, c.typed);
            Press(dlg, IDOK);
        });
        EXPECT_EQ(chooser.DoModal(), IDOK);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(chooser.NameHeld(), c.held) << chooser.GetPathName();
        if (c.held) {
            EXPECT_EQ(chooser.GetPathName(), c.path);
        }
    }
}

TEST(ShellNames, TakeANameInTheCodePageOnlyWhenItHoldsEveryCharacter) {
    // The code page of this run is 1252 (its own run covers 932).
    struct Case {
        const wchar_t* wide;
        bool held;
        std::string ansi;
    } cases[] = {
        {L"N:\\Adr\\Adressen.dbf", true, "N:\\Adr\\Adressen.dbf"},
        {L"B\x00FC"
         L"cher.dbf",
         true,
         "B\xFC"
         "cher.dbf"},
        {L"Fax\x00A5Neu", true, "Fax\xA5Neu"},
        {L"", true, ""},
        // Best fit would give "o", "?" and "A".
        {L"Kunden-\x0151.dbf", false, "untouched"},
        {L"\x0416\x0416.dbf", false, "untouched"},
        {L"\x0100", false, "untouched"},
    };
    for (const Case& c : cases) {
        const pickers::WideText wide(c.wide, c.wide + wcslen(c.wide));
        std::string ansi = "untouched";
        EXPECT_EQ(pickers::ToAnsiExactly(wide, ansi), c.held) << c.ansi;
        EXPECT_EQ(ansi, c.ansi);
    }
}

// What a test saw of the open folder browser.
struct SeenBrowser {
    std::string caption, prompt, status, caret;
    std::string statusAfter, caretAfter; // after the driver chose another folder
    HWND owner = nullptr;
};

SeenBrowser ReadBrowser(HWND dlg) {
    SeenBrowser seen;
    seen.caption = TextOf(dlg);
    seen.prompt = ItemText(dlg, kBrowsePrompt);
    seen.status = ItemText(dlg, kBrowseStatus);
    seen.caret = CaretItemText(GetDlgItem(dlg, kBrowseTree));
    seen.owner = GetWindow(dlg, GW_OWNER);
    return seen;
}

TEST(FolderBrowser, OpensAtTheInitialFolderAndShowsTheSelectionShortened) {
    const std::string longFax = std::string(kLongFolder) + "\\Fax";
    struct Case {
        const char* what;
        std::string initial;
        const char* caption; // nullptr: SetCaption not called
        bool journalPrompt;
        bool withOwner;
        const char* choose; // nullptr: the initial folder stays selected
        int press;
        std::string status;
        const char* caret; // nullptr: the shell's own choice
        std::string shownCaption, statusAfter, caretAfter;
        int result;
        std::string path; // read on IDOK only
        const char* screenshot;
    } cases[] = {
        {"short path, the shell's caption and the default prompt", "N:\\Fax", nullptr, false, false,
         nullptr, IDOK, "N:\\Fax", "Fax", "Browse for Folder", "", "", IDOK, "N:\\Fax", nullptr},
        // 44 bytes: the status keeps 35 of them
        {"long path, the journal page's prompt, a caption and an owner", kLongFolder,
         "Journal w\xE4hlen", true, true, nullptr, IDOK, "N:\\Journal mit einem sehr langen Or...",
         "Journal mit einem sehr langen Ordnernamen", "Journal w\xE4hlen", "", "", IDOK,
         kLongFolder, "folder_browser"},
        {"another folder chosen, then OK", "N:\\Fax", nullptr, false, false, "N:\\Adr", IDOK,
         "N:\\Fax", "Fax", "Browse for Folder", "N:\\Adr", "Adr", IDOK, "N:\\Adr", nullptr},
        {"a long folder chosen", "N:\\Fax", nullptr, false, false, longFax.c_str(), IDOK, "N:\\Fax",
         "Fax", "Browse for Folder", "N:\\Journal mit einem sehr langen Or...", "Fax", IDOK,
         longFax, nullptr},
        {"cancelled", "N:\\Fax", "Journal", false, true, nullptr, IDCANCEL, "N:\\Fax", "Fax",
         "Journal", "", "", IDCANCEL, "", nullptr},
        // the selection request carries the empty text: no status
        {"no initial folder", "", nullptr, false, false, nullptr, IDCANCEL, "", nullptr,
         "Browse for Folder", "", "", IDCANCEL, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnerWindow owner;
        pickers::CFolderBrowser browser(c.initial, kJournalFlags, g_codePage,
                                        c.withOwner ? owner.Wnd() : nullptr);
        if (c.caption != nullptr)
            browser.SetCaption(c.caption);
        if (c.journalPrompt)
            browser.SetTitle(fw::LoadStr(IDS_BROWSE_JOURNAL));
        SeenBrowser seen;
        DialogDriver driver(kBrowseTree, [&](HWND dlg) {
            seen = ReadBrowser(dlg);
            if (c.choose != nullptr) {
                SendMessageA(dlg, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(c.choose));
                seen.statusAfter = ItemText(dlg, kBrowseStatus);
                seen.caretAfter = CaretItemText(GetDlgItem(dlg, kBrowseTree));
            }
            if (c.screenshot != nullptr)
                testing_support::SaveScreenshot(dlg, c.screenshot);
            PostMessageA(dlg, WM_COMMAND, c.press, 0);
        });
        const int result = browser.DoModal();
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(seen.status, c.status);
        if (c.caret != nullptr) {
            EXPECT_EQ(seen.caret, c.caret);
        }
        EXPECT_EQ(seen.caption, c.shownCaption);
        EXPECT_EQ(seen.prompt,
                  c.journalPrompt ? fw::LoadStr(IDS_BROWSE_JOURNAL) : "Current Selection");
        EXPECT_EQ(seen.owner, c.withOwner ? owner.Hwnd() : nullptr);
        if (c.choose != nullptr) {
            EXPECT_EQ(seen.statusAfter, c.statusAfter);
            EXPECT_EQ(seen.caretAfter, c.caretAfter);
        }
        EXPECT_EQ(result, c.result);
        if (c.result == IDOK) {
            EXPECT_EQ(browser.GetPath(), c.path);
        }
    }
}

TEST(FolderBrowser, WithoutAParentBelongsToTheMainWindow) {
    // The system disables only the owner: an unowned browser would leave the wizard open to
    // input under it.
    OwnerWindow main;
    fw::CWinApp app;
    app.m_pMainWnd = main.Wnd();
    pickers::CFolderBrowser browser("N:\\Fax", kJournalFlags, g_codePage, nullptr);
    HWND owner = nullptr;
    bool mainEnabled = true;
    DialogDriver driver(kBrowseTree, [&](HWND dlg) {
        owner = GetWindow(dlg, GW_OWNER);
        mainEnabled = IsWindowEnabled(main.Hwnd()) != FALSE;
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(browser.DoModal(), IDCANCEL);
    ASSERT_TRUE(driver.Join());
    EXPECT_EQ(owner, main.Hwnd());
    EXPECT_FALSE(mainEnabled) << "the main window took input under the browser";
    app.m_pMainWnd = nullptr;
}

TEST(FolderBrowser, TellsWhetherTheCodePageHoldsTheChosenFolder) {
    struct Case {
        const char* what;
        std::wstring chosen;
        bool held;
        std::string path;
    } cases[] = {
        {"a folder of the code page", L"N:\\Pages\\Book", true, "N:\\Pages\\Book"},
        // The ANSI answer would be "N:\\Pages\\Fax-o", the name of another folder.
        {"a folder it lacks a character of", L"N:\\Pages\\Fax-\x0151", false, ""},
        {"a long folder, whole", Widened(kLongJournal), true, kLongJournal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pickers::CFolderBrowser browser("N:\\Fax", kJournalFlags, g_codePage, nullptr);
        DialogDriver driver(kBrowseTree, [&](HWND dlg) {
            SendMessageW(dlg, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(c.chosen.c_str()));
            PostMessageA(dlg, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(browser.DoModal(), IDOK);
        ASSERT_TRUE(driver.Join());
        EXPECT_EQ(browser.NameHeld(), c.held);
        EXPECT_EQ(browser.GetPath(), c.path);
    }
}

// The pickers under the double-byte code page 932, in the ctest entry win.pickers_cp932.
class CodePage932Pickers : public ::testing::Test {
protected:
    void SetUp() override {
        const testing_support::CodePage932Run run = testing_support::CodePage932State();
        if (!run.meant)
            GTEST_SKIP() << "runs under code page 932 in the ctest entry win.pickers_cp932";
        ASSERT_EQ(run.fault, "");
    }
};

// The browser's status line as it asks the dialog to show it: a window of the test's in the
// dialog's place records the request. (The shell's own dialog, opened on such a folder under
// this code page, now and then never answers in the 32-bit build.)
class CStatusProbe : public pickers::CFolderBrowser {
public:
    CStatusProbe() : pickers::CFolderBrowser("", kJournalFlags, g_codePage, nullptr) {}
    std::string StatusFor(const std::string& path) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &CStatusProbe::Record;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "StatusProbe";
        RegisterClassA(&windowClass);
        m_hDlg = CreateWindowExA(0, "StatusProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        s_status = "none";
        SetStatus(path);
        DestroyWindow(m_hDlg);
        m_hDlg = nullptr;
        return s_status;
    }

private:
    static LRESULT CALLBACK Record(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == BFFM_SETSTATUSTEXTA)
            s_status = reinterpret_cast<const char*>(lp);
        return DefWindowProcA(window, msg, wp, lp);
    }
    static std::string s_status;
};
std::string CStatusProbe::s_status;

TEST_F(CodePage932Pickers, TheStatusLineIsCutBetweenCharacters) {
    // 34 bytes, then characters of two bytes: the 35th byte is the first of one, which the
    // status line leaves out whole (cut by the bytes of 1252 it would end in half a character).
    const std::string start = "N:\\Pages\\" + std::string(25, 'a');
    ASSERT_EQ(start.size(), 34u);
    CStatusProbe browser;
    EXPECT_EQ(browser.StatusFor(start + "\x95\x5C\x95\x5C\x95\x5C"), start + "...");
}

TEST_F(CodePage932Pickers, TakeOnlyNamesTheCodePageHolds) {
    // The yen sign's stand-in in 932 is 0x5C, a backslash: "A\x00A5B.dbf" would become the
    // file B.dbf in a folder A. U+8868 is 0x95 0x5C and U+30BD 0x83 0x5C in 932.
    struct Case {
        const char* what;
        bool browser;
        std::wstring chosen; // typed into the chooser, or selected in the browser
        bool held;           // handed back, and as the name it is
        std::string path;    // read when held
    } cases[] = {
        {"a book with a yen sign", false, L"A\x00A5B.dbf", false, ""},
        {"a book with a letter of 1252 only", false, L"B\x00FCcher.dbf", false, ""},
        {"a Japanese book", false, L"\x8868.dbf", true, "N:\\Pages\\Book\\\x95\x5C.dbf"},
        {"a folder with a yen sign", true, L"N:\\Pages\\Fax\x00A5Neu", false, ""},
        {"a Japanese folder", true, L"N:\\Pages\\\x30BD", true, "N:\\Pages\\\x83\x5C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.browser) {
            pickers::CFolderBrowser browser("N:\\Fax", kJournalFlags, g_codePage, nullptr);
            DialogDriver driver(kBrowseTree, [&](HWND dlg) {
                SendMessageW(dlg, BFFM_SETSELECTIONW, TRUE,
                             reinterpret_cast<LPARAM>(c.chosen.c_str()));
                PostMessageA(dlg, WM_COMMAND, IDOK, 0);
            });
            EXPECT_EQ(browser.DoModal(), IDOK);
            ASSERT_TRUE(driver.Join());
            EXPECT_EQ(browser.NameHeld(), c.held);
            EXPECT_EQ(browser.GetPath(), c.path);
            continue;
        }
        pickers::CFileDialog_Extend chooser(kAddressBookFlags, kFilter, "N:\\Pages\\Book", "",
                                            g_codePage, nullptr);
        // The system may refuse a stand-in name itself, with a box of its own.
        std::string box;
        DialogDriver driver(cmb13, [&](HWND dlg) {
            TypeName(dlg, c.chosen);
            Press(dlg, IDOK);
            HWND shown = nullptr;
            WaitFor([&] {
                shown = testing_support::FindMessageBox();
                return !IsWindow(dlg) || (shown != nullptr && testing_support::IsSetUp(shown));
            });
            if (shown == nullptr || !IsWindow(dlg))
                return;
            box = testing_support::ReadMessageBox(shown).text;
            testing_support::AnswerMessageBox(
                shown, testing_support::ReadMessageBox(shown).hasNo ? IDNO : IDOK);
            WaitFor([&] { return !IsWindow(shown); });
            Press(dlg, IDCANCEL);
        });
        const INT_PTR result = chooser.DoModal();
        ASSERT_TRUE(driver.Join());
        SCOPED_TRACE("the system's box: " + box);
        EXPECT_EQ(result == IDOK && chooser.NameHeld(), c.held) << chooser.GetPathName();
        if (c.held) {
            EXPECT_EQ(chooser.GetPathName(), c.path);
        }
    }
}

// Cancels every dialog of the process that is still open once the time is up, and says so.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] {
              if (!WaitFor([this] { return m_bDone.load(); })) {
                  m_bHadToClose = true;
                  while (HWND dlg = FindDialog(0, false))
                      SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
              }
          }) {}
    ~Watchdog() { Stop(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    // Ends the watch; true when it had to close a dialog.
    bool Stop() {
        m_bDone = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_bHadToClose;
    }

private:
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bHadToClose{false};
    std::thread m_thread;
};

class CFailingChooser : public pickers::CFileDialog_Extend {
public:
    CFailingChooser()
        : pickers::CFileDialog_Extend(kAddressBookFlags, kFilter, "N:\\Adr", "", g_codePage,
                                      nullptr) {}
    int m_nInits = 0;

protected:
    void OnInitDialog() override {
        ++m_nInits;
        throw std::bad_alloc();
    }
};

class CFailingBrowser : public pickers::CFolderBrowser {
public:
    CFailingBrowser() : pickers::CFolderBrowser("N:\\Fax", kJournalFlags, g_codePage, nullptr) {}
    int m_nInits = 0;

protected:
    void OnInitialized() override {
        ++m_nInits;
        throw std::bad_alloc();
    }
};

TEST(PickerFatalPath, AThrowInTheDialogsInitialisationEndsTheRunAndNoPickerOpensAfter) {
    struct Case {
        const char* what;
        std::function<int(int& inits)> failing; // runs the picker, gives its answer
        std::function<int()> afterwards;        // a picker of the same kind, after the failure
    } cases[] = {
        {"file chooser",
         [](int& inits) {
             CFailingChooser chooser;
             const int result = static_cast<int>(chooser.DoModal());
             inits = chooser.m_nInits;
             return result;
         },
         [] {
             pickers::CFileDialog_Extend chooser(kAddressBookFlags, kFilter, "N:\\Adr", "",
                                                 g_codePage, nullptr);
             return static_cast<int>(chooser.DoModal());
         }},
        {"folder browser",
         [](int& inits) {
             CFailingBrowser browser;
             const int result = browser.DoModal();
             inits = browser.m_nInits;
             return result;
         },
         [] {
             pickers::CFolderBrowser browser("N:\\Fax", kJournalFlags, g_codePage, nullptr);
             return browser.DoModal();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watchdog watchdog;
        int inits = 0, failingResult = 0, laterResult = 0;
        TestApp app([&] {
            failingResult = c.failing(inits);
            laterResult = c.afterwards();
        });
        EXPECT_EQ(fw::RunApplication(GetModuleHandleA(nullptr)), EXIT_FAILURE);
        EXPECT_FALSE(watchdog.Stop()) << "a dialog stayed open after the failure";
        EXPECT_EQ(app.m_nFatalCalls, 1);
        EXPECT_EQ(inits, 1);
        EXPECT_EQ(failingResult, IDCANCEL);
        EXPECT_EQ(laterResult, IDCANCEL);
        EXPECT_FALSE(fw::RunFailed());
        MSG quit;
        EXPECT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
    }
}

} // namespace
