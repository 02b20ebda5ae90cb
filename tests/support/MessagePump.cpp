#include "support/MessagePump.h"

namespace testing_support {

bool PumpUntil(const std::function<bool()>& state, DWORD quietMs) {
    for (int round = 0; round < kPumpRounds; ++round) {
        if (state())
            return true;
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (MsgWaitForMultipleObjects(0, nullptr, FALSE, quietMs, QS_ALLINPUT) ==
                   WAIT_TIMEOUT) {
            return state();
        }
    }
    return state();
}

} // namespace testing_support
