#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "match/GestureTracker.h"
#include "match/SpinMarker.h"

using namespace engine;

namespace {

// Samples closer than minDistance to the last are skipped, the oldest go past MaxQueueSize, and the
// speeds and the bend of the path come from what is kept.
TEST(GestureTrackerTest, SamplesThePathAndMeasuresIt) {
    GestureTracker tracker;
    tracker.MaxQueueSize = 4;
    EXPECT_EQ(tracker.CalculateFirstToLastPoint(), Vector3::zero());
    EXPECT_EQ(tracker.FirstToLastSpeed(), 0);
    EXPECT_EQ(tracker.CalculateMaxOrtogonalDistance().distance, 0);
    using P = GestureTracker::FingerPos;
    tracker.AddPos(P{{0, 0, 0}, {1, 1, 0}, 0.1f, 1});
    tracker.AddPos(P{{3, 0, 0}, {}, 0.1f, 1.1f});  // too close: skipped
    tracker.AddPos(P{{10, 0, 0}, {}, 0.1f, 1.2f});
    tracker.AddPos(P{{20, 8, 0}, {}, 0.5f, 1.3f});
    tracker.AddPos(P{{30, 0, 0}, {4, 4, 0}, 0.2f, 1.5f});
    ASSERT_EQ(tracker.Count(), 4);
    EXPECT_EQ(tracker.FirstPos(), Vector3(1, 1, 0));
    EXPECT_EQ(tracker.LastPos(), Vector3(4, 4, 0));
    EXPECT_EQ(tracker.CalculateFirstToLastPoint(), Vector3(30, 0, 0));
    EXPECT_NEAR(tracker.FirstToLastTime(), 0.5f, 1e-6f);
    EXPECT_NEAR(tracker.FirstToLastSpeed(), 60, 1e-3f);
    // (10 / 0.1 + 10 / 0.5 + 10 / 0.2) / 3 across, (8 / 0.5 - 8 / 0.2) / 3 up.
    Vector3 average = tracker.CalculateAverageVelocity();
    EXPECT_NEAR(average.x, 170 / 3.0f, 1e-3f);
    EXPECT_NEAR(average.y, -8, 1e-3f);
    GestureTracker::OrtogonalDistance bend = tracker.CalculateMaxOrtogonalDistance();
    EXPECT_EQ(bend.pos.pos, Vector3(20, 8, 0));
    EXPECT_NEAR(bend.distance, -8, 1e-5f);
    tracker.AddPos(P{{40, 0, 0}, {}, 0.1f, 1.6f});
    EXPECT_EQ(tracker.Count(), 4) << "the oldest sample went";
    EXPECT_EQ(tracker.CalculateFirstToLastPoint(), Vector3(30, 0, 0));
    tracker.Clear();
    EXPECT_EQ(tracker.Count(), 0);
}

// The marker hides below a spin of 5; above it, it faces the camera, turns with the spin and is mirrored
// for a positive spin. It takes over its trail's time and switches the trail off.
TEST(SpinMarkerTest, ShowsOnlyAVisibleSpinFacingTheCamera) {
    Engine::Reset();
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    SceneObject* object = SceneObject::Create("Spin");
    object->SetActive(false);
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->SetTime(0.7f);
    auto* marker = object->AddComponent<SpinMarker>();
    marker->myTrailRenderer = trail;
    marker->camera = &cameraObject->transform();
    marker->scale = {2, 2, 2};
    object->SetActive(true);
    EXPECT_EQ(marker->trailTime, 0.7f);
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(object->transform().localScale(), Vector3::zero());

    marker->spin = 10;
    Engine::Step(0.1f);
    EXPECT_NEAR(marker->angle, 100 * 0.1f * 10, 1e-3f);
    EXPECT_EQ(object->transform().localScale(), Vector3(-2, 2, 2));
    EXPECT_NEAR(Vector3::Dot(object->transform().forward(), {0, 0, -1}), 1, 1e-4f) << "faces the camera";
    marker->spin = -10;
    Engine::Step(0.1f);
    EXPECT_EQ(object->transform().localScale(), Vector3(2, 2, 2));
    marker->SetColor(Color::red());
    EXPECT_EQ(trail->material().GetColor("_Color"), Color::red());
    Engine::Reset();
}

}  // namespace
