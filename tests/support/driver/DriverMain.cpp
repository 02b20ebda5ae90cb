// The start of every end-to-end driver: GoogleTest takes its own options, the driver the path of
// LanAssist.exe and its --name=value options.
#include "support/ProgramDriver.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::TakeDriverArguments(argc, argv);
    return RUN_ALL_TESTS();
}
