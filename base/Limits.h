#pragma once
#include <cstddef>

namespace base {

// The longest text a string value of the suite's settings holds, in bytes, without its zero
// byte: a longer path cannot be saved.
constexpr std::size_t kMaxStringBytes = 255;

} // namespace base
