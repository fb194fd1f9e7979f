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

namespace {

TEST(QZSupportMenuTest, OnlyPackageNamesReachTheStore) {
    struct Case {
        const char* text;
        bool packageName;
    } cases[] = {
        {"a.b.c", true},     {"com.orvane_games.Bocce2", true},
        {"bocce", false},    {"", false},
        {"a..b", false},     {".a.b", false},
        {"a.b.", false},     {"a.1b", false},
        {"a.b-c", false},    {"javascript:alert(1)", false},
        {"a.b/../c", false}, {"a.b c", false},
        {"a.b\nc.d", false}, {"https://x.y", false},
    };
    for (const auto& c : cases) EXPECT_EQ(QZSupportMenu::IsPackageName(c.text), c.packageName) << c.text;
}

}  // namespace
