#include <gtest/gtest.h>

#include "platform/QZSupportMenu.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(QZSupportMenuTest, InternalPathIsTheDataFolderAskedAtEveryCall) {
    EXPECT_NE(dynamic_cast<QZSupportMenuAndroid*>(&QZSupportMenu::instance()), nullptr);
    EXPECT_EQ(&QZSupportMenu::instance(), &QZSupportMenu::instance());
    testsupport::TempDataDir first;
    EXPECT_EQ(QZSupportMenu::instance().GetInternalPath(), first.Path().string());
    testsupport::TempDataDir second;
    EXPECT_EQ(QZSupportMenu::instance().GetInternalPath(), second.Path().string());
}

}  // namespace
