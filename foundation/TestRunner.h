#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/QZTestClass.h"
#include "foundation/TestData.h"

namespace OrvaneGames::Testing {

// Runs every test class (QZTestClass) when enabled: per class its set-up methods, its tests and its
// tear-down methods, in order, each spread over as many frames as its routine takes, logging the results.
// An error in a test fails that test only; one anywhere else ends the run.
class TestRunner : public engine::Component {
public:
    class TestState {
    public:
        void SetTestResult(const std::string& id, bool isPassed);
        TestData GetTestData() const;

        std::vector<TestData::Test> testMap;  // one entry per id, in the order the ids came
    };

    // "{class}.{method}.{hash}".
    static std::string TestId(const TestMethodInfo& method);
    // The test classes in the order they were marked.
    static std::vector<TestTypeInfo> GetTests();
    static std::vector<TestMethodInfo> GetMethods(const TestTypeInfo& testType, TestMarker attributeType);
    static std::vector<std::string> GetTestNames();
    static void SaveTestData(const TestData& testData);

    engine::Routine testsAction;

protected:
    void OnEnable() override;
    void Update() override;

private:
    static engine::Routine RunTests();
};

}  // namespace OrvaneGames::Testing
