#pragma once
#include <memory>
#include <string>
#include <vector>
#include "support/ProgramDriver.h"
#include "support/RegistrySandbox.h"

namespace testing_support {

// The opening of every end-to-end test: the driver has the program's path, the test prefix's
// registry is set aside for the test and holds the seed, and the real LanAssist.exe is started
// on it as a user starts it, once or in turn.
class SeededRun {
public:
    // Sets the registry aside and writes the seed; the program is the driver's argument unless
    // given.
    explicit SeededRun(const std::vector<Entry>& seed, const std::string& program = ProgramPath());
    SeededRun(const SeededRun&) = delete;
    SeededRun& operator=(const SeededRun&) = delete;

    // Empty while the run is as it should be; else why not, as a failure message says it.
    const std::string& Fault() const { return m_strFault; }
    // The current user's keys as seeded, before any program ran.
    const Snapshot& Seeded() const { return m_seeded; }
    // Starts the program, after the one started before has ended; false, with the fault, when
    // it does not run.
    bool Start();
    // The program started last; only after a Start.
    RunningProgram& Program() { return *m_pProgram; }

private:
    std::string m_strPath;
    RegistrySandbox m_sandbox;
    Snapshot m_seeded;
    std::unique_ptr<RunningProgram> m_pProgram;
    std::string m_strFault;
};

} // namespace testing_support
