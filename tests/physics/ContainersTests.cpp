/*
 * Pins down the exact behaviour of an array-backed list and a doubly linked list, including
 * details callers may lean on: capacity steps, storage reuse, sort work counts and what happens at
 * the edges. Each test builds its own lists, drives them through their public calls and copies the
 * contents into a std::vector to compare. Allocation scopes wrapped around chosen calls count heap
 * use, which shows when storage or nodes are reused. The sorts are checked against hand-written
 * results or the standard library's, with fixed random seeds so that a failure repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "physics/QZBetterList.h"
#include "physics/QZLinkedList.h"
#include "tests/support/HeapCounter.h"

namespace {

using QZPhysics::QZBetterList;
using QZPhysics::QZLinkedList;

// Copies through the list's own enumeration, so results compared with it also depend on iteration
// stopping at the count and not at the capacity.
std::vector<int> Items(QZBetterList<int>& list) {
    std::vector<int> out;
    for (int v : list) out.push_back(v);
    return out;
}

void Fill(QZBetterList<int>& list, std::initializer_list<int> values) {
    for (int v : values) list.Add(v);
}

TEST(QZBetterList, GrowsFrom32ByDoublingAndKeepsStorageOnClear) {
    QZBetterList<int> list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.HasStorage());
    {
        // Storage is created lazily: the first Add makes one allocation, for all 32 slots.
        testsupport::AllocationScope first;
        list.Add(0);
        EXPECT_EQ(first.Count(), 1u);
    }
    EXPECT_EQ(list.Capacity(), 32);
    // Items 1 to 31 fill the 32 slots; the 33rd element forces the step to 64.
    for (int i = 1; i < 33; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list[32], 32);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 64);
    for (int i = 0; i < 100; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 128);
    // Refilling up to the largest size so far allocates nothing.
    list.Clear();
    testsupport::AllocationScope scope;
    for (int i = 0; i < 128; ++i) list.Add(i);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST(QZBetterList, InsertRemovePopAndOutOfRange) {
    QZBetterList<int> list;
    list.Insert(5, 7);  // beyond the end: appends
    Fill(list, {1, 2, 1, 3});
    list.Insert(1, 9);
    EXPECT_EQ(Items(list), (std::vector<int>{7, 9, 1, 2, 1, 3}));
    // Only the first equal element leaves; the freed slot past the end is cleared.
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(Items(list), (std::vector<int>{7, 9, 2, 1, 3}));
    // ToArray also trims the storage to the 5 live elements, so the Add that follows has to grow a
    // full list.
    EXPECT_EQ(list.ToArray().size(), 5u);
    list.Add(0);
    EXPECT_FALSE(list.Remove(42));
    // The six elements have indices 0 to 5, so removing at 6 changes nothing; removing at 1 takes
    // out the 9.
    list.RemoveAt(6);
    list.RemoveAt(1);
    EXPECT_EQ(Items(list), (std::vector<int>{7, 2, 1, 3, 0}));
    EXPECT_EQ(list.Pop(), 0);
    EXPECT_TRUE(list.Contains(3));
    // The popped slot lies past the end and holds 0 as well, so the search must stop at the count.
    EXPECT_FALSE(list.Contains(0));

    // A list that never got storage must accept these calls: Pop yields the null default, and a
    // search for null finds nothing.
    QZBetterList<int*> none;
    EXPECT_EQ(none.Pop(), nullptr);
    none.RemoveAt(0);
    EXPECT_FALSE(none.Remove(nullptr));
    EXPECT_FALSE(none.Contains(nullptr));
    none.AddRange(nullptr);
    EXPECT_EQ(none.Count(), 0);
}

TEST(QZBetterList, InsertAtFrontOfAFullListGrows) {
    QZBetterList<int> list;
    for (int i = 0; i < 32; ++i) list.Add(i);
    // Growing and shifting happen in one call: all 32 elements move up one place, so the old last
    // value, 31, lands at index 32.
    list.Insert(0, -1);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.Count(), 33);
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(list[32], 31);
}

TEST(QZBetterList, RemoveTakesTheFirstMatchAndClearsTheFreedSlot) {
    QZBetterList<int*> list;
    int a = 1, b = 2, c = 3;
    // Puts &b at 3 and 7 and &c at 8. Removing the first &b moves the others to 6 and 7; removing
    // the second instead would leave &a at 6.
    for (int i = 0; i < 32; ++i) list.Add(i == 3 || i == 7 ? &b : (i == 8 ? &c : &a));
    auto view = list.ToArray();  // full, so this is the whole storage
    ASSERT_EQ(view.size(), 32u);
    EXPECT_TRUE(list.Remove(&b));
    EXPECT_EQ(list.Count(), 31);
    EXPECT_EQ(view[6], &b);
    EXPECT_EQ(view[7], &c);
    // The view still covers all 32 slots, so it can see past the shortened end. Clearing matters
    // for pointers, as a stale one would otherwise stay in the unused slot.
    EXPECT_EQ(view[31], nullptr);
    EXPECT_EQ(list.Pop(), &a);
    EXPECT_EQ(view[30], nullptr);
}

TEST(QZBetterList, ToArrayIsTheListsOwnStorage) {
    QZBetterList<int> list;
    Fill(list, {4, 5, 6});
    auto view = list.ToArray();
    ASSERT_EQ(view.size(), 3u);
    // Trimmed from 32 slots to the exact count, since the returned view spans the storage itself.
    EXPECT_EQ(list.Capacity(), 3);
    list[1] = 50;
    EXPECT_EQ(view[1], 50);

    QZBetterList<int> empty;
    empty.Add(1);
    empty.Clear();
    EXPECT_TRUE(empty.ToArray().empty());
    EXPECT_EQ(empty.ToArray().data(), nullptr);
    // Unlike Clear, which keeps the capacity, ToArray on an emptied list gives the storage up.
    EXPECT_FALSE(empty.HasStorage());
}

TEST(QZBetterList, EnumerationReadsTheListAfresh) {
    QZBetterList<int> list;
    Fill(list, {1, 2, 3, 4});
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        // Removing index 1 slides the 3 into it while the walk moves on to index 2, which now
        // holds 4.
        if (v == 2) list.Remove(2);  // the element after it is skipped
        if (v == 4) list.Add(5);     // added elements are yielded too
        if (v == 5) break;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5}));

    QZBetterList<int> none;
    for (int v : none) ADD_FAILURE() << v;
}

// The order field records the insertion position, so comparing whole elements reveals equal keys
// that changed places.
struct Keyed {
    int key = 0;
    int order = 0;
    bool operator==(const Keyed&) const = default;
};

TEST(QZBetterList, SortIsStableAndMatchesAReferenceSort) {
    int calls = 0;
    auto byKey = [&](const Keyed& a, const Keyed& b) {
        ++calls;
        // Subtraction cannot overflow here because the keys are small.
        return a.key - b.key;
    };
    QZBetterList<Keyed> list;
    list.Sort(byKey);
    list.Add({1, 0});
    list.Sort(byKey);
    // Lists of zero or one element are sorted without calling the comparer.
    EXPECT_EQ(calls, 0);

    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        QZBetterList<Keyed> l;
        std::vector<Keyed> reference;
        int n = static_cast<int>(rng() % 60);
        for (int i = 0; i < n; ++i) {
            // Only 8 distinct keys among up to 59 elements make ties frequent, which the stability
            // check needs.
            Keyed k{static_cast<int>(rng() % 8), i};
            l.Add(k);
            reference.push_back(k);
        }
        l.Sort(byKey);
        std::stable_sort(reference.begin(), reference.end(), [](auto& a, auto& b) { return a.key < b.key; });
        for (int i = 0; i < n; ++i) EXPECT_EQ(l[i], reference[i]) << round << " " << i;
    }

    QZBetterList<Keyed> three;
    for (int k : {3, 1, 2}) three.Add({k, 0});
    three.Sort(byKey);
    EXPECT_EQ(three[0].key, 1);
    EXPECT_EQ(three[1].key, 2);
    EXPECT_EQ(three[2].key, 3);
}

TEST(QZBetterListDeathTest, DebugBuildsCheckTheIndex) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds do not check the index";
#else
    QZBetterList<int> list;
    list.Add(1);
    // Index 1 equals the count but lies well inside the 32 allocated slots, so the check must use
    // the count.
    EXPECT_DEATH(list[1] = 2, "");
#endif
}

struct IntComparer {
    // Compares instead of subtracting, so no pair of ints can overflow.
    int Compare(int a, int b) const { return a < b ? -1 : (a > b ? 1 : 0); }
};

std::vector<int> Values(const QZLinkedList<int>& list) {
    std::vector<int> out;
    for (auto* n = list.First(); n; n = n->Next) out.push_back(n->Value);
    return out;
}

// Collects node addresses in list order; an unchanged sequence after a sort proves that values
// moved and links did not.
std::vector<const void*> Nodes(const QZLinkedList<int>& list) {
    std::vector<const void*> out;
    for (auto* n = list.First(); n; n = n->Next) out.push_back(n);
    return out;
}

TEST(QZLinkedList, SortsExchangeValuesAndCountTheirWork) {
    struct Case {
        bool quick;
        std::vector<int> input;
        std::vector<int> sorted;
        // The insertion sort's expected counts equal the length plus the number of out-of-order
        // pairs: 6 + 15 = 21 for the reversed six, 4 + 0 for the sorted four. A value of -1 means
        // the count is not checked.
        int iterations;
    } cases[] = {
        {true, {2, 1, 3}, {1, 2, 3}, 5},
        {false, {2, 1, 3}, {1, 2, 3}, 4},
        {true, {7}, {7}, 0},
        {false, {7}, {7}, 1},
        {true, {}, {}, 0},
        {false, {1, 2, 3, 4}, {1, 2, 3, 4}, 4},
        {true, {5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5}, -1},
        {false, {5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5}, 21},
    };
    for (const auto& c : cases) {
        QZLinkedList<int> list;
        for (int v : c.input) list.AddLast(v);
        auto nodes = Nodes(list);
        if (c.quick)
            list.QuickSort(IntComparer{});
        else
            list.InsertionSort(IntComparer{});
        EXPECT_EQ(Values(list), c.sorted);
        EXPECT_EQ(Nodes(list), nodes);
        if (c.iterations >= 0) {
            EXPECT_EQ(list.sortIterations, c.iterations) << c.quick;
        }
    }

    // An empty list leaves the insertion sort's counter alone.
    QZLinkedList<int> empty;
    // A nonzero start value makes a reset to 0 visible.
    empty.sortIterations = 9;
    empty.InsertionSort(IntComparer{});
    EXPECT_EQ(empty.sortIterations, 9);
}

TEST(QZLinkedList, QuickSortOfLongListsDegenerateForItsPivot) {
    // The last node as pivot makes sorted input the worst case, one partition level per node; the sort
    // recurses only into the smaller side, so its depth stays small.
    QZLinkedList<int> list;
    constexpr int n = 6000;
    for (int i = 0; i < n; ++i) list.AddLast(i);
    list.QuickSort(IntComparer{});
    int expect = 0;
    for (auto* node = list.First(); node; node = node->Next) ASSERT_EQ(node->Value, expect++);
    std::mt19937 rng(3);
    QZLinkedList<int> shuffled;
    std::vector<int> ref;
    // 5000 draws from 1000 values guarantee many duplicates. Equal ints are indistinguishable, so
    // the reference sort need not be stable.
    for (int i = 0; i < 5000; ++i) ref.push_back(static_cast<int>(rng() % 1000));
    for (int v : ref) shuffled.AddLast(v);
    shuffled.QuickSort(IntComparer{});
    std::sort(ref.begin(), ref.end());
    EXPECT_EQ(Values(shuffled), ref);
}

TEST(QZLinkedList, RemovedNodesAreRecycled) {
    QZLinkedList<int> list;
    for (int i = 0; i < 5; ++i) list.AddLast(i);
    // Taken before Clear, because the former tail is the first node to be handed out again.
    const void* lastNode = list.Last();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    {
        testsupport::AllocationScope scope;
        list.AddLast(10);
        EXPECT_EQ(list.First(), lastNode);
        // With the Add above this makes five, exactly the number of nodes Clear released; a sixth
        // could not be served from them.
        for (int i = 0; i < 4; ++i) list.AddLast(11 + i);
        EXPECT_EQ(scope.Count(), 0u);
    }
    // Walking while removing: the walker reads Next first, since a removed node's Next is cleared.
    for (auto* n = list.First(); n;) {
        auto* next = n->Next;
        if (n->Value % 2 == 0) {
            list.Remove(n);
            // Reading the node after its removal works because the list keeps it for reuse instead
            // of freeing it.
            EXPECT_EQ(n->Next, nullptr);
        }
        n = next;
    }
    EXPECT_EQ(Values(list), (std::vector<int>{11, 13}));
    EXPECT_EQ(list.Count(), 2);
    list.AddFirst(1);
    list.AddLast(2);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 11, 13, 2}));
    // Exchanges the two values only; the nodes stay at their ends of the list.
    QZLinkedList<int>::SwapValue(list.First(), list.Last());
    EXPECT_EQ(Values(list), (std::vector<int>{2, 11, 13, 1}));
    list.Remove(list.First());
    list.Remove(list.Last());
    EXPECT_EQ(Values(list), (std::vector<int>{11, 13}));
    // After both ends are removed, their neighbours become the new ends and must not keep links to
    // the recycled nodes.
    EXPECT_EQ(list.First()->Previous, nullptr);
    EXPECT_EQ(list.Last()->Next, nullptr);
}

}  // namespace
