/*
 * Checks two small helpers: a list that keeps its elements and storage when cleared, and a
 * parameter whose set flag drops when it is read. The list tests compare the public vector with
 * the separate count to show which slots are in use and which are leftovers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/SingleReadParam.h"
#include "foundation/ZeroMemoryReleaseList.h"

namespace {

TEST(ZeroMemoryReleaseListTest, ClearKeepsTheElementsAndAddReusesTheirSlots) {
    ZeroMemoryReleaseList<std::string> list;
    for (const char* s : {"a", "b", "c"}) list.Add(s);
    list.Clear();
    list.Add("d");
    // Clear only takes the count back to 0, so "d" overwrites slot 0 while "b" and "c" stay behind
    // as spare slots.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.list, (std::vector<std::string>{"d", "b", "c"}));
    // The indexer reaches spare slots, and no further.
    EXPECT_EQ(list[2], "c");
    list[2] = "e";
    EXPECT_EQ(list.list[2], "e");
    EXPECT_THROW(list[3], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST(ZeroMemoryReleaseListTest, SortOrdersOnlyTheElementsInUse) {
    ZeroMemoryReleaseList<int> list;
    for (int v : {1, 2, 3, 0}) list.Add(v);
    list.Clear();
    list.Add(9);
    list.Add(5);
    list.Sort([](int a, int b) { return a < b; });
    // With a count of 2 only 9 and 5 are sorted; the leftovers 3 and 0 keep their places.
    EXPECT_EQ(list.list, (std::vector<int>{5, 9, 3, 0}));

    // A count set past the list sorts what the list holds, and never goes below 0.
    list.SetCount(10);
    list.Sort([](int a, int b) { return a < b; });
    EXPECT_EQ(list.list, (std::vector<int>{0, 3, 5, 9}));
    list.SetCount(-3);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ZeroMemoryReleaseListTest, RefillingUpToTheEarlierSizeKeepsTheStorage) {
    ZeroMemoryReleaseList<int> list;
    for (int i = 0; i < 100; ++i) list.Add(i);
    const int* storage = list.list.data();
    list.Clear();
    for (int i = 0; i < 100; ++i) list.Add(-i);
    // An unchanged address shows that the vector did not reallocate during the second fill.
    EXPECT_EQ(list.list.data(), storage);
    EXPECT_EQ(list.list.size(), 100u);
}

TEST(SingleReadParamTest, AReadClearsTheFlagAndKeepsTheValue) {
    SingleReadParam<int> p;
    EXPECT_FALSE(p.isSet());
    p.SetParam(5);
    EXPECT_TRUE(p.isSet());
    // Reading has a side effect, so isSet must be asked before param.
    EXPECT_EQ(p.param(), 5);
    EXPECT_FALSE(p.isSet());
    EXPECT_EQ(p.param(), 5);
    EXPECT_FALSE(p.isSet());
    p.SetIsSet(true);
    EXPECT_TRUE(p.isSet());
}

}  // namespace
