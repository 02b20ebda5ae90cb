/*
 * Drives the wizard of a running program from outside, through window handles and messages, and
 * checks what it shows. Show comes first, because it finds the window that the other steps work
 * on. A step acts on a control, then waits with a time limit until the wizard's thread answers
 * again, so that the next step meets a settled window. Steps that fail pass a reason to the report
 * and return false, which lets a test chain them with &&.
 */
#include "support/WizardDriver.h"
#include "framework/StringTable.h"
#include "res/resource.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/WindowText.h"

namespace testing_support {

// A page is recognised by one control that it holds; 0 stands for no page.
int MarkOf(Page page) {
    switch (page) {
    case Page::Welcome:
        return IDC_WELCOME_PLACEHOLDER;
    case Page::Role:
        return IDC_ROLE_CLIENT;
    case Page::Journal:
        return IDC_JOURNAL_DIR;
    case Page::AddressBook:
        return IDC_ADDRESSBOOK_FILE;
    default:
        return 0;
    }
}

const char* NameOf(Page page) {
    switch (page) {
    case Page::Welcome:
        return "welcome";
    case Page::Role:
        return "role";
    case Page::Journal:
        return "journal";
    case Page::AddressBook:
        return "address book";
    default:
        return "none";
    }
}

// None means either that no page is visible or that the visible one holds none of the marks.
Page ShownPage(HWND wizard) {
    HWND page = VisiblePage(wizard);
    if (page != nullptr)
        for (Page candidate : kPagesInOrder)
            if (GetDlgItem(page, MarkOf(candidate)) != nullptr)
                return candidate;
    return Page::None;
}

// Only line feeds are escaped, which keeps a reported text on one line; quotes and backslashes
// pass through unchanged.
std::string Quoted(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + out + "\"";
}

// Goes through hidden children as well, so a page is found as soon as it holds its mark, whether
// or not it is the one shown.
HWND PageWindow(HWND wizard, Page page) {
    for (HWND child = GetWindow(wizard, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, MarkOf(page)) != nullptr)
            return child;
    return nullptr;
}

// A box that is not set up yet counts as not found, so its text is compared only once it can be
// read; WaitForBoxOf simply asks again.
HWND FindBoxOf(const RunningProgram& program, UINT stringId) {
    HWND box = program.FindBox();
    if (box == nullptr || !IsSetUp(box))
        return nullptr;
    return ReadMessageBox(box).text == fw::LoadStr(stringId) ? box : nullptr;
}

HWND WaitForBoxOf(const RunningProgram& program, UINT stringId, DWORD timeoutMs) {
    HWND box = nullptr;
    // The condition stores each look in box, so a timeout leaves the null of the last one to
    // return.
    WaitFor([&] { return (box = FindBoxOf(program, stringId)) != nullptr; }, timeoutMs);
    return box;
}

WizardDriver::WizardDriver(const RunningProgram& program, Report report)
    : m_program(program), m_report(std::move(report)) {}

// Returns false in every case, so that a step can report and fail in one statement; an empty
// report is allowed.
bool WizardDriver::Fail(const std::string& why) const {
    if (m_report)
        m_report(why);
    return false;
}

bool WizardDriver::Show() {
    const OnScreen shown = m_program.WaitUntilShown(kStartTimeoutMs);
    m_hWizard = shown.wizard;
    // A box is handled before a missing wizard, since its text tells more than the general message
    // below.
    if (shown.box != nullptr) {
        WaitFor([&] { return IsSetUp(shown.box); });
        return Fail("a message box instead of the wizard: " +
                    Quoted(ReadMessageBox(shown.box).text));
    }
    if (m_hWizard == nullptr) {
        const std::string why = m_program.WhyNotRunning();
        return Fail("the wizard with a page did not show" + (why.empty() ? "" : ": " + why));
    }
    // The dialog's modal loop shows its window with SW_SHOWNORMAL the first time it finds its
    // queue empty, which on a loaded machine can come after the first steps and undo them (a
    // wizard minimised comes back): the wizard is shown once its thread has been idle.
    if (!m_program.WaitUntilIdle(kStartTimeoutMs))
        return Fail("the wizard shows, but its thread is never idle");
    return true;
}

// The wizard's own controls win over those of the visible page, so an id used in both reaches the
// wizard's.
HWND WizardDriver::Control(int id) const {
    if (HWND own = GetDlgItem(m_hWizard, id))
        return own;
    HWND page = VisiblePage(m_hWizard);
    return page == nullptr ? nullptr : GetDlgItem(page, id);
}

// A wizard that has gone counts as handled, otherwise the click or answer that closes it would be
// reported as a hang.
bool WizardDriver::Handled(const std::string& after) const {
    // The wizard's window goes before the process does.
    if (SyncWith(m_hWizard, kStepTimeoutMs) || !IsWindow(m_hWizard) || m_program.HasEnded())
        return true;
    return Fail("the wizard hangs after " + after);
}

// Waits only until the page exists, not until it is shown; null can also mean that the page lacks
// the control.
HWND WizardDriver::PageControl(Page page, int id) const {
    HWND window = nullptr;
    if (!WaitFor([&] { return (window = PageWindow(m_hWizard, page)) != nullptr; },
                 kStepTimeoutMs)) {
        Fail(std::string("the wizard did not make the ") + NameOf(page) + " page");
        return nullptr;
    }
    return GetDlgItem(window, id);
}

bool WizardDriver::Click(int id) const {
    HWND button = Control(id);
    if (button == nullptr)
        return Fail("no control " + std::to_string(id) + " to click");
    // Sent without waiting: the click's handler may open a modal loop.
    SendNotifyMessageA(button, BM_CLICK, 0, 0);
    return Handled("a click of " + std::to_string(id));
}

bool WizardDriver::Next(int times) const {
    for (int i = 0; i < times; ++i) {
        if (!Click(IDOK))
            return false;
        // Checked after each click, so with several pages to pass the steps stop at the first box
        // and leave it open.
        if (m_program.FindBox() != nullptr)
            return Fail("a message box after Next");
    }
    return true;
}

bool WizardDriver::Type(int id, const std::string& text) const {
    HWND page = VisiblePage(m_hWizard);
    HWND field = page == nullptr ? nullptr : GetDlgItem(page, id);
    if (field == nullptr)
        return Fail("no field " + std::to_string(id) + " on the shown page");
    // The result of the message is not used: the text read back decides, so a field that cuts
    // "abcdef" to "abcd" fails the step.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                        kStepTimeoutMs, &ignored);
    if (TextOf(field, kStepTimeoutMs) == text)
        return true;
    return Fail("the field did not take " + Quoted(text));
}

// Needs both the page and the absence of a box. The failure message looks again, so it names what
// is there at that later moment.
bool WizardDriver::Shows(Page page) const {
    if (WaitFor([&] { return ShownPage(m_hWizard) == page; }, kStepTimeoutMs) &&
        m_program.FindBox() == nullptr)
        return true;
    return Fail(std::string("expected the ") + NameOf(page) + " page, the wizard shows " +
                NameOf(ShownPage(m_hWizard)) +
                (m_program.FindBox() != nullptr ? ", with a message box" : ""));
}

bool WizardDriver::OpenAbout() const {
    // Posted, not sent, so that this call does not wait for a dialog the command may open. True
    // says only that the wizard's thread answers; FindAbout looks for the dialog.
    PostMessageA(m_hWizard, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    if (!SyncWith(m_hWizard, kStepTimeoutMs))
        return Fail("the wizard hangs after the About command");
    return true;
}

HWND WizardDriver::FindAbout() const {
    return m_program.FindDialogWith(IDC_ABOUT_VERSION);
}

HWND WizardDriver::WaitForBox() const {
    HWND box = m_program.WaitForMessageBox(kStepTimeoutMs);
    // The outcome of this wait is ignored: a box that is never set up in time is still returned.
    if (box != nullptr)
        WaitFor([&] { return IsSetUp(box); });
    return box;
}

bool WizardDriver::Answer(int button, SeenBox* seen) const {
    HWND box = WaitForBox();
    if (box == nullptr)
        return Fail("no message box");
    // Read before the answer, because the box may be gone afterwards.
    if (seen != nullptr)
        *seen = ReadMessageBox(box);
    AnswerMessageBox(box, button);
    return true;
}

// Unlike Answer, takes a box already found and waits until it has closed and the wizard responds
// again.
bool WizardDriver::Dismiss(HWND box, int button) const {
    AnswerMessageBox(box, button);
    // A box that is merely hidden counts as closed too.
    if (!WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, kStepTimeoutMs))
        return Fail("the box did not close");
    return Handled("the answer " + std::to_string(button));
}

bool WizardDriver::EndsWith(DWORD code) const {
    DWORD ended = 0;
    if (!m_program.WaitForExit(kStepTimeoutMs, ended))
        return Fail("the program still runs");
    if (ended != code)
        return Fail("the program ended with code " + std::to_string(ended) + ", not " +
                    std::to_string(code));
    return true;
}

bool WizardDriver::EndsWithZero() const {
    return EndsWith(0);
}

bool WizardDriver::Cancel() const {
    // Each part runs only if the one before succeeded: the cancel click, Yes to the box that
    // follows, then an exit with code 0.
    return Click(IDCANCEL) && Answer(IDYES) && EndsWithZero();
}

} // namespace testing_support
