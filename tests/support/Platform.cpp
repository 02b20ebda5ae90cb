#include "support/Platform.h"

namespace testing_support {

bool IsWine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA found = {};
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

CodePage932Run CodePage932State() {
    char locales[MAX_PATH] = "";
    if (!GetEnvironmentVariableA("LOCPATH", locales, sizeof locales))
        return {false, std::string()};
    // The test command installs the locale's sources, so a missing locale is a fault.
    const std::string ctype = std::string("Z:") + locales + "/ja_JP.UTF-8/LC_CTYPE";
    if (GetFileAttributesA(ctype.c_str()) == INVALID_FILE_ATTRIBUTES)
        return {true, std::string("no ja_JP.UTF-8 locale in ") + locales +
                          ": localedef could not make it (Debian package locales)"};
    if (GetACP() != 932)
        return {true, std::string("not code page 932 under the locale in ") + locales};
    return {true, std::string()};
}

} // namespace testing_support
