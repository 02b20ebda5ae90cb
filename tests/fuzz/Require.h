#pragma once
// What a fuzz target holds true of every input: a broken rule aborts, so that libFuzzer keeps
// the input that broke it and the log says which rule it was.
#include <cstdio>
#include <cstdlib>

namespace testing_support {

inline void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace testing_support
