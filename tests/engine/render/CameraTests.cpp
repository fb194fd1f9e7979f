/*
 * Checks the camera's conversions between screen, viewport and world, its settings, the choice of
 * the main camera, and the Plane and Screen code that goes with it. The fixture resets the engine
 * and builds one tagged camera in a known pose, so the expected points follow from simple geometry
 * on a 1280 x 720 screen. Rays from the camera are cut with a level plane to turn directions into
 * points that can be compared. The engine's state is global, so it is reset around each camera
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        auto* o = SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        // Above and behind the thrower, looking 45 degrees down the court (towards +z here).
        o->transform().SetPosition({0, 3.5f, 4});
        o->transform().SetEulerAngles({45, 0, 0});
        camera = o->AddComponent<Camera>();
    }
    void TearDown() override { Engine::Reset(); }

    Camera* camera = nullptr;
    // Lies 3 below the camera, which is the height used in the distances below.
    const Plane floor{Vector3::up(), {0, 0.5f, 0}};
};

TEST_F(CameraTest, KnownPoseGivesKnownHitsOnTheAimPlane) {
    EXPECT_EQ(Camera::main(), camera);
    ExpectNear(camera->transform().forward(), {0, -std::sqrt(0.5f), std::sqrt(0.5f)});

    float enter = 0;
    Ray centre = camera->ScreenPointToRay({640, 360, 0});
    ASSERT_TRUE(floor.Raycast(centre, enter));
    // Looking down at 45 degrees from 3 above, the ray lands 3 ahead: z = 4 + 3 = 7.
    ExpectNear(centre.GetPoint(enter), {0, 0.5f, 7});

    // Bottom centre of the view: 45 + 30 degrees down, 3 units above the plane.
    Ray bottom = camera->ViewportPointToRay({0.5f, 0, 0});
    ASSERT_TRUE(floor.Raycast(bottom, enter));
    // Half of the 60 degree field of view is 30, so this ray points 75 degrees down and lands 3 /
    // tan 75 = 0.80 ahead, at z = 4.80.
    ExpectNear(bottom.GetPoint(enter), {0, 0.5f, 4 + 3 / std::tan(75 * Mathf::Deg2Rad)});
    ExpectNear(camera->ScreenPointToRay({640, 0, 0}).direction, bottom.direction, 1e-5f);
    // The ray starts on the near plane.
    EXPECT_NEAR(Vector3::Dot(centre.origin - camera->transform().position(), camera->transform().forward()),
                camera->nearClipPlane(), 1e-5f);

    // Looking up misses the plane.
    camera->transform().SetEulerAngles({-45, 0, 0});
    EXPECT_FALSE(floor.Raycast(camera->ViewportPointToRay({0.5f, 0.5f, 0}), enter));
    // The plane is now behind the ray. The call returns false but still gives the signed distance,
    // here negative.
    EXPECT_LT(enter, 0.0f);
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    Vector3 world{1.5f, 0.5f, 8};
    // z holds the depth in front of the camera. ScreenToWorldPoint needs it to find the point
    // again, while the ray below gets by without it only because the point lies on the plane.
    Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_GT(screen.z, 0.0f);
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
    Ray ray = camera->ScreenPointToRay(screen);
    float enter = 0;
    ASSERT_TRUE(floor.Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), world);
    // The centre of the view lies straight ahead.
    ExpectNear(camera->WorldToViewportPoint({0, 0.5f, 7}), {0.5f, 0.5f, 3 * std::sqrt(2.0f)});
}

TEST_F(CameraTest, ViewportRectMapsScreenPointsIntoTheCamerasPart) {
    camera->SetRect({0, 0.5f, 1, 0.5f});  // the upper half of the screen
    EXPECT_EQ(camera->pixelRect(), Rect(0, 360, 1280, 360));
    EXPECT_NEAR(camera->aspect(), 1280.0f / 360.0f, 1e-5f);
    // The camera's part starts at pixel row 360, so row 540 is 180 / 360 = 0.5 of the way up. The
    // depth of 2 passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({640, 540, 2}), {0.5f, 0.5f, 2});
    ExpectNear(camera->ViewportToScreenPoint({0.5f, 0, 0}), {640, 360, 0});
    ExpectNear(camera->ScreenPointToRay({640, 540, 0}).direction, camera->transform().forward(), 1e-5f);
    // The rectangle is cut to the unit square: x rises to 0, the width drops to 1, and the height
    // is limited to 1 - 0.25 = 0.75.
    camera->SetRect({-1, 0.25f, 5, 5});
    EXPECT_EQ(camera->rect(), Rect(0, 0.25f, 1, 0.75f));
}

TEST_F(CameraTest, SettingsRefuseNonsense) {
    Log::Capture capture;
    camera->SetFieldOfView(0);
    camera->SetFieldOfView(180);
    camera->SetAspect(-1);
    camera->SetClipPlanes(1, 0.5f);
    // One line per refused call. The last one fails because the far plane, 0.5, would be nearer
    // than the near plane, 1.
    EXPECT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    camera->SetAspect(2);
    EXPECT_EQ(camera->aspect(), 2.0f);
    // An aspect that was set stays until this call, which goes back to the screen's 1280 / 720.
    camera->ResetAspect();
    EXPECT_NEAR(camera->aspect(), 16.0f / 9.0f, 1e-5f);
}

TEST(PlaneTest, RaycastFromEitherSideAndParallel) {
    Plane plane(Vector3::up() * 2, {0, 0.5f, 0});  // the normal is normalised
    // 2 - 0.5 = 1.5; with the normal left at length 2 the result would be off.
    EXPECT_NEAR(plane.GetDistanceToPoint({3, 2, 1}), 1.5f, 1e-6f);
    float enter = 0;
    EXPECT_TRUE(plane.Raycast(Ray({0, 2, 0}, {0, -1, 1}), enter));
    // The ray's direction is normalised too, so enter is a true length: 1.5 down and 1.5 ahead.
    EXPECT_NEAR(enter, 1.5f * std::sqrt(2.0f), 1e-5f);
    EXPECT_TRUE(plane.Raycast(Ray({0, -1, 0}, Vector3::up()), enter));  // from below
    EXPECT_NEAR(enter, 1.5f, 1e-6f);
    // A parallel ray gives false with 0, a plane behind the ray gives false with a negative
    // distance, so a caller can tell the two apart.
    EXPECT_FALSE(plane.Raycast(Ray({0, 2, 0}, Vector3::forward()), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(plane.Raycast(Ray({0, 2, 0}, Vector3::up()), enter));
    EXPECT_NEAR(enter, -1.5f, 1e-6f);
}

TEST(ScreenTest, SizeDensityAndSleepSettings) {
    // This test has no fixture, so it resets the engine itself at both ends.
    Engine::Reset();
    EXPECT_EQ(Screen::dpi(), 80.0f);  // unknown density
    Screen::SetDpi(160);
    EXPECT_EQ(Screen::dpi(), 160.0f);
    // Zero stands for an unknown density and brings back the fallback of 80.
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::dpi(), 80.0f);
    Log::Capture capture;
    Screen::SetResolution(0, 100);
    EXPECT_EQ(capture.Lines().size(), 1u);
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SleepTimeout::SystemSetting);
    Screen::SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SleepTimeout::NeverSleep);
    Engine::Reset();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SleepTimeout::SystemSetting);
}

}  // namespace

namespace {

// The main camera is the first active, enabled one tagged "MainCamera" in the scene's order, whatever
// order the cameras were made or enabled in.
TEST_F(CameraTest, MainIsTheFirstActiveEnabledTaggedCameraInTheScene) {
    auto* holder = SceneObject::Create("holder");
    auto* second = SceneObject::Create("second", holder);
    second->SetTag("MainCamera");
    Camera* other = second->AddComponent<Camera>();
    // Active and enabled but without the tag, so it must not be chosen even when no other camera
    // is left.
    SceneObject::Create("untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);

    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    // The second camera itself stays enabled; its inactive parent alone rules it out, and with the
    // first one disabled nothing remains.
    holder->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    holder->SetActive(true);
    camera->SetEnabled(true);
    camera->gameObject()->SetSiblingIndex(-1);  // now after holder among the roots
    EXPECT_EQ(Camera::main(), other);

    // Differs from the default of 60, so the copy's value below shows that settings are copied
    // along with the tag.
    camera->SetFieldOfView(50);
    SceneObject* copy = SceneObject::Instantiate(*camera->gameObject());
    copy->SetAsFirstSibling();
    EXPECT_EQ(Camera::main(), copy->GetComponent<Camera>());
    EXPECT_EQ(copy->GetComponent<Camera>()->fieldOfView(), 50);
    Object::DestroyImmediate(copy);
    // With the copy gone as well, the original is the only tagged camera left, so it is chosen
    // despite its place at the end.
    Object::DestroyImmediate(second);
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
