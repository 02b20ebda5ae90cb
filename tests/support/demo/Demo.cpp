// The run command's helper in the demo prefix, on the end-to-end drivers' own parts:
//   demo seed          writes the demo installation the drivers start the program with
//   demo show PROGRAM  starts the program, waits until its first window is painted and saves a
//                      screenshot of it ("run"); exits with the program's exit code when it
//                      ended before it showed anything, 1 when nothing showed in time
#include "support/DemoInstallation.h"
#include "support/ProgramDriver.h"
#include "support/Screenshot.h"
#include <cstdio>
#include <string>

namespace {

int Show(const std::string& program) {
    testing_support::RunningProgram running(program);
    if (!running.Started()) {
        std::puts(running.WhyNotRunning().c_str());
        return 1;
    }
    testing_support::OnScreen shown = running.WaitUntilShown(testing_support::kStartTimeoutMs);
    HWND window = shown.box != nullptr ? shown.box : shown.wizard;
    if (window == nullptr) {
        DWORD exitCode = 1;
        running.WaitForExit(0, exitCode);
        return static_cast<int>(exitCode);
    }
    testing_support::WaitUntilPainted(window);
    return testing_support::SaveScreenshot(window, "run") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "seed" && argc == 2)
        return testing_support::PutAll(testing_support::Server1()) ? 0 : 1;
    if (command == "show" && argc == 3)
        return Show(argv[2]);
    return 2;
}
