#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include "support/MessageBoxDriver.h"
#include "support/ProgramDriver.h"

namespace testing_support {

// The wizard's pages, each known by a control that only it has.
enum class Page { None, Welcome, Role, Journal, AddressBook };
// In the order the wizard shows them.
constexpr Page kPagesInOrder[] = {Page::Welcome, Page::Role, Page::Journal, Page::AddressBook};

// The control that only the page has; 0 for none.
int MarkOf(Page page);
// The page's name as a failure message says it ("address book"); "none" for none.
const char* NameOf(Page page);
// The page the wizard shows, or Page::None.
Page ShownPage(HWND wizard);
// The text in quotes with its line breaks as \n, as a failure message shows it.
std::string Quoted(const std::string& text);
// The wizard's window of the page, shown or not; nullptr while the wizard has not made it.
HWND PageWindow(HWND wizard, Page page);
// A message box of the program that shows the text of the string id, or nullptr.
HWND FindBoxOf(const RunningProgram& program, UINT stringId);
// Waits up to the time for such a box; nullptr when none came.
HWND WaitForBoxOf(const RunningProgram& program, UINT stringId, DWORD timeoutMs = kStepTimeoutMs);

// The wizard of one running LanAssist.exe, driven from this process. A step that fails answers
// false and says why to the report, when the driver was given one.
class WizardDriver {
public:
    using Report = std::function<void(const std::string& why)>;
    explicit WizardDriver(const RunningProgram& program, Report report = nullptr);

    // Waits until the wizard shows a page and its modal loop has shown it; false when a message
    // box or nothing shows instead.
    bool Show();
    HWND Window() const { return m_hWizard; }
    const RunningProgram& Program() const { return m_program; }

    // A control of the wizard's frame or of the page it shows, or nullptr.
    HWND Control(int id) const;
    // Waits until the wizard has handled what was sent to it before, or runs the modal loop that
    // opened; true too once that ended the wizard. Says that the wizard hangs after what.
    bool Handled(const std::string& after) const;
    // A control of the page, shown or not, once the wizard has made the page's window (it makes
    // the page after the shown one while the user reads); nullptr when it is not made in time.
    HWND PageControl(Page page, int id) const;
    // Clicks the control and waits until the click has been handled; returns at once when the
    // click opens a modal loop or ends the wizard.
    bool Click(int id) const;
    // Clicks Next the number of times; false as soon as a message box shows.
    bool Next(int times) const;
    // Sets the text of a field of the shown page; true when the field then holds it.
    bool Type(int id, const std::string& text) const;
    // Waits until the wizard shows the page, with no message box over it.
    bool Shows(Page page) const;
    // Opens the About box from the system menu and waits until the command has been handled.
    bool OpenAbout() const;
    // The About box of the program, found by its version line whoever owns it, or nullptr.
    HWND FindAbout() const;
    // Waits until a message box of the program shows and can be read; nullptr when none does.
    HWND WaitForBox() const;
    // Answers the message box that the last click opened, after reading it into seen when given.
    bool Answer(int button, SeenBox* seen = nullptr) const;
    // Presses the button of the box and waits until the box has closed and the wizard has
    // handled the answer.
    bool Dismiss(HWND box, int button) const;
    // Waits until the program has ended with the code; false when it still runs or ended with
    // another.
    bool EndsWith(DWORD code) const;
    // Waits until the program has ended; false when it still runs or ended with a code other
    // than 0.
    bool EndsWithZero() const;
    // Cancel, confirmed: the program ends.
    bool Cancel() const;

private:
    bool Fail(const std::string& why) const;

    const RunningProgram& m_program;
    Report m_report;
    HWND m_hWizard = nullptr;
};

} // namespace testing_support
