// The core tests; each runs in an empty program folder of its own.
#include <gtest/gtest.h>

#include "support/program_folder_of_its_own.h"

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    spanwright::testing_support::GiveEachTestAProgramFolderOfItsOwn();
    return RUN_ALL_TESTS();
}
