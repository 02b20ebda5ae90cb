#pragma once
#include <ole2.h>

namespace fw {

// COM on this thread, apartment-threaded, or OLE, which includes it, for the lifetime of the
// object; only a start that succeeded is ended. A scope inside another costs little.
class CComScope {
public:
    enum class Kind { Com, Ole };
    explicit CComScope(Kind kind)
        : m_kind(kind), m_bStarted(SUCCEEDED(kind == Kind::Ole ? OleInitialize(nullptr)
                                                               : CoInitialize(nullptr))) {}
    ~CComScope() {
        if (!m_bStarted)
            return;
        if (m_kind == Kind::Ole)
            OleUninitialize();
        else
            CoUninitialize();
    }
    CComScope(const CComScope&) = delete;
    CComScope& operator=(const CComScope&) = delete;

private:
    Kind m_kind;
    bool m_bStarted;
};

} // namespace fw
