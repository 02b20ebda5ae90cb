#include "support/SeededRun.h"

namespace testing_support {

SeededRun::SeededRun(const std::vector<registry_sandbox::Entry>& seed, const std::string& program)
    : m_path(program) {
    if (m_path.empty())
        m_fault = "the path of LanAssist.exe is the driver's argument";
    else if (!m_sandbox.Ready())
        m_fault = "the test prefix's registry could not be set aside";
    else if (!registry_sandbox::PutAll(seed))
        m_fault = "the seed could not be written";
    m_seeded =
        registry_sandbox::TakeSnapshot(registry_sandbox::kUser, registry_sandbox::kSandboxedKey);
}

bool SeededRun::Start() {
    if (!m_fault.empty())
        return false;
    m_program.reset();
    m_program = std::make_unique<RunningProgram>(m_path);
    if (!m_program->Started())
        m_fault = m_program->WhyNotRunning();
    return m_fault.empty();
}

} // namespace testing_support
