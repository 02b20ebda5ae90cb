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
    ComPtr(ComPtr&& other) noexcept : m_pInterface(std::exchange(other.m_pInterface, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            ReleaseHeld();
            m_pInterface = std::exchange(other.m_pInterface, nullptr);
        }
        return *this;
    }

    T* Get() const { return m_pInterface; }
    T* operator->() const { return m_pInterface; }
    explicit operator bool() const { return m_pInterface != nullptr; }
    // Releases what is held and gives the place where a creating call stores its reference.
    T** Receive() {
        ReleaseHeld();
        return &m_pInterface;
    }

private:
    void ReleaseHeld() {
        if (m_pInterface != nullptr)
            std::exchange(m_pInterface, nullptr)->Release();
    }

    T* m_pInterface = nullptr;
};

} // namespace fw
