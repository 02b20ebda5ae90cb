// The real LanAssist.exe on a share that does not answer (N:\SLOW of tests/support/share, whose
// lookups wait while the test holds them): at Next on the journal page, at Finish on the
// address book page and after Yes to making the book in a folder, the wizard answers the system
// throughout, repaints, says what it waits for and takes no input but Cancel and the window's
// close, which ask question 1023 at once. Yes ends it with nothing saved or made, whatever the
// share does later; No lets the check go on to its normal outcome once the share answers. On a
// share that lets the user read only, the journal folder and the book are refused.
#include "config/RegistryLayout.h"
#include "res/resource.h"
#include "support/DemoInstallation.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/RegistrySandbox.h"
#include "support/Screenshot.h"
#include "support/UserInput.h"
#include "support/SeededRun.h"
#include "support/WindowText.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

using namespace testing_support;

namespace {

// What the user may wait at most for the wizard to answer, and for Cancel's question.
constexpr DWORD kAnswerMs = 200;
constexpr DWORD kQuestionMs = 1000;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The share of the run, made by tests/support/share/with-share; its control file holds and
// releases the lookups and tells by its size how many wait.
class SlowShare {
public:
    SlowShare()
        : m_strRoot(Environment("LANASSIST_SLOW_SHARE")),
          m_strMissing(Environment("LANASSIST_NO_SHARE")) {}
    ~SlowShare() { Release(); }
    SlowShare(const SlowShare&) = delete;
    SlowShare& operator=(const SlowShare&) = delete;

    // Why the run has no such share; empty when it has one.
    std::string Missing() const {
        if (!m_strRoot.empty())
            return {};
        return m_strMissing.empty() ? "the driver was not started by tests/support/share/with-share"
                                    : m_strMissing;
    }
    std::string Path(const std::string& name) const { return m_strRoot + "\\" + name; }
    bool Hold() const { return Command("hold"); }
    bool Release() const { return m_strRoot.empty() || Command("release"); }
    // The user may read the share but not write it, as its permissions say.
    bool ReadOnly() const { return Command("readonly"); }
    bool Writable() const { return m_strRoot.empty() || Command("writable"); }
    // How many lookups wait now.
    DWORD Held() const {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        if (!GetFileAttributesExA(Control().c_str(), GetFileExInfoStandard, &data))
            return 0;
        return data.nFileSizeLow;
    }

private:
    std::string Control() const { return Path(".control"); }
    bool Command(const char* text) const {
        const fw::OwnedFile control(CreateFileA(Control().c_str(), GENERIC_WRITE,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD length = static_cast<DWORD>(std::strlen(text));
        DWORD written = 0;
        return control && WriteFile(control.Get(), text, length, &written, nullptr) &&
               written == length;
    }

    std::string m_strRoot;
    std::string m_strMissing;
};

// Asks the window over and over from a thread of its own how long it takes to answer, until
// stopped; the longest answer and whether one never came.
class AnswerWatch {
public:
    explicit AnswerWatch(HWND window)
        : m_stop(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          m_thread([this, window] { Watch(window); }) {}
    ~AnswerWatch() { Stop(); }
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    void Stop() {
        SetEvent(m_stop.Get());
        if (m_thread.joinable())
            m_thread.join();
    }
    long long LongestMs() const { return m_nLongestMs; }
    int Asked() const { return m_nAsked; }

private:
    void Watch(HWND window) {
        do {
            const auto start = std::chrono::steady_clock::now();
            DWORD_PTR ignored = 0;
            SetLastError(ERROR_SUCCESS);
            const bool answered = SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL,
                                                      kStepTimeoutMs, &ignored) != 0;
            const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count();
            // A window that is gone answers nothing, at once.
            if (!answered && !IsWindow(window))
                break;
            ++m_nAsked;
            if (ms > m_nLongestMs)
                m_nLongestMs = ms;
        } while (WaitForSingleObject(m_stop.Get(), 10) == WAIT_TIMEOUT);
    }

    fw::OwnedKernelObject m_stop;
    std::atomic<long long> m_nLongestMs{0};
    std::atomic<int> m_nAsked{0};
    std::thread m_thread;
};

// The three steps that ask the share, from the shown address book or journal page on.
enum class Step { JournalNext, BookFinish, BookInFolder };

// How the user leaves: Cancel, or the window's close (Alt+F4).
enum class Leave { Cancel, Close };

struct Case {
    const char* name;
    Step step;
    Leave leave;
    int answer; // to question 1023
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The wizard started on the seeded installation, with the share's folders and book made while
// it answers and lets the user write.
class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_share.Missing().empty())
            GTEST_SKIP() << "no share that waits: " << m_share.Missing();
        ASSERT_TRUE(m_share.Release() && m_share.Writable())
            << "the share's control file cannot be written";
        // What the steps ask for, made while the share answers.
        CreateDirectoryA(m_share.Path("Journal").c_str(), nullptr);
        CreateDirectoryA(m_share.Path("Books").c_str(), nullptr);
        DeleteFileA(m_share.Path("Books\\KaploAdr.dbf").c_str());
        const fw::OwnedFile book(CreateFileA(m_share.Path("Adr.dbf").c_str(), GENERIC_WRITE, 0,
                                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(book) << "cannot make the book on the share, error " << GetLastError();
        ASSERT_TRUE(m_run.Start()) << m_run.Fault();
        m_pProgram = &m_run.Program();
        m_pWizard = std::make_unique<WizardDriver>(
            *m_pProgram, [](const std::string& why) { ADD_FAILURE() << why; });
        ASSERT_TRUE(m_pWizard->Show());
        SetForegroundWindow(m_pWizard->Window());
    }
    void TearDown() override {
        m_share.Release();
        m_share.Writable();
        if (m_pWizard && !m_pProgram->HasEnded())
            m_pWizard->Cancel();
    }

    HWND Window() const { return m_pWizard->Window(); }
    HWND Status() const { return GetDlgItem(Window(), IDC_WIZARD_STATUS); }

    SlowShare m_share;
    SeededRun m_run{Server1()};
    RunningProgram* m_pProgram = nullptr;
    std::unique_ptr<WizardDriver> m_pWizard;
};

// A share whose permissions let the user read but not write, with no read-only attribute to
// say so: the journal folder and the book there are refused for want of the right, nothing is
// saved; where the share lets the user write, asking leaves nothing behind.
TEST_F(ShareTest, WriteRightsAreThoseTheShareGrants) {
    const WizardDriver& w = *m_pWizard;
    const std::string journal = m_share.Path("Journal");
    const std::set<std::string> before = testing_support::NamesIn(journal);
    ASSERT_TRUE(m_share.ReadOnly());
    ASSERT_TRUE(w.Next(2) && w.Shows(Page::Journal));
    ASSERT_TRUE(w.Type(IDC_JOURNAL_DIR, journal));
    ASSERT_TRUE(w.Click(IDOK));
    HWND box = WaitForBoxOf(*m_pProgram, IDS_JOURNAL_READ_ONLY);
    ASSERT_NE(box, nullptr) << "a journal folder nobody may write in was not refused with 1103";
    ASSERT_TRUE(w.Dismiss(box, IDOK));
    EXPECT_TRUE(w.Shows(Page::Journal));

    // Writable again: the folder is accepted, and asking left nothing in it.
    ASSERT_TRUE(m_share.Writable());
    ASSERT_TRUE(w.Click(IDOK));
    ASSERT_TRUE(w.Shows(Page::AddressBook));
    EXPECT_EQ(testing_support::NamesIn(journal), before)
        << "asking for the right left something behind";

    ASSERT_TRUE(m_share.ReadOnly());
    ASSERT_TRUE(w.Type(IDC_ADDRESSBOOK_FILE, m_share.Path("Adr.dbf")));
    ASSERT_TRUE(w.Click(IDOK));
    box = WaitForBoxOf(*m_pProgram, IDS_BOOK_READ_ONLY);
    ASSERT_NE(box, nullptr) << "a book nobody may write was not refused with 1125";
    ASSERT_TRUE(w.Dismiss(box, IDOK));
    EXPECT_TRUE(w.Shows(Page::AddressBook));
    ASSERT_TRUE(m_share.Writable());
    ASSERT_TRUE(w.Cancel());
    EXPECT_EQ(TakeSnapshot(kUser, kSandboxedKey), m_run.Seeded()) << "something was saved";
}

class SlowShareTest : public ShareTest, public ::testing::WithParamInterface<Case> {
protected:
    // Up to the step, the share still answering; the path the step waits for.
    std::string GoTo(Step step) {
        const WizardDriver& w = *m_pWizard;
        if (!w.Next(2) || !w.Shows(Page::Journal))
            return {};
        if (step == Step::JournalNext) {
            const std::string journal = m_share.Path("Journal");
            return w.Type(IDC_JOURNAL_DIR, journal) ? journal : std::string();
        }
        if (!w.Next(1) || !w.Shows(Page::AddressBook))
            return {};
        if (step == Step::BookFinish) {
            const std::string book = m_share.Path("Adr.dbf");
            return w.Type(IDC_ADDRESSBOOK_FILE, book) ? book : std::string();
        }
        // Finish on the folder asks to make the book there; Yes to that asks the share again.
        if (!w.Type(IDC_ADDRESSBOOK_FILE, m_share.Path("Books")) || !w.Click(IDOK))
            return {};
        if (WaitForBoxOf(*m_pProgram, IDS_BOOK_IS_DIRECTORY) == nullptr)
            return {};
        return m_share.Path("Books\\KaploAdr.dbf");
    }

    // Starts the step that asks the share, held.
    bool Press(Step step) const {
        if (step != Step::BookInFolder) {
            // Sent without waiting for it to be handled: the handler waits.
            return SendNotifyMessageA(GetDlgItem(Window(), IDOK), BM_CLICK, 0, 0) != FALSE;
        }
        const HWND box = FindBoxOf(*m_pProgram, IDS_BOOK_IS_DIRECTORY);
        if (box == nullptr)
            return false;
        testing_support::AnswerMessageBox(box, IDYES);
        return true;
    }

    // The page the step starts on, shown until the share answers.
    static Page PageOf(Step step) {
        return step == Step::JournalNext ? Page::Journal : Page::AddressBook;
    }
};

TEST_P(SlowShareTest, TheWizardStaysTheUsersAndCancelWorksAtOnce) {
    const Case& c = GetParam();
    const std::string waitedFor = GoTo(c.step);
    ASSERT_FALSE(waitedFor.empty()) << "the wizard did not reach the step";
    const HWND next = GetDlgItem(Window(), IDOK);
    const HWND cancel = GetDlgItem(Window(), IDCANCEL);
    const HWND page = testing_support::VisiblePage(Window());
    const int field = c.step == Step::JournalNext ? IDC_JOURNAL_DIR : IDC_ADDRESSBOOK_FILE;
    const std::string entry = testing_support::TextOf(GetDlgItem(page, field));

    ASSERT_TRUE(m_share.Hold());
    auto watch = std::make_unique<AnswerWatch>(Window());
    ASSERT_TRUE(Press(c.step));
    ASSERT_TRUE(WaitFor([&] { return m_share.Held() > 0; }, kStepTimeoutMs))
        << "the wizard did not ask the share";

    // After a moment it says what it waits for.
    EXPECT_TRUE(WaitFor(
        [&] {
            return IsWindowVisible(Status()) &&
                   testing_support::TextOf(Status()).find(waitedFor) != std::string::npos;
        },
        kStepTimeoutMs))
        << "the wizard does not say that it waits for " << waitedFor << "; its line shows \""
        << testing_support::TextOf(Status()) << "\"";
    EXPECT_TRUE(testing_support::WaitUntilPainted(Window(), kStepTimeoutMs));
    EXPECT_TRUE(testing_support::SaveScreenshot(Window(), std::string("e2e_share_") + c.name));
    EXPECT_FALSE(IsWindowEnabled(next)) << "Next takes input while the share waits";
    EXPECT_TRUE(IsWindowEnabled(cancel));

    // What a user may try meanwhile: the field, typing, Next, Back.
    testing_support::ClickOn(GetDlgItem(page, field));
    testing_support::PressKey('X');
    testing_support::ClickOn(next);
    // Back's key.
    testing_support::PressKey('Z', true);
    // It repaints what the system asks it to.
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(testing_support::WaitUntilPainted(Window(), kStepTimeoutMs))
        << "the wizard does not repaint while the share waits";
    EXPECT_EQ(testing_support::ShownPage(Window()), PageOf(c.step));

    if (c.leave == Leave::Cancel) {
        testing_support::ClickOn(cancel);
    } else {
        SetForegroundWindow(Window());
        testing_support::PressKey(VK_F4, true);
    }
    HWND question = WaitForBoxOf(*m_pProgram, IDS_ASK_CANCEL, kQuestionMs);
    EXPECT_NE(question, nullptr) << "question 1023 did not come within a second of leaving";
    if (question == nullptr)
        question = FindBoxOf(*m_pProgram, IDS_ASK_CANCEL);
    ASSERT_NE(question, nullptr) << "leaving while the share waits asks nothing";
    watch->Stop();
    RecordProperty("longest_answer_ms", std::to_string(watch->LongestMs()));
    EXPECT_LE(watch->LongestMs(), static_cast<long long>(kAnswerMs))
        << "the wizard took that long to answer, asked " << watch->Asked() << " times";
    EXPECT_GT(m_share.Held(), 0u) << "the share answered before the question";

    testing_support::AnswerMessageBox(question, c.answer);
    if (c.answer == IDYES) {
        DWORD code = 99;
        ASSERT_TRUE(m_pProgram->WaitForExit(kStepTimeoutMs, code))
            << "Yes to 1023 does not end the wizard while the share waits";
        EXPECT_EQ(code, 0u);
        ASSERT_TRUE(m_share.Release());
        EXPECT_EQ(TakeSnapshot(kUser, kSandboxedKey), m_run.Seeded()) << "something was saved";
        EXPECT_EQ(GetFileAttributesA(m_share.Path("Books\\KaploAdr.dbf").c_str()),
                  INVALID_FILE_ATTRIBUTES)
            << "a book was made after Yes to 1023";
        return;
    }
    // No: the wizard goes on waiting, and the check ends as it would have.
    ASSERT_TRUE(
        WaitFor([&] { return FindBoxOf(*m_pProgram, IDS_ASK_CANCEL) == nullptr; }, kStepTimeoutMs));
    EXPECT_TRUE(IsWindowVisible(Status())) << "the wizard stopped waiting after No";
    ASSERT_TRUE(m_share.Release());
    if (c.step == Step::JournalNext) {
        EXPECT_TRUE(m_pWizard->Shows(Page::AddressBook)) << "the journal was not accepted";
    } else {
        // The book is accepted, and Finish asks to save the change.
        const HWND save = WaitForBoxOf(*m_pProgram, IDS_ASK_SAVE);
        EXPECT_NE(save, nullptr) << "Finish did not go on to question 1020";
        if (save != nullptr)
            ASSERT_TRUE(m_pWizard->Dismiss(save, IDCANCEL));
    }
    ASSERT_TRUE(m_pProgram->WaitUntilIdle(kStepTimeoutMs));
    EXPECT_FALSE(IsWindowVisible(Status()));
    EXPECT_TRUE(IsWindowEnabled(next));
    EXPECT_EQ(m_pProgram->FindBox(), nullptr) << "input given while the share waited was taken";
    // The book made in the folder is what the field shows then.
    EXPECT_EQ(testing_support::TextOf(GetDlgItem(page, field)),
              c.step == Step::BookInFolder ? waitedFor : entry)
        << "the field took input while the share waited";
    if (c.step == Step::BookInFolder)
        EXPECT_NE(GetFileAttributesA(waitedFor.c_str()), INVALID_FILE_ATTRIBUTES)
            << "the book was not made once the share answered";
}

const Case kCases[] = {
    {"JournalNextCancelYes", Step::JournalNext, Leave::Cancel, IDYES},
    {"JournalNextCloseNo", Step::JournalNext, Leave::Close, IDNO},
    {"BookFinishCloseYes", Step::BookFinish, Leave::Close, IDYES},
    {"BookFinishCancelNo", Step::BookFinish, Leave::Cancel, IDNO},
    {"BookInFolderCancelYes", Step::BookInFolder, Leave::Cancel, IDYES},
    {"BookInFolderCloseNo", Step::BookInFolder, Leave::Close, IDNO},
};
INSTANTIATE_TEST_SUITE_P(Share, SlowShareTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

} // namespace
