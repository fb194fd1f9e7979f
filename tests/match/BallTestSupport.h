#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/ConfigBase.h"
#include "match/ArenaPrefabs.h"
#include "match/BallBase.h"
#include "match/BallPrefabs.h"
#include "match/Court.h"
#include "match/MatchController.h"
#include "tests/support/TestSupport.h"

namespace balltest {

constexpr float kFrame = 1.0f / 60;

// Stands in for the match controller: remembers what the balls report, and plays no match itself.
class RecordingController : public MatchController {
public:
    std::vector<BallBase*> thrown;
    engine::Vector3 launchVelocity;
    int stops = 0;
    std::vector<BallBase*> drowned;

    void BallThrown(BallBase& ball) override {
        thrown.push_back(&ball);
        launchVelocity = ball.myBody->velocity();
    }
    void BallStoppedNotify() override { ++stops; }
    void BallDrownedNotify(BallBase& ball) override { drowned.push_back(&ball); }

protected:
    void Awake() override {}
    void Start() override {}
    void FixedUpdate() override {}
};

// A fresh world with a controller and one arena.
class BallTest : public ::testing::Test {
protected:
    void SetUp() override { Build("OldArena"); }
    void TearDown() override { engine::Engine::Reset(); }

    void Build(const char* arenaName) {
        engine::Engine::Reset();
        // A ball that finds the controller reads the match settings, which read the profile.
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        controller = engine::SceneObject::Create("MatchController")->AddComponent<RecordingController>();
        arena = ArenaPrefabs::Find(arenaName)->Instantiate();
    }

    // A ball in hand at the throw line.
    static BallBase* InHand(const engine::Prefab& prefab,
                            engine::Vector3 at = {0, Court::aimPlaneHeight, Court::throwLineZ}) {
        auto* ball = prefab.Instantiate()->GetComponent<BallBase>();
        ball->ResetPositionTo(at);
        return ball;
    }

    // Steps frames until `done` holds or `seconds` of game time have passed; gives whether it held.
    static bool StepUntil(const std::function<bool()>& done, float seconds = 10, float frame = kFrame) {
        for (float t = 0; t < seconds; t += frame) {
            if (done()) return true;
            engine::Engine::Step(frame);
        }
        return done();
    }

    testsupport::TempDataDir dataDir;
    RecordingController* controller = nullptr;
    engine::SceneObject* arena = nullptr;
    engine::Log::Capture log;  // every ball logs the match mode as it finds the controller
};

}  // namespace balltest
