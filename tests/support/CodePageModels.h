#pragma once
// Models of the two code pages the program is tested under, for the tests that run without the
// system: the platform-free tests and the fuzzer.
#include "paths/CodePage.h"

namespace testing_support {

// Western European single-byte code page (the German interface).
const paths::CodePage& CodePage1252();
// Japanese double-byte code page (Shift JIS): the double-byte test case.
const paths::CodePage& CodePage932();

} // namespace testing_support
