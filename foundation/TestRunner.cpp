/*
 * Keeps the registry of marked test classes and runs their methods as a routine spread over
 * frames. OnEnable creates the routine and Update advances it through QZ::UpdateEnumerator. For
 * each class RunTests makes one object, runs setup, tests and teardown on it in that order, and
 * logs the results gathered so far. Results are keyed by TestId, which joins class, method and
 * mark hash.
 */
#include "foundation/TestRunner.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "foundation/QZ.h"
#include "foundation/QZDebug.h"
#include "foundation/SingletonTypeName.h"

namespace OrvaneGames::Testing {

namespace {

// Created inside the first Register call, so it is complete before that static QZTestClass is, and
// is therefore destroyed after it. Unregister can still use it during exit.
std::vector<const TestTypeInfo*>& Registered() {
    static std::vector<const TestTypeInfo*> types;
    return types;
}

}  // namespace

namespace detail {

std::string TypeFullName(const std::type_info& type) {
    return singleton_detail::DemangledTypeName(type);
}

std::string SimpleName(const std::string& fullName) {
    // "Game.Tests.SaveTests" gives "SaveTests"; a name without a dot is returned whole.
    size_t dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

// FNV-1a over the class, the method and the file name and line where it is marked: it changes when the
// marked method moves, and stays the same from one build to the next.
uint32_t MarkHash(const std::string& type, const std::string& method, const std::source_location& where) {
    std::string file = where.file_name();
    size_t slash = file.find_last_of('/');
    if (slash != std::string::npos) file = file.substr(slash + 1);
    std::string key = type + "." + method + "@" + file + ":" + std::to_string(where.line());
    uint32_t hash = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended, and the product wraps
    // modulo 2^32 as the hash expects.
    for (unsigned char c : key) hash = (hash ^ c) * 16777619u;
    return hash;
}

void Register(const TestTypeInfo* type) {
    Registered().push_back(type);
}

void Unregister(const TestTypeInfo* type) {
    std::erase(Registered(), type);
}

}  // namespace detail

void TestRunner::TestState::SetTestResult(const std::string& id, bool isPassed) {
    // One entry per id: a later result overwrites the earlier one in place, so the order of first
    // entry is kept.
    auto it =
        std::find_if(testMap.begin(), testMap.end(), [&](const TestData::Test& t) { return t.id == id; });
    if (it == testMap.end())
        testMap.push_back({id, isPassed});
    else
        it->isPassed = isPassed;
}

TestData TestRunner::TestState::GetTestData() const {
    return TestData{testMap};
}

std::string TestRunner::TestId(const TestMethodInfo& method) {
    // The hash tells apart equally named methods of classes that share a simple name in different
    // namespaces.
    return method.declaringType + "." + method.name + "." + std::to_string(method.bodyHash);
}

std::vector<TestTypeInfo> TestRunner::GetTests() {
    std::vector<TestTypeInfo> types;
    // The copied functions capture at most a member pointer, so they work without the QZTestClass
    // object they came from.
    for (const TestTypeInfo* type : Registered()) types.push_back(*type);
    return types;
}

std::vector<TestMethodInfo> TestRunner::GetMethods(const TestTypeInfo& testType, TestMarker attributeType) {
    std::vector<TestMethodInfo> methods;
    for (const TestMethodInfo& m : testType.methods)
        if (m.marker == attributeType) methods.push_back(m);
    return methods;
}

std::vector<std::string> TestRunner::GetTestNames() {
    std::vector<std::string> names;
    for (const TestTypeInfo& type : GetTests())
        for (const TestMethodInfo& m : GetMethods(type, QZTestMethod)) names.push_back(TestId(m));
    return names;
}

void TestRunner::SaveTestData(const TestData&) {}

void TestRunner::OnEnable() {
    // Replaces the routine held before, so enabling again begins a new run with empty results.
    testsAction = RunTests();
}

void TestRunner::Update() {
    QZ::UpdateEnumerator(testsAction);
}

// The classes are copied at the start, so that a class unmarked during the run does not pull its
// methods away from under it.
engine::Routine TestRunner::RunTests() {
    TestState state;
    for (const TestTypeInfo& type : GetTests()) {
        QZDebug::Log("Starting Test " + type.fullName);
        // The same object serves the whole class: tests see what setup stored and also what
        // earlier tests changed. Methods get a raw pointer, so this owner must live across the
        // yields.
        std::shared_ptr<void> object = type.create();

        for (const TestMethodInfo& m : GetMethods(type, QZTestSetup)) {
            QZDebug::Log("Running Setup " + m.name);
            // A method that returns no routine gives an empty optional, and the loop ends without
            // waiting a frame. Exceptions from setup and teardown are not caught here, unlike
            // those from tests.
            for (auto r = m.invoke(object.get()); r && r->MoveNext();) co_yield engine::NextFrame{};
        }

        std::vector<TestMethodInfo> tests = GetMethods(type, QZTestMethod);
        // Every test of the class counts as failed until it has run to its end.
        for (const TestMethodInfo& m : tests) state.SetTestResult(TestId(m), false);
        for (const TestMethodInfo& m : tests) {
            QZDebug::Log("Running Test " + m.name);
            std::optional<std::string> error;
            // Covers both the call and the later steps of a routine, so a test that throws after
            // several frames fails too, and the next test still runs.
            try {
                for (auto r = m.invoke(object.get()); r && r->MoveNext();) co_yield engine::NextFrame{};
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown error";
            }
            if (error) QZDebug::DebugLogError("Exception in " + TestId(m) + ": " + *error);
            state.SetTestResult(TestId(m), !error);
        }

        for (const TestMethodInfo& m : GetMethods(type, QZTestTeardown)) {
            QZDebug::Log("Running Teardown " + m.name);
            for (auto r = m.invoke(object.get()); r && r->MoveNext();) co_yield engine::NextFrame{};
        }

        // The state spans all classes, so results of earlier classes are listed again here.
        for (const TestData::Test& t : state.testMap)
            QZDebug::Log("Test: " + t.id + "->" + (t.isPassed ? "True" : "False"));
    }
}

}  // namespace OrvaneGames::Testing
