/*
 * Holds the objects that the page tests build their pages from, and the two ways to build a page.
 * Pages() gives a table whose entries pair a template's control ids with a lambda that makes the
 * page, with or without its picture, on the system's high-contrast setting. MakeContrastPage()
 * picks the page by its template id instead and hands it the caller's setting. Both draw on the
 * same pictures, messages, code page and file system, so pages made in one program share them.
 */
#include "PageBench.h"
#include "framework/WinApp.h"

namespace testing_support {

const paths::WinCodePage g_codePage;
const paths::WinFileSystem g_files;
const pages::SystemHighContrast g_systemContrast;

namespace {

// The application and the dialog class of the instance, once for each program on the bench.
fw::CWinApp g_app;
// Globals of one file are initialised in the order of their definitions, so the class is
// registered after g_app is constructed and without a call from the tests.
const bool g_registered =
    fw::RegisterDialogClass(GetModuleHandleA(nullptr), INSTANCE_CLASS_NAME, nullptr);

// No picture has this id.
constexpr UINT kNoPicture = 9999;

// Stands in for the real picture when a page is made with withPicture false.
widgets::CPagePicture g_noPicture(kNoPicture);

} // namespace

widgets::CPagePicture g_welcomePicture(IDJ_WELCOME);
widgets::CPagePicture g_faxPicture(IDJ_FAX);
widgets::CPagePicture g_addressBookPicture(IDJ_ADDRESSBOOK);

RecordingMessages g_messages;

const std::vector<PageKind>& Pages() {
    // Built at the first call, so a caller that runs while another file's globals are still being
    // initialised finds it filled. The lambdas use this file's globals, so they may run only after
    // those are initialised. An id of 0 means that the page has no such control.
    static const std::vector<PageKind> kinds = {
        {"welcome", IDD_PAGE_WELCOME, IDC_WELCOME_PLACEHOLDER, IDC_WELCOME_TEXT, 0, 0, 0,
         IDJ_WELCOME,
         [](bool) {
             // The flag is ignored: this page gets its picture even for false.
             return std::make_unique<pages::CWelcomePage>(g_welcomePicture, g_systemContrast);
         }},
        {"role", IDD_PAGE_ROLE, IDC_ROLE_PLACEHOLDER, IDC_ROLE_TEXT, IDC_ROLE_GROUP, 0, 0, IDJ_FAX,
         [](bool withPicture) -> std::unique_ptr<fw::CDialog> {
             if (withPicture)
                 return std::make_unique<pages::CRolePage>(g_faxPicture, 1, 0, g_systemContrast);
             return std::make_unique<pages::CRolePage>(g_noPicture, 1, 0, g_systemContrast);
         }},
        {"journal", IDD_PAGE_JOURNAL, IDC_JOURNAL_PLACEHOLDER, IDC_JOURNAL_TEXT, IDC_JOURNAL_GROUP,
         IDC_JOURNAL_DIR, IDC_JOURNAL_BROWSE, IDJ_FAX,
         [](bool withPicture) -> std::unique_ptr<fw::CDialog> {
             // The page is told version 6.0 whatever the system itself reports.
             if (withPicture)
                 return std::make_unique<pages::CJournalPage>(g_faxPicture, kComCtl6, g_messages,
                                                              g_codePage, g_systemContrast);
             return std::make_unique<pages::CJournalPage>(g_noPicture, kComCtl6, g_messages,
                                                          g_codePage, g_systemContrast);
         }},
        {"address book", IDD_PAGE_ADDRESSBOOK, IDC_ADDRESSBOOK_PLACEHOLDER, IDC_ADDRESSBOOK_TEXT,
         IDC_ADDRESSBOOK_GROUP, IDC_ADDRESSBOOK_FILE, IDC_ADDRESSBOOK_BROWSE, IDJ_ADDRESSBOOK,
         [](bool withPicture) -> std::unique_ptr<fw::CDialog> {
             if (withPicture)
                 return std::make_unique<pages::CAddressBookPage>(g_addressBookPicture, kComCtl6,
                                                                  g_messages, g_codePage, g_files,
                                                                  g_systemContrast);
             return std::make_unique<pages::CAddressBookPage>(
                 g_noPicture, kComCtl6, g_messages, g_codePage, g_files, g_systemContrast);
         }},
    };
    return kinds;
}

std::unique_ptr<fw::CDialog> MakeContrastPage(UINT templateId,
                                              const pages::HighContrastSetting& setting) {
    switch (templateId) {
    case IDD_PAGE_WELCOME:
        return std::make_unique<pages::CWelcomePage>(g_welcomePicture, setting);
    case IDD_PAGE_ROLE:
        return std::make_unique<pages::CRolePage>(g_faxPicture, 1, 0, setting);
    case IDD_PAGE_JOURNAL:
        return std::make_unique<pages::CJournalPage>(g_faxPicture, kComCtl6, g_messages, g_codePage,
                                                     setting);
    // Any id other than the three above ends here, an unknown one too.
    default:
        return std::make_unique<pages::CAddressBookPage>(g_addressBookPicture, kComCtl6, g_messages,
                                                         g_codePage, g_files, setting);
    }
}

} // namespace testing_support
