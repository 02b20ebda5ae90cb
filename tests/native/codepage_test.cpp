#include <gtest/gtest.h>
#include "support/CodePageModels.h"
#include "paths/CodePage.h"
#include "paths/Trim.h"
TEST(CodePage, CutNeverSplitsADoubleByteCharacter) {
    // 0x82 0xA0 is one Shift JIS character: a cut at 2 bytes keeps "a" only.
    EXPECT_EQ(testing_support::CodePage932().CutToBytes("a\x82\xA0", 2), "a");
    EXPECT_EQ(testing_support::CodePage1252().CutToBytes("a\x82\xA0", 2), "a\x82");
    EXPECT_EQ(testing_support::CodePage932().ToUpper("x:\x82\x81"), "X:\x82\x60");
    EXPECT_EQ(paths::Trim(" \t\r\n\v\fX:\\Fax \n"), "X:\\Fax");
}
