// The real LanAssist.exe where what it writes belongs to others too: a book that another PC
// holds open is no book the user may not write, and a save that the settings' rights refuse
// halfway leaves the settings exactly as they were.
#include "config/RegistryLayout.h"
#include "framework/Handle.h"
#include "res/resource.h"
#include "support/DemoInstallation.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/RegistrySandbox.h"
#include "support/SeededRun.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

// A book of the fixtures other than the one the installation names.
constexpr char kOtherBook[] = "N:\\Adr\\Adr.txt";
constexpr char kOtherJournal[] = "N:\\Books";

// The current user's key with a security that refuses setting values, for as long as the
// object lives; then every right again, so that the sandbox can put the key back.
class ValuesRefused {
public:
    explicit ValuesRefused(const std::string& path) : m_strPath(path) { m_bSet = Apply(true); }
    ~ValuesRefused() { Apply(false); }
    ValuesRefused(const ValuesRefused&) = delete;
    ValuesRefused& operator=(const ValuesRefused&) = delete;

    bool Set() const { return m_bSet; }

private:
    bool Apply(bool refuse) const {
        const fw::OwnedKey key = OpenKey(kUser, m_strPath, WRITE_DAC | READ_CONTROL);
        if (!key)
            return false;
        BYTE sid[SECURITY_MAX_SID_SIZE];
        DWORD sidSize = sizeof sid;
        if (!CreateWellKnownSid(WinWorldSid, nullptr, sid, &sidSize))
            return false;
        BYTE buffer[256];
        auto* acl = reinterpret_cast<PACL>(buffer);
        if (!InitializeAcl(acl, sizeof buffer, ACL_REVISION) ||
            (refuse && !AddAccessDeniedAce(acl, ACL_REVISION, KEY_SET_VALUE, sid)) ||
            !AddAccessAllowedAce(acl, ACL_REVISION, KEY_ALL_ACCESS, sid))
            return false;
        SECURITY_DESCRIPTOR security;
        if (!InitializeSecurityDescriptor(&security, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&security, TRUE, acl, FALSE))
            return false;
        return RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &security) == ERROR_SUCCESS;
    }

    std::string m_strPath;
    bool m_bSet = false;
};

class Rights : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_run.Fault(), ""); }
    // Starts the program and goes to the address book page with the journal given.
    void StartToTheBook(const std::string& journal) {
        ASSERT_TRUE(m_run.Start()) << m_run.Fault();
        m_pWizard = std::make_unique<WizardDriver>(
            m_run.Program(), [](const std::string& why) { ADD_FAILURE() << why; });
        ASSERT_TRUE(m_pWizard->Show());
        ASSERT_TRUE(m_pWizard->Next(2) && m_pWizard->Shows(Page::Journal));
        ASSERT_TRUE(m_pWizard->Type(IDC_JOURNAL_DIR, journal));
        ASSERT_TRUE(m_pWizard->Next(1) && m_pWizard->Shows(Page::AddressBook));
    }
    // Finish with the book: the box that then shows, nullptr when none does.
    HWND FinishWith(const std::string& book, UINT expected) {
        if (!m_pWizard->Type(IDC_ADDRESSBOOK_FILE, book) || !m_pWizard->Click(IDOK))
            return nullptr;
        HWND box = nullptr;
        WaitFor(
            [&] {
                return (box = m_run.Program().FindBox()) != nullptr &&
                       testing_support::IsSetUp(box);
            },
            kStepTimeoutMs);
        EXPECT_EQ(box, FindBoxOf(m_run.Program(), expected))
            << "another box than " << expected << ": "
            << (box ? testing_support::ReadMessageBox(box).text : std::string("none"));
        return box;
    }
    void TearDown() override {
        if (m_pWizard && !m_run.Program().HasEnded())
            m_pWizard->Cancel();
    }

    SeededRun m_run{Server1()};
    std::unique_ptr<WizardDriver> m_pWizard;
};

// Another PC has the book open and lets others only read it: that is no missing right, the
// book is accepted and Finish asks to save.
TEST_F(Rights, ABookAnotherPcHoldsOpenIsAccepted) {
    const fw::OwnedFile held(CreateFileA(kOtherBook, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held) << "cannot hold the book open, error " << GetLastError();
    StartToTheBook(kJournal);
    const HWND box = FinishWith(kOtherBook, IDS_ASK_SAVE);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(m_pWizard->Dismiss(box, IDNO));
    EXPECT_TRUE(m_pWizard->EndsWithZero());
}

// The journal's key refuses new values: Yes to saving fails with 1022 before anything is
// written, and after Cancel the settings hold the pair they held at start.
TEST_F(Rights, ASaveRefusedHalfwayLeavesTheSettingsAsTheyWere) {
    const ValuesRefused refused(config::kFaxKey);
    ASSERT_TRUE(refused.Set()) << "cannot refuse setting values in the journal's key";
    StartToTheBook(kOtherJournal);
    HWND box = FinishWith(kOtherBook, IDS_ASK_SAVE);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(m_pWizard->Dismiss(box, IDYES));
    box = testing_support::WaitForBoxOf(m_run.Program(), IDS_NOT_SAVED);
    ASSERT_NE(box, nullptr) << "the refused save did not say so";
    ASSERT_TRUE(m_pWizard->Dismiss(box, IDOK));
    EXPECT_TRUE(m_pWizard->Shows(Page::AddressBook));
    ASSERT_TRUE(m_pWizard->Cancel());
    EXPECT_EQ(TakeSnapshot(kUser, kSandboxedKey), m_run.Seeded()) << "half a pair was saved";
}

} // namespace
