#pragma once
#include <windows.h>

namespace testing_support {

// The rectangle, in the dialog's client pixels, that the dialog manager gives a control of a
// template at x, y with size cx, cy in dialog units: position and size are each rounded.
inline RECT DialogUnitsRect(HWND dialog, int x, int y, int cx, int cy) {
    RECT position = {0, 0, x, y};
    RECT size = {0, 0, cx, cy};
    MapDialogRect(dialog, &position);
    MapDialogRect(dialog, &size);
    return {position.right, position.bottom, position.right + size.right,
            position.bottom + size.bottom};
}

} // namespace testing_support
