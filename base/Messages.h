#pragma once

// How every part of the program tells the user something: a string-table message with
// button and icon flags, answered by the button that was pressed. The application shows
// them as message boxes; the tests put in their own.
namespace base {

// Message box flags and answers, with the values of Win32.
constexpr unsigned kMbIconError = 0x10;
constexpr unsigned kMbIconExclamation = 0x30;
constexpr unsigned kMbYesNoQuestion = 0x24;
constexpr unsigned kMbYesNoCancelQuestion = 0x23;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// Shows a string-table message with button and icon flags and returns the button pressed.
class Messages {
public:
    virtual ~Messages() = default;
    virtual int ShowMessage(unsigned stringId, unsigned flags) = 0;
};

} // namespace base
