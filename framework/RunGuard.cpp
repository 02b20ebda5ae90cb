#include "framework/RunGuard.h"

namespace fw {

namespace {
bool g_runFailed = false;
} // namespace

void FailRun() {
    g_runFailed = true;
    // Every modal loop ends on the quit message and posts it again for the loop around it.
    PostQuitMessage(EXIT_FAILURE);
}

bool RunFailed() {
    return g_runFailed;
}

void ClearRunFailure() {
    g_runFailed = false;
}

} // namespace fw
