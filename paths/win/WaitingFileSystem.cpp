#include "paths/win/WaitingFileSystem.h"
#include <utility>

namespace paths {

WaitingFileSystem::WaitingFileSystem(std::shared_ptr<const FileSystem> system)
    : m_system(std::move(system)) {}

// Each call owns a copy of the path and a share of the system: a call the user has left may
// still run when the caller's objects are gone.
std::uint32_t WaitingFileSystem::AttributesOf(const std::string& path) const {
    return fw::CallOffThread<std::uint32_t>(
        m_worker, [system = m_system, path] { return system->AttributesOf(path); }, m_host, path);
}

unsigned WaitingFileSystem::DriveTypeOf(const std::string& path) const {
    return fw::CallOffThread<unsigned>(
        m_worker, [system = m_system, path] { return system->DriveTypeOf(path); }, m_host, path);
}

bool WaitingFileSystem::CreateEmptyFile(const std::string& path) const {
    return fw::CallOffThread<bool>(
        m_worker, [system = m_system, path] { return system->CreateEmptyFile(path); }, m_host,
        path);
}

} // namespace paths
