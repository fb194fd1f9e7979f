// The implementations start-up installs for the foundation's calls upward, where they do more than forward.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputCamera.h"
#include "foundation/Vector3Ex.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// The engine is reset around each test, so a test has just the cameras it creates.
class SceneCamerasTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    static engine::Camera* MainCamera() {
        auto* eye = SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 3.5f, 4});
        eye->transform().SetEulerAngles({45, 0, 0});
        return eye->AddComponent<engine::Camera>();
    }
    static engine::InputCamera* InterfaceCamera() {
        auto* camera = SceneObject::Create("UI Camera")->AddComponent<engine::InputCamera>();
        // Placed off the origin, so that this camera's position has a part in the converted point.
        camera->transform().SetPosition({5, 5, 0});
        return camera;
    }
    static void ExpectNear(Vector3 expected, Vector3 actual) {
        EXPECT_NEAR(expected.x, actual.x, 1e-3f);
        EXPECT_NEAR(expected.y, actual.y, 1e-3f);
        EXPECT_NEAR(expected.z, actual.z, 1e-3f);
    }

    // The node's depth, 7, differs from the court point's 9, so the checks show that the result
    // takes its z from the node.
    const Vector3 court{1, 0.5f, 9};
    const Vector3 uiNode{0, 0, 7};
};

TEST_F(SceneCamerasTest, APointOverTheInterfaceGoesThroughTheMainAndTheInterfaceCamera) {
    engine::Camera* main = MainCamera();
    engine::InputCamera* ui = InterfaceCamera();
    // The expected x and y come from two conversions in a row: court to screen, then screen to
    // interface world.
    const Vector3 through = ui->ScreenToWorldPoint(main->WorldToScreenPoint(court));
    ExpectNear({through.x, through.y, uiNode.z}, Vector3Ex::MainCameraWorldToUICameraWorld(court, uiNode));
}

TEST_F(SceneCamerasTest, AMissingCameraPassesThePointOn) {
    engine::Camera* main = MainCamera();
    const Vector3 screen = main->WorldToScreenPoint(court);
    // Without an interface camera the screen point itself gives x and y.
    ExpectNear({screen.x, screen.y, uiNode.z}, Vector3Ex::MainCameraWorldToUICameraWorld(court, uiNode));

    // After the reset only an interface camera is made, and it reads the court point as if that
    // were already a screen point.
    engine::Engine::Reset();
    engine::InputCamera* ui = InterfaceCamera();
    const Vector3 world = ui->ScreenToWorldPoint(court);
    ExpectNear({world.x, world.y, uiNode.z}, Vector3Ex::MainCameraWorldToUICameraWorld(court, uiNode));
}

}  // namespace
