#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "foundation/ConfigBase.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "tests/support/TestSupport.h"
#include "ui/HitSlider.h"

using namespace engine;

namespace {

constexpr float kHead = 0.3f;

// An arrow of shortest 1 and longest 4 whose body is 1 long, built at the world origin; waking moves it
// forward by half its body, so its origin is (0, 0, 0.5).
class ArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Waking reads the ball in use from the profile.
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        object = SceneObject::Create("Arrow");
        object->SetActive(false);
        auto material = std::make_shared<Material>("Arrow");
        SceneObject* head = SceneObject::Create("ArrowHead", object);
        head->transform().SetLocalScale({0.3f, 0.1f, kHead});
        head->AddComponent<Renderer>()->SetSharedMaterial(material);
        SceneObject* body = SceneObject::Create("ArrowBody", object);
        body->AddComponent<Renderer>()->SetSharedMaterial(material);
        arrow = object->AddComponent<ArrowController>();
        line = SceneObject::Create("Extension", object)->AddComponent<Sprite>();
        arrow->extensionSprite = line;
        object->SetActive(true);
        arrow->SetBocceConfig(nullptr);
    }
    void TearDown() override { Engine::Reset(); }

    // The direction the arrow's model runs in, as a yaw from +z.
    float ShownYaw() const {
        Vector3 forward = arrow->transform().forward();
        return std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    }
    static float SameYaw(float yaw) { return yaw < -179.99f ? yaw + 360 : yaw; }

    testsupport::TempDataDir dataDir;
    SceneObject* object = nullptr;
    ArrowController* arrow = nullptr;
    Sprite* line = nullptr;
};

TEST_F(ArrowTest, AtCreationItRestsHiddenAtItsShortestStraightAhead) {
    EXPECT_EQ(arrow->origin, Vector3(0, 0, 0.5f));
    EXPECT_EQ(arrow->pointingTo, Vector3(0, 0, -0.5f));
    EXPECT_NEAR(SameYaw(ShownYaw()), 180, 1e-3f);
    EXPECT_TRUE(arrow->isHidden());
    EXPECT_FALSE(arrow->head->gameObject()->GetComponent<Renderer>()->enabled());
    EXPECT_FALSE(line->gameObject()->activeSelf());
    arrow->Show();
    EXPECT_TRUE(arrow->body->gameObject()->GetComponent<Renderer>()->enabled());
    EXPECT_TRUE(line->gameObject()->activeSelf());
    arrow->HideExtension(true);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    arrow->SetColor({0, 0.1f, 0.8f, 0.5f});
    EXPECT_EQ(arrow->head->gameObject()->GetComponent<Renderer>()->material().color(),
              Color(0, 0.1f, 0.8f, 0.5f));
    EXPECT_EQ(arrow->body->gameObject()->GetComponent<Renderer>()->material().color(),
              Color(0, 0.1f, 0.8f, 0.5f));
}

// Yaw from +z (ahead +180, behind 0, the -x side negative) and the length clamped between shortest and
// longest, which the ball's power extension lengthens; the body stretches and the head sits at its end.
TEST_F(ArrowTest, YawAndLengthFollowThePointedSpot) {
    struct Case {
        const char* name;
        Vector3 point;
        float powerExtend;
        float yaw, length;
    };
    const std::vector<Case> cases = {
        {"ahead", {0, 0, -1.5f}, 0, 180, 2},
        {"behind", {0, 0, 3.5f}, 0, 0, 3},
        {"-x side", {-2, 0, 0.5f}, 0, -90, 2},
        {"+x side, ahead", {3, 0, -2.5f}, 0, 135, 4},
        {"nearer than the shortest", {0.1f, 0, 0.4f}, 0, 135, 1},
        {"farther than the longest", {0, 0, -20}, 0, 180, 4},
        {"farther, with power extension", {0, 0, -20}, 0.5f, 180, 6},
        {"the height is ignored", {0, 7, -1.5f}, 0, 180, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BocceShopConfig::BocceConfig ball;
        ball.powerExtend = c.powerExtend;
        arrow->SetBocceConfig(&ball);
        arrow->PointTo(c.point);
        EXPECT_NEAR(SameYaw(ShownYaw()), c.yaw, 1e-3f);
        EXPECT_NEAR(arrow->shownLength(), c.length, 1e-5f);
        EXPECT_NEAR(arrow->body->localScale().z, c.length - kHead, 1e-5f);
        EXPECT_NEAR(arrow->body->localPosition().z, (c.length - kHead) / 2, 1e-5f);
        EXPECT_NEAR(arrow->head->localPosition().z, c.length - kHead / 2, 1e-5f);
        const ArrowController::ArrowParams params = arrow->ArrowParamsForPoint(c.point);
        EXPECT_NEAR(SameYaw(params.angle), c.yaw, 1e-3f);
        EXPECT_NEAR(params.intensity, (c.length - 1) / (arrow->realMaxDistance() - 1), 1e-5f);
        arrow->SetBocceConfig(nullptr);
    }
    EXPECT_EQ(ArrowController::ArrowParams::Default().angle, 180);
    EXPECT_EQ(ArrowController::ArrowParams::Default().intensity, 0);
}

// The parameter record drives the same arrow: the angle turns it, the intensity sets its length, and the
// pointed spot lies that far along from the record's origin.
TEST_F(ArrowTest, ParametersPointTheArrowWithoutTouchingTheSlider) {
    auto* sliderObject = SceneObject::Create("Slider");
    auto* slider = sliderObject->AddComponent<HitSlider>();
    slider->width = 100;
    slider->slider = SceneObject::Create("Knob", sliderObject);
    arrow->slider = slider;
    arrow->PointTo(Vector3(0, 0, -2.5f));
    EXPECT_NEAR(slider->slider->transform().localPosition().x, 100 * (2 / 3.0f) - 50, 1e-3f);
    arrow->PointTo(ArrowController::ArrowParams{{1, 0, 1}, 0.5f, -90});
    EXPECT_NEAR(ShownYaw(), -90, 1e-3f);
    EXPECT_NEAR(arrow->shownLength(), 2.5f, 1e-5f);
    EXPECT_NEAR(arrow->pointingTo.x, 1 - 2.5f, 1e-5f);
    EXPECT_NEAR(arrow->pointingTo.z, 1, 1e-5f);
    EXPECT_NEAR(slider->slider->transform().localPosition().x, 100 * (2 / 3.0f) - 50, 1e-3f) << "untouched";
    arrow->PointTo(ArrowController::ArrowParams{{}, 7, 0});
    EXPECT_NEAR(arrow->shownLength(), 4, 1e-5f) << "intensity is clamped";
}

// With the shortest and the longest equal there is no length to share out: intensity and magnitude are 0,
// and a throw goes to the shortest world throw, rather than to an undefined point.
TEST_F(ArrowTest, EqualShortestAndLongestGiveIntensityZero) {
    arrow->maxDistance = arrow->minDistance;
    arrow->PointTo(Vector3(0, 0, -5));
    EXPECT_EQ(arrow->ArrowParamsForPoint({0, 0, -5}).intensity, 0);
    EXPECT_EQ(arrow->magnitude(), 0);
    Vector3 target = arrow->worldPosition(5.6f, 24);
    EXPECT_TRUE(target.IsFinite());
    EXPECT_NEAR(target.z, 0.5f - 5.6f, 1e-4f);
}

// The arrow's length maps linearly onto the world throws; a target beyond the longest throw maps beyond
// the longest arrow, which the arrow then shows at its longest.
TEST_F(ArrowTest, WorldTargetsAndArrowPointsConvert) {
    arrow->SetOrigin({0, 0.5f, 8});
    arrow->PointTo(Vector3(0, 0.5f, 5.5f));  // 2.5 of 1..4: halfway
    EXPECT_NEAR(arrow->magnitude(), 0.5f, 1e-5f);
    EXPECT_NEAR(arrow->worldPosition(10, 20).z, 8 - 15, 1e-4f);
    Vector3 there = arrow->worldPositionToArrowPosition({0, 3, 8 - 15}, 10, 20);
    EXPECT_NEAR(there.z, 5.5f, 1e-4f);
    EXPECT_EQ(there.y, 0.5f) << "at the origin's height";
    Vector3 beyond = arrow->worldPositionToArrowPosition({0, 0.5f, 8 - 30}, 10, 20);
    EXPECT_NEAR(beyond.z, 8 - 7, 1e-4f);
    arrow->PointTo(beyond);
    EXPECT_NEAR(arrow->shownLength(), 4, 1e-5f);
}

// The extension line is 320 units per unit of the ball's line length, in whole units, an exact half going
// to the even neighbour; without a ball it is 0.
TEST_F(ArrowTest, TheExtensionLineFollowsTheBallsLineLength) {
    struct Case {
        float spriteHeight, lineLength;
        int height;
    };
    for (Case c : {Case{320, 0.5f, 160}, Case{1, 2.5f, 2}, Case{1, 3.5f, 4}, Case{320, 0.3f, 96}}) {
        SCOPED_TRACE(c.lineLength);
        BocceShopConfig::BocceConfig ball;
        ball.lineLength = c.lineLength;
        arrow->extensionSpriteHeight = c.spriteHeight;
        arrow->SetBocceConfig(&ball);
        arrow->PointToIdle();
        EXPECT_EQ(line->height(), c.height);
    }
    arrow->SetBocceConfig(nullptr);
    arrow->PointToIdle();
    EXPECT_EQ(line->height(), 0);
}

// The marker's radius is its scale (2r, its own height, 2r), and a colour change keeps its transparency.
TEST(AreaMarkerTest, ScaleFollowsTheRadiusAndTheColourKeepsItsAlpha) {
    Engine::Reset();
    SceneObject* object = SceneObject::Create("AreaMarker");
    object->transform().SetPosition({0, 0.21f, 0});
    object->transform().SetLocalScale({1, 0.02f, 1});
    auto material = std::make_shared<Material>("AreaMarker");
    material->SetColor("_TintColor", {1, 1, 1, 0.4f});
    auto* renderer = object->AddComponent<Renderer>();
    renderer->SetSharedMaterial(material);
    auto* marker = object->AddComponent<AreaMarkerController>();
    EXPECT_EQ(AreaMarkerController::Instance(), marker);
    EXPECT_FALSE(renderer->enabled());
    marker->Show();
    EXPECT_TRUE(renderer->enabled());
    marker->SetOrigin({2, 5, -3});
    EXPECT_EQ(object->transform().position(), Vector3(2, 0.21f, -3));
    marker->SetDistance(1.5f);
    EXPECT_EQ(object->transform().localScale(), Vector3(3, 0.02f, 3));
    marker->pointTo({2, 0.21f, -1});
    EXPECT_NEAR(object->transform().localScale().x, 4, 1e-5f);
    marker->SetColor({0, 0.6f, 1, 1});
    EXPECT_EQ(renderer->material().GetColor("_TintColor"), Color(0, 0.6f, 1, 0.4f));
    Engine::Reset();
}

}  // namespace
