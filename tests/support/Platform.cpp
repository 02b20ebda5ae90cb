/*
 * Detects Wine by an export that its own ntdll.dll adds.
 */
#include "support/Platform.h"

namespace testing_support {

bool IsWine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace testing_support
