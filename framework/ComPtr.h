#pragma once
#include <utility>

namespace fw {

// Move-only owner of one COM interface pointer: releases the reference it holds exactly
// once, when it is given another or ends. Copying does not compile.
template <typename T> class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { ReleaseHeld(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            ReleaseHeld();
            m_p = std::exchange(other.m_p, nullptr);
        }
        return *this;
    }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // Releases what is held and gives the place where a creating call stores its reference.
    T** Receive() {
        ReleaseHeld();
        return &m_p;
    }

private:
    void ReleaseHeld() {
        if (m_p != nullptr)
            std::exchange(m_p, nullptr)->Release();
    }

    T* m_p = nullptr;
};

} // namespace fw
