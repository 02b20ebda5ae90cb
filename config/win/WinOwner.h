/*
 * Ties the life of a Win32 handle to a C++ object. A value-initialised handle means empty, and the
 * destructor, move assignment and Reset all release through the same test, so an empty owner
 * closes nothing and a moved-from one is empty.
 */
#pragma once
#include <windows.h>
#include <utility>

namespace config {

// Owns one Win32 handle and releases it exactly once through Close; moves, never copies.
template <typename H, typename Close> class WinOwner {
public:
    WinOwner() = default;
    explicit WinOwner(H handle) : m_handle(handle) {}
    ~WinOwner() { Reset(); }
    WinOwner(const WinOwner&) = delete;
    WinOwner& operator=(const WinOwner&) = delete;
    WinOwner(WinOwner&& other) noexcept : m_handle(std::exchange(other.m_handle, H())) {}
    WinOwner& operator=(WinOwner&& other) noexcept {
        if (this != &other)
            Reset(std::exchange(other.m_handle, H()));
        return *this;
    }

    H Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != H(); }
    // Closes the held handle before storing the new one, so the argument must not be the handle
    // already held.
    void Reset(H handle = H()) {
        if (m_handle != H())
            Close()(m_handle);
        m_handle = handle;
    }

private:
    H m_handle = H();
};

struct CloseRegKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
struct FreeModule {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};

using RegKey = WinOwner<HKEY, CloseRegKey>;
using LibraryModule = WinOwner<HMODULE, FreeModule>;

} // namespace config
