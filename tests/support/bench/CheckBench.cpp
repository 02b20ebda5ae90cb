// The benchmark of the path checks on a share that answers at once, one run of one program:
//   check_bench PROGRAM
// seeds the end-to-end drivers' installation in a registry sandbox, starts the program, goes to
// the journal page and, each time the wizard is idle and painted, times
//   next_ms    Next on the journal page (the journal check) until the address book page is
//              shown and painted;
//   finish_ms  Finish on the address book page with another existing book typed in (the book
//              check) until the question whether to save is shown;
// then cancels the question and the wizard, so that nothing is saved. Prints
//   next_ms=... finish_ms=... peak_ws_kb=...
// and ends with 0; says on stderr which step failed and ends with 1 otherwise. A time runs from
// posting the click; peak_ws_kb is the program's peak working set before it ends.
// tools/bench-checks runs it for several programs in turn.
//
// The looks at the program take from the CPU it runs on, so they are few and cheap while it
// works: a look at the page shown or at its thread's windows every millisecond, and while it
// paints one look each time its thread is between two messages.
#include "framework/Handle.h"
#include "framework/StringTable.h"
#include "res/resource.h"
#include "support/DemoInstallation.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/RegistrySandbox.h"
#include "support/SeededRun.h"
#include "support/WizardDriver.h"
#include <windows.h>
#include <psapi.h>
#include <algorithm>
#include <cstdio>
#include <string>

using testing_support::kStepTimeoutMs;
using testing_support::Page;
using testing_support::WizardDriver;

namespace {

// A book of the fixtures other than the installation's, so that Finish has a change to ask
// about.
constexpr char kOtherBook[] = "N:\\Adr\\Adr.txt";
// How often the program is looked at while it works.
constexpr DWORD kPollMs = 1;

bool Fail(const std::string& why) {
    std::fprintf(stderr, "check_bench: %s\n", why.c_str());
    return false;
}

class Stopwatch {
public:
    Stopwatch() {
        QueryPerformanceFrequency(&m_frequency);
        QueryPerformanceCounter(&m_start);
    }
    double Ms() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return static_cast<double>(now.QuadPart - m_start.QuadPart) * 1000.0 /
               static_cast<double>(m_frequency.QuadPart);
    }

private:
    LARGE_INTEGER m_frequency;
    LARGE_INTEGER m_start;
};

// The most of its memory the process has held at once, in KB; 0 when it cannot be read.
unsigned long PeakWorkingSetKb(DWORD processId) {
    const fw::OwnedKernelObject process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!process || !GetProcessMemoryInfo(process.Get(), &counters, sizeof counters))
        return 0;
    return static_cast<unsigned long>(counters.PeakWorkingSetSize / 1024);
}

// The wizard has handled everything and shows the page with nothing left to paint: what a user
// sees before clicking.
bool Settled(const WizardDriver& wizard, Page page) {
    if (!wizard.Shows(page))
        return false;
    if (!testing_support::SyncWith(wizard.Window(), kStepTimeoutMs) ||
        !testing_support::WaitUntilPainted(wizard.Window(), kStepTimeoutMs))
        return Fail(std::string("the ") + testing_support::NameOf(page) + " page still paints");
    return true;
}

// Posts a click on the button of the wizard. Nothing waits for its handler, so that a program
// whose handler returns only when its work is done and one that goes on answering while the
// work is done are seen alike, by the same polls.
bool PostClick(const WizardDriver& wizard, int id) {
    HWND button = wizard.Control(id);
    if (button == nullptr)
        return Fail("no button " + std::to_string(id) + " to click");
    return PostMessageA(button, BM_CLICK, 0, 0) != FALSE || Fail("the click was not posted");
}

// Next on the journal page until the address book page is shown and painted.
bool TimeNext(const WizardDriver& wizard, double& ms) {
    const Stopwatch watch;
    if (!PostClick(wizard, IDOK))
        return false;
    HWND box = nullptr;
    const bool changed = testing_support::WaitFor(
        [&] {
            return (box = wizard.Program().FindBox()) != nullptr ||
                   testing_support::ShownPage(wizard.Window()) == Page::AddressBook;
        },
        kStepTimeoutMs, kPollMs);
    if (box != nullptr) {
        testing_support::WaitFor([&] { return testing_support::IsSetUp(box); });
        return Fail("a message box after Next: " +
                    testing_support::Quoted(testing_support::ReadMessageBox(box).text));
    }
    if (!changed)
        return wizard.Shows(Page::AddressBook);
    // Each look waits until the wizard's thread is between two messages, so the looks keep
    // pace with its painting and see its end without a poll's delay.
    if (!testing_support::WaitUntilPainted(wizard.Window(), kStepTimeoutMs, 0))
        return Fail("the address book page still paints");
    ms = watch.Ms();
    return true;
}

// Finish on the address book page until the question whether to save shows; it is cancelled.
bool TimeFinish(const WizardDriver& wizard, double& ms) {
    const Stopwatch watch;
    if (!PostClick(wizard, IDOK))
        return false;
    // The box is the wizard thread's: a look at that thread's windows alone takes little from
    // the program while it works.
    const DWORD thread = GetWindowThreadProcessId(wizard.Window(), nullptr);
    HWND box = nullptr;
    if (!testing_support::WaitFor(
            [&] {
                return (box = testing_support::FindMessageBoxOfThread(thread)) != nullptr &&
                       testing_support::IsSetUp(box);
            },
            kStepTimeoutMs, kPollMs))
        return Fail(wizard.Program().HasEnded() ? "the program ended after Finish"
                                                : "no question after Finish");
    ms = watch.Ms();
    const testing_support::SeenBox seen = testing_support::ReadMessageBox(box);
    if (seen.text != fw::LoadStr(IDS_ASK_SAVE)) {
        testing_support::AnswerMessageBox(box, seen.hasNo ? IDNO : IDOK);
        return Fail("after Finish the box " + testing_support::Quoted(seen.text) +
                    " instead of the question whether to save");
    }
    return wizard.Dismiss(box, IDCANCEL);
}

bool Run(const std::string& program) {
    testing_support::SeededRun run(testing_support::Server1(), program);
    if (!run.Start())
        return Fail(run.Fault());
    const testing_support::RunningProgram& running = run.Program();
    WizardDriver wizard(running, [](const std::string& why) { Fail(why); });
    if (!wizard.Show() || !wizard.Next(2))
        return false;
    // The address book page is made while the user reads the journal page.
    if (wizard.PageControl(Page::AddressBook, IDC_ADDRESSBOOK_FILE) == nullptr ||
        !Settled(wizard, Page::Journal))
        return false;
    double nextMs = 0;
    if (!TimeNext(wizard, nextMs) || !wizard.Type(IDC_ADDRESSBOOK_FILE, kOtherBook) ||
        !Settled(wizard, Page::AddressBook))
        return false;
    double finishMs = 0;
    if (!TimeFinish(wizard, finishMs) || !wizard.Shows(Page::AddressBook))
        return false;
    const unsigned long peakKb = PeakWorkingSetKb(running.ProcessId());
    if (!wizard.Cancel())
        return false;
    std::printf("next_ms=%.2f finish_ms=%.2f peak_ws_kb=%lu\n", nextMs, finishMs, peakKb);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_bench PROGRAM\n");
        return 2;
    }
    // The path as given, in Windows form.
    std::string program = argv[1];
    std::replace(program.begin(), program.end(), '/', '\\');
    return Run(program) ? 0 : 1;
}
