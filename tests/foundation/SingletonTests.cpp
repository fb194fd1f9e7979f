/*
 * Exercises three kinds of singleton: components found or created in the scene, plain objects
 * built on first use, and assets read from JSON. The fixture resets the engine and loads SceneA
 * before a test body runs, so the first accessor call there decides whether an instance is found,
 * created or refused. Log captures are opened just before the step under test and compare the
 * exact messages, which embed the type names declared here. Scene loads, destruction and quitting
 * then show how long an instance lives and that a lost one is not replaced.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "foundation/AssetReader.h"
#include "foundation/AssetSingleton.h"
#include "foundation/BehaviourSingleton.h"
#include "foundation/Singleton.h"
#include "tests/support/TestSupport.h"

namespace singleton_tests {

// Counts Init runs over all InitService instances. It is global so that a test can prove Init did
// not run at all; SetUp sets it back to 0.
int gInits = 0;

// The log texts below spell out this class's full name, so renaming it or moving it to another
// namespace breaks them.
class Service : public BehaviourSingleton<Service> {};

class InitService : public BehaviourSingletonInit<InitService> {
public:
    void Init() override {
        ++gInits;
        // The accessor gives the object under construction, without recursing.
        seenFromInit = InitService::Instance();
    }
    // Stays null unless Init ran, which happens for a component the accessor created but not for
    // one placed by hand.
    InitService* seenFromInit = nullptr;
};

namespace Deep {
// One namespace deeper than the others, to show that each level becomes a dotted part of the
// object's name.
class Named : public BehaviourSingleton<Named> {};
}  // namespace Deep

class Declared : public BehaviourSingleton<Declared> {
public:
    // Takes the place of the name derived from the type, so the created object carries this text
    // and no trace of singleton_tests.Declared.
    static constexpr std::string_view kSingletonName = "OrvaneGames.GameServices.QZGameServices";
};

class Plain : public Singleton<Plain> {
public:
    int value = 0;
};

// Takes its own address through the accessor while Init is still running, so the instance must be
// reachable before Init is called, or this would recurse.
class PlainInit : public SingletonInit<PlainInit> {
public:
    void Init() override {
        ++inits;
        fromInit = &PlainInit::instance();
    }
    int inits = 0;
    PlainInit* fromInit = nullptr;
};

// Loaded from a file named after the full type name, singleton_tests.Versions.json, in the assets
// folder a test sets.
class Versions : public AssetSingleton<Versions> {
public:
    void ReadJson(const AssetReader& r) override { r.Read("number", number); }
    void Init() override { ++inits; }
    int number = 0;
    int inits = 0;
};

const std::string kCreated =
    "[Singleton] An instance of singleton_tests.Service is needed in the scene, so 'singleton_tests.Service "
    "(SceneObject)' was created with KeepAcrossSceneLoads.";
const std::string kQuitWarning =
    "[Singleton] Instance 'singleton_tests.Service' already destroyed on application quit. Won't create "
    "again - "
    "returning null.";
// Compared whole with the logged line, so spacing and spelling must match it exactly.
const std::string kMoreThanOne =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
    "scene might fix it.";

class SingletonTest : public ::testing::Test {
protected:
    // The reset has to come first: some tests end with the application quit or Service destroyed,
    // and the accessors would go on returning null in the next test. The scenes must be registered
    // before LoadScene can name them.
    void SetUp() override {
        engine::Engine::Reset();
        gInits = 0;
        engine::SceneManager::Register("SceneA", [] { engine::SceneObject::Create("A"); });
        engine::SceneManager::Register("SceneB", [] { engine::SceneObject::Create("B"); });
        engine::SceneManager::LoadScene("SceneA");
    }
    // The assets folder belongs to a local object of the test body, which is gone by now, so the
    // setting must not outlast the test.
    void TearDown() override {
        engine::Resources::SetAssetsDir({});
        engine::Engine::Reset();
    }
};

TEST_F(SingletonTest, NoneInTheSceneCreatesOnePersistentObject) {
    engine::Log::Capture capture;
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    // Comparing the whole list also proves that nothing else was logged.
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{kCreated});
    EXPECT_EQ(first->gameObject()->name(), "singleton_tests.Service");
    EXPECT_TRUE(first->gameObject()->IsPersistent());

    capture.Clear();
    EXPECT_EQ(Service::instance(), first);
    // A scene load removes ordinary objects. The persistent one survives it, so the next access
    // finds the same pointer and logs no second creation.
    engine::SceneManager::LoadScene("SceneB");
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_TRUE(capture.Texts().empty());
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(SingletonTest, OnePlacedByHandIsUsedWithoutInitAndStaysInItsScene) {
    // Placed before the first access, so the accessor has something to find and creates nothing.
    auto* placed = engine::SceneObject::Create("Placed")->AddComponent<InitService>();
    engine::Log::Capture capture;
    EXPECT_EQ(InitService::Instance(), placed);
    EXPECT_EQ(capture.Texts(),
              std::vector<std::string>{"[Singleton] Using instance already created: Placed"});
    EXPECT_EQ(gInits, 0);
    EXPECT_FALSE(placed->gameObject()->IsPersistent());
}

TEST_F(SingletonTest, TwoPlacedLogsTheErrorAndGivesOne) {
    auto* a = engine::SceneObject::Create("One")->AddComponent<InitService>();
    engine::SceneObject::Create("Two")->AddComponent<InitService>();
    engine::Log::Capture capture;
    EXPECT_EQ(InitService::Instance(), a);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text, kMoreThanOne);
    EXPECT_EQ(gInits, 0);
    // The extra component is reported but not destroyed.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<InitService>().size(), 2u);
}

TEST_F(SingletonTest, DestroyedThenANewSceneGivesNullWithTheWarning) {
    Service* service = Service::Instance();
    // Losing the instance is final for the class: neither a later access nor a new scene creates
    // another. Both accesses below warn, hence the count of 2.
    engine::Object::DestroyImmediate(service->gameObject());
    engine::Log::Capture capture;
    EXPECT_EQ(Service::Instance(), nullptr);
    engine::SceneManager::LoadScene("SceneB");
    EXPECT_EQ(Service::instance(), nullptr);
    EXPECT_EQ(capture.Count(kQuitWarning), 2u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(engine::SceneObject::FindObjectsOfType<Service>().empty());
}

TEST_F(SingletonTest, AFoundComponentGoesWithItsScene) {
    engine::SceneObject::Create("Placed")->AddComponent<Service>();
    ASSERT_NE(Service::Instance(), nullptr);
    // A component that was found is not made persistent, so this load destroys it and ends the
    // singleton just as an explicit destroy does.
    engine::SceneManager::LoadScene("SceneB");
    engine::Log::Capture capture;
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(kQuitWarning));
}

TEST_F(SingletonTest, NothingIsCreatedOnceTheApplicationQuits) {
    ASSERT_NE(Service::Instance(), nullptr);
    engine::Application::Quit();
    engine::Log::Capture capture;
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(kQuitWarning));
    // Quitting removed SceneA's object and the persistent one, and the refused access added none.
    EXPECT_TRUE(engine::SceneObject::Roots().empty());
}

TEST_F(SingletonTest, InitRunsOnceOnACreatedComponentAndSeesIt) {
    InitService* service = InitService::Instance();
    InitService::Instance();
    InitService::instance();
    EXPECT_EQ(gInits, 1);
    EXPECT_EQ(service->seenFromInit, service);
    EXPECT_EQ(service->gameObject()->name(), "singleton_tests.InitService");
}

TEST_F(SingletonTest, ObjectsAreNamedAfterTheFullTypeName) {
    EXPECT_EQ(Deep::Named::Instance()->gameObject()->name(), "singleton_tests.Deep.Named");
    EXPECT_EQ(Declared::Instance()->gameObject()->name(), "OrvaneGames.GameServices.QZGameServices");
}

TEST_F(SingletonTest, PlainSingletonsAreMadeOnce) {
    Plain::Instance().value = 7;
    EXPECT_EQ(Plain::instance().value, 7);
    EXPECT_EQ(&Plain::instance(), &Plain::Instance());

    PlainInit& a = PlainInit::instance();
    PlainInit& b = PlainInit::Instance();
    PlainInit& c = PlainInit::instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&b, &c);
    EXPECT_EQ(a.inits, 1);
    EXPECT_EQ(a.fromInit, &a);
}

TEST_F(SingletonTest, AssetIsLoadedOnceAndRetriedWhileMissing) {
    testsupport::TempDataDir assets;
    engine::Resources::SetAssetsDir(assets.Path());
    const std::string loading = "Loading singleton from singleton_tests.Versions";
    {
        engine::Log::Capture capture;
        // The loading line is logged before the missing file makes the call throw. The failure is
        // not remembered: the same accessor succeeds once the file exists.
        EXPECT_THROW(Versions::instance(), std::runtime_error);
        EXPECT_TRUE(capture.Contains(loading));
    }
    assets.WriteFile("singleton_tests.Versions.json", R"({"number": 4})");
    engine::Log::Capture capture;
    Versions* v = Versions::instance();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->number, 4);
    EXPECT_EQ(Versions::instance(), v);
    EXPECT_EQ(v->inits, 1);
    // This capture began after the failed attempt, so the single line comes from the load that
    // worked; the second call reused the instance.
    EXPECT_EQ(capture.Count(loading), 1u);

    engine::Application::Quit();
    EXPECT_EQ(Versions::instance(), nullptr);
}

TEST_F(SingletonTest, AnUnreadableAssetIsRefused) {
    testsupport::TempDataDir assets;
    engine::Resources::SetAssetsDir(assets.Path());
    // The file exists but holds text where a number belongs, so the error comes from reading the
    // field, not from finding the file.
    assets.WriteFile("singleton_tests.Versions.json", R"({"number": "four"})");
    engine::Log::Capture capture;
    EXPECT_THROW(Versions::instance(), std::runtime_error);
    EXPECT_TRUE(capture.ContainsSubstring("field 'number' should be a whole number"));
}

}  // namespace singleton_tests
