/*
 * Prepares the registry for an end-to-end test and starts the program on it. The first fault is
 * kept and makes every later Start return false.
 */
#include "support/SeededRun.h"

namespace testing_support {

SeededRun::SeededRun(const std::vector<Entry>& seed, const std::string& program)
    : m_strPath(program) {
    if (m_strPath.empty())
        m_strFault = "the path of LanAssist.exe is the driver's argument";
    else if (!m_sandbox.Ready())
        m_strFault = "the test prefix's registry could not be set aside";
    else if (!PutAll(seed))
        m_strFault = "the seed could not be written";
    m_seeded = TakeSnapshot(kUser, kSandboxedKey);
}

bool SeededRun::Start() {
    if (!m_strFault.empty())
        return false;
    // Without this, the new RunningProgram would be constructed before the old one was destroyed.
    m_pProgram.reset();
    m_pProgram = std::make_unique<RunningProgram>(m_strPath);
    if (!m_pProgram->Started())
        m_strFault = m_pProgram->WhyNotRunning();
    return m_strFault.empty();
}

} // namespace testing_support
