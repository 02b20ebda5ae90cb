#pragma once
#include <memory>
#include "framework/OffThreadCall.h"
#include "paths/FileSystem.h"

namespace paths {

// The file system of the wizard's run: every call is made on a worker thread and waited for
// here, so that a share that does not answer never takes the window from the user. A call the
// user leaves (Cancel while it waits) throws fw::CallLeft out of the check or page that made it.
class WaitingFileSystem final : public FileSystem {
public:
    // The system that answers; it goes on living for a call still waiting after a leave.
    explicit WaitingFileSystem(std::shared_ptr<const FileSystem> system);

    // The window that stays the user's while a call waits; without one, calls are made on the
    // calling thread.
    void WaitIn(fw::WaitHost* host) { m_pHost = host; }
    // Makes the worker now, while the user reads, and has it ask the system once about the
    // program's own file, so that the first call finds it ready: a thread's first question
    // costs several times its next ones.
    void Prepare();

    std::uint32_t AttributesOf(const std::string& path) const override;
    unsigned DriveTypeOf(const std::string& path) const override;
    bool CreateEmptyFile(const std::string& path) const override;
    bool MayCreateIn(const std::string& folder) const override;
    bool MayWrite(const std::string& file) const override;

    // The questions the system is asked, one for each call above.
    enum class Question { Attributes, DriveType, CreateEmptyFile, MayCreateIn, MayWrite };

private:
    // The system's answer to the question, asked on the worker.
    std::uint32_t Ask(Question question, const std::string& path) const;

    std::shared_ptr<const FileSystem> m_pSystem;
    fw::WaitHost* m_pHost = nullptr;
    // Asking the system changes nothing of this object that a caller sees.
    mutable fw::CWorker m_worker;
};

} // namespace paths
