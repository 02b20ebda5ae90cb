#include "paths/win/WaitingFileSystem.h"
#include <windows.h>
#include <utility>

namespace paths {

namespace {

// One question to the system, made on the worker. It owns a copy of the path and a share of
// the system: a call the user has left may still run when the caller's objects are gone.
class SystemCall final : public fw::OffThreadWork {
public:
    using Question = WaitingFileSystem::Question;

    SystemCall(Question question, std::shared_ptr<const FileSystem> system, std::string path)
        : m_question(question), m_pSystem(std::move(system)), m_strPath(std::move(path)) {}
    std::uint32_t m_dwAnswer = 0;

private:
    void Run() override {
        switch (m_question) {
        case Question::Attributes:
            m_dwAnswer = m_pSystem->AttributesOf(m_strPath);
            break;
        case Question::DriveType:
            m_dwAnswer = m_pSystem->DriveTypeOf(m_strPath);
            break;
        case Question::CreateEmptyFile:
            m_dwAnswer = m_pSystem->CreateEmptyFile(m_strPath) ? 1 : 0;
            break;
        case Question::MayCreateIn:
            m_dwAnswer = m_pSystem->MayCreateIn(m_strPath) ? 1 : 0;
            break;
        case Question::MayWrite:
            m_dwAnswer = m_pSystem->MayWrite(m_strPath) ? 1 : 0;
            break;
        }
    }

    Question m_question;
    std::shared_ptr<const FileSystem> m_pSystem;
    std::string m_strPath;
};

} // namespace

WaitingFileSystem::WaitingFileSystem(std::shared_ptr<const FileSystem> system)
    : m_pSystem(std::move(system)) {}

void WaitingFileSystem::Prepare() {
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        m_worker.Start();
        return;
    }
    // Nobody waits for its answer.
    m_worker.Post(std::make_shared<SystemCall>(Question::Attributes, m_pSystem,
                                               std::string(program, length)));
}

std::uint32_t WaitingFileSystem::Ask(Question question, const std::string& path) const {
    const auto call = std::make_shared<SystemCall>(question, m_pSystem, path);
    fw::WaitOffThread(m_worker, call, m_pHost, path);
    return call->m_dwAnswer;
}

std::uint32_t WaitingFileSystem::AttributesOf(const std::string& path) const {
    return Ask(Question::Attributes, path);
}

unsigned WaitingFileSystem::DriveTypeOf(const std::string& path) const {
    return Ask(Question::DriveType, path);
}

bool WaitingFileSystem::CreateEmptyFile(const std::string& path) const {
    return Ask(Question::CreateEmptyFile, path) != 0;
}

bool WaitingFileSystem::MayCreateIn(const std::string& folder) const {
    return Ask(Question::MayCreateIn, folder) != 0;
}

bool WaitingFileSystem::MayWrite(const std::string& file) const {
    return Ask(Question::MayWrite, file) != 0;
}

} // namespace paths
