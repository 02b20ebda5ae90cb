#pragma once
#include <windows.h>
#include <gtest/gtest.h>
#include <cstddef>
#include <string>
#include "framework/Wnd.h"
#include "support/DialogUnits.h"

namespace testing_support {

// Every bit of a window style: a row fixes the whole style unless it names fewer bits.
constexpr DWORD kWholeStyle = 0xFFFFFFFF;

// One control of a dialog template: what the system must have made of it.
struct TemplateControl {
    int id;
    const char* cls;
    const char* text; // bytes of code page 1252; nullptr: an icon's name, not a text
    DWORD style;
    bool transparent;
    int x, y, cx, cy;              // dialog units
    DWORD styleMask = kWholeStyle; // the bits of the style that the row fixes
    bool sized = true;             // false where the system sizes the control itself
};

// A dialog procedure that handles nothing: what a template makes stays as the system made it.
inline INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM, LPARAM) {
    return msg == WM_INITDIALOG;
}

// The dialog that the system makes of a template of this program alone; the caller destroys it.
inline HWND CreateFromTemplate(UINT id, HWND parent = nullptr) {
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), parent,
                              PlainDialogProc, 0);
}

// Checks the dialog's controls in tab order against the rows, and that there are no more: id,
// class, text, the style bits of the row, transparency, and the rectangle that the dialog
// manager gives the row's dialog units.
template <size_t N> void ExpectControls(HWND dialog, const TemplateControl (&expected)[N]) {
    HWND child = GetWindow(dialog, GW_CHILD);
    for (const TemplateControl& c : expected) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(child, nullptr) << "missing control";
        EXPECT_EQ(GetDlgCtrlID(child), c.id);
        char cls[32] = {};
        GetClassNameA(child, cls, sizeof(cls));
        EXPECT_EQ(lstrcmpiA(cls, c.cls), 0) << cls;
        if (c.text != nullptr) {
            EXPECT_EQ(fw::GetWindowTextOf(child), c.text);
        }
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
        const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_EXSTYLE));
        // In a dialog of the 3-D look the border of an edit field becomes a sunken edge.
        const bool sunken = lstrcmpiA(c.cls, "Edit") == 0 && (c.style & WS_BORDER);
        EXPECT_EQ(style & c.styleMask, (sunken ? c.style & ~WS_BORDER : c.style) & c.styleMask)
            << std::hex << "style 0x" << style;
        EXPECT_EQ((exStyle & WS_EX_CLIENTEDGE) != 0, sunken)
            << std::hex << "extended style 0x" << exStyle;
        EXPECT_EQ((exStyle & WS_EX_TRANSPARENT) != 0, c.transparent)
            << std::hex << "extended style 0x" << exStyle;
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        const RECT want = DialogUnitsRect(dialog, c.x, c.y, c.cx, c.cy);
        EXPECT_EQ(r.left, want.left);
        EXPECT_EQ(r.top, want.top);
        if (c.sized) {
            EXPECT_EQ(r.right, want.right);
            EXPECT_EQ(r.bottom, want.bottom);
        }
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr) << "more controls than the template should have";
}

// Checks that the dialog's client area has the size in dialog units.
inline void ExpectClientSize(HWND dialog, int cx, int cy) {
    RECT client;
    GetClientRect(dialog, &client);
    const RECT want = DialogUnitsRect(dialog, 0, 0, cx, cy);
    EXPECT_EQ(client.right, want.right);
    EXPECT_EQ(client.bottom, want.bottom);
}

// The face name of the font that the dialog gives its controls.
inline std::string FontFace(HWND dialog) {
    LOGFONTA font = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font.lfFaceName;
}

} // namespace testing_support
