#pragma once
// The bench the page test programs share: one page at a time in a real wizard on its real
// template, the four kinds of page with their controls and pictures, and the run's code page,
// file system and messages that the pages are made with.
#include "framework/Dialog.h"
#include "pages/win/AddressBookPage.h"
#include "pages/win/JournalPage.h"
#include "pages/win/RolePage.h"
#include "pages/win/WelcomePage.h"
#include "paths/win/WinCodePage.h"
#include "paths/win/WinFileSystem.h"
#include "res/resource.h"
#include "support/MessagePump.h"
#include "support/RecordingMessages.h"
#include "widgets/win/PagePicture.h"
#include "wizard/WizardDlg.h"
#include <windows.h>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

// The system's code page and file system, once for every page and chooser the test makes.
extern const paths::WinCodePage g_codePage;
extern const paths::WinFileSystem g_files;
// The system's high-contrast setting, for the pages that follow it.
extern const pages::SystemHighContrast g_systemContrast;

// Versions of the common controls: the image-list way, and what Wine reports.
constexpr DWORD kComCtl6 = 0x00060000;
constexpr DWORD kComCtl581 = 0x00050051;

// The pictures the assembly hands to the pages.
extern widgets::CPagePicture g_welcomePicture;
extern widgets::CPagePicture g_faxPicture;
extern widgets::CPagePicture g_addressBookPicture;

// What the pages of Pages() and of MakeContrastPage() show instead of a message box.
extern RecordingMessages g_messages;

// The address book file that the fixture puts on the network drive.
constexpr const char* kExistingBook = "N:\\Pages\\Book\\Vorhanden.dbf";

// A wizard window holding the one page, modeless, with the page shown over its frame.
class Host {
public:
    Host(fw::CDialog& page, UINT templateId) : m_page(page) {
        m_wizard.AddPage(&page, templateId);
        m_bCreated = m_wizard.Create(IDD_WIZARD) != FALSE;
        PumpQueued();
    }
    ~Host() {
        m_wizard.DestroyPages();
        m_wizard.DestroyWindow();
        PumpQueued();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool Created() const { return m_bCreated && m_page.GetSafeHwnd() != nullptr; }
    HWND Wizard() const { return m_wizard.GetSafeHwnd(); }
    HWND Page() const { return m_page.GetSafeHwnd(); }
    HWND Item(int id) const { return GetDlgItem(Page(), id); }

private:
    wizard::CWizardDlg m_wizard;
    fw::CDialog& m_page;
    bool m_bCreated = false;
};

// One of the four pages as the tests make it: its template, its controls, its picture.
struct PageKind {
    const char* name;
    UINT templateId;
    int placeholderId, textId, groupId, editId, buttonId;
    UINT pictureId;
    std::function<std::unique_ptr<fw::CDialog>(bool withPicture)> make;
};

// The welcome, role, journal and address book page, in this order.
const std::vector<PageKind>& Pages();

// A high-contrast setting that the test switches, in place of the system's.
struct TestContrast final : pages::HighContrastSetting {
    bool on = false;
    bool On() const override { return on; }
};

// The page of the template, reading the test's high-contrast setting, which outlives it.
std::unique_ptr<fw::CDialog> MakeContrastPage(UINT templateId,
                                              const pages::HighContrastSetting& setting);

} // namespace testing_support
