#include <gtest/gtest.h>

#include "tests/support/GuiTest.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return testsupport::RunGuiTests(argc, argv);
}
