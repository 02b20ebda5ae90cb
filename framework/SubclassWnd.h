#pragma once
#include "framework/Wnd.h"

namespace fw {

// A view of a window whose messages pass through the object's own handler before the
// window's procedure; the hook lasts until the object or the window goes, whichever is first.
class CSubclassWnd : public CWnd {
public:
    CSubclassWnd() = default;
    ~CSubclassWnd() override;

    // Makes this object the view of the window and hooks its messages. False when the window
    // is null, this object already views one, or the hook fails.
    bool SubclassWindow(HWND hwnd);

protected:
    // Handles one message; returns true when handled and puts the message's answer in result.
    // Unhandled messages reach the window's own procedure.
    virtual bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // The window's own procedure's answer; called from OnMessage for the message in hand.
    LRESULT Default(UINT msg, WPARAM wp, LPARAM lp) const;

private:
    // The system tells the hooks of one procedure apart by this number: each object has its own.
    UINT_PTR HookId() const { return reinterpret_cast<UINT_PTR>(this); }
    static LRESULT CALLBACK HookProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                     DWORD_PTR self);
};

} // namespace fw
