#pragma once
#include <optional>
#include <string>
#include <vector>

namespace OrvaneGames::Testing {

// The results of a test run.
struct TestData {
    struct Test {
        std::string id;
        bool isPassed = false;
        friend bool operator==(const Test&, const Test&) = default;
    };

    std::optional<std::vector<Test>> tests;

    bool IsTestRun(const std::string& id) const;
    // False when the test did not run.
    bool IsTestPassed(const std::string& id) const;
};

}  // namespace OrvaneGames::Testing
