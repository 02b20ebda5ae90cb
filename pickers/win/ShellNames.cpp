#include "pickers/win/ShellNames.h"

namespace pickers {

namespace {

using NameFromItem = HRESULT(WINAPI*)(LPCITEMIDLIST, SIGDN, PWSTR*);

} // namespace

bool ToAnsiExactly(const WideText& text, std::string& ansi) {
    if (text.empty()) {
        ansi.clear();
        return true;
    }
    const int length = static_cast<int>(text.size());
    // Under UTF-8 as the system's code page every character has its bytes, and the system
    // takes neither the flag nor the question whether it used a default.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* askUsed = utf8 ? nullptr : &usedDefault;
    const int bytes =
        WideCharToMultiByte(CP_ACP, flags, text.data(), length, nullptr, 0, nullptr, askUsed);
    if (bytes <= 0 || usedDefault)
        return false;
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, flags, text.data(), length, &converted[0], bytes, nullptr, askUsed);
    // Read back, the bytes must give the same characters, or they name another file.
    const int back =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, converted.data(), bytes, nullptr, 0);
    if (back != length)
        return false;
    WideText again(static_cast<std::size_t>(back), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, converted.data(), bytes, again.data(), back);
    if (again != text)
        return false;
    ansi = converted;
    return true;
}

WideText FileSystemPathOf(LPCITEMIDLIST item) {
    if (item == nullptr)
        return WideText();
    // Any length where the shell can say it; else at most what a path buffer holds, which a
    // longer path fails.
    if (const auto name = ShellFunction<NameFromItem>("SHGetNameFromIDList")) {
        PWSTR text = nullptr;
        if (SUCCEEDED(name(item, SIGDN_FILESYSPATH, &text)) && text != nullptr) {
            WideText path(text, text + wcslen(text));
            CoTaskMemFree(text);
            return path;
        }
        return WideText();
    }
    const auto toPath = ShellFunction<decltype(&SHGetPathFromIDListW)>("SHGetPathFromIDListW");
    WideText buffer(MAX_PATH + 1, L'\0');
    if (toPath == nullptr || !toPath(item, buffer.data()))
        return WideText();
    buffer.resize(wcslen(buffer.data()));
    return buffer;
}

} // namespace pickers
