/*
 * Answers questions about stored results by a linear search over the ids. An absent list is
 * treated like an id that is not found: both answers are false.
 */
#include "foundation/TestData.h"

#include <algorithm>

namespace OrvaneGames::Testing {

namespace {
// The pointer leads into the list, so it must not outlive a change to it.
const TestData::Test* Find(const std::optional<std::vector<TestData::Test>>& tests, const std::string& id) {
    if (!tests) return nullptr;
    auto it = std::find_if(tests->begin(), tests->end(), [&](const TestData::Test& t) { return t.id == id; });
    return it == tests->end() ? nullptr : &*it;
}
}  // namespace

bool TestData::IsTestRun(const std::string& id) const {
    return Find(tests, id) != nullptr;
}

bool TestData::IsTestPassed(const std::string& id) const {
    const Test* test = Find(tests, id);
    return test && test->isPassed;
}

}  // namespace OrvaneGames::Testing
