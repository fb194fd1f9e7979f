#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "ui/UITools.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60;

// A routine host.
class Host : public engine::Component {};

// A clipping panel 200 x 100 at the origin with a scroll view, and a 20 x 20 widget under it.
class UIToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        auto* viewObject = SceneObject::Create("Scroll");
        panel = viewObject->AddComponent<engine::Panel>();
        panel->clipping = engine::Panel::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 200, 100};
        view = viewObject->AddComponent<engine::ScrollView>();
        view->movement = engine::ScrollView::Movement::Unrestricted;
        auto* targetObject = SceneObject::Create("Target", viewObject);
        target = targetObject->AddComponent<engine::Sprite>();
        target->SetDimensions(20, 20);
        targetObject->transform().SetLocalPosition({300, -200, 0});
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Reset(); }

    engine::Transform& panelTransform() { return panel->transform(); }
    // Target corner minus window corner, in the panel's space.
    Vector3 CornerGap(int i) {
        auto& t = panelTransform();
        return t.InverseTransformPoint(target->worldCorners()[i]) -
               t.InverseTransformPoint(panel->worldCorners()[i]);
    }
    void Settle() {
        for (int i = 0; i < 400; ++i) Engine::Step(kFrame);
    }

    engine::Panel* panel = nullptr;
    engine::ScrollView* view = nullptr;
    engine::Sprite* target = nullptr;
    Host* host = nullptr;
};

TEST_F(UIToolsTest, ChangeTextTreatsNoneAsEmptyAndSetsOnlyChanges) {
    auto* label = SceneObject::Create("L")->AddComponent<engine::Label>();
    struct Case {
        std::string shown;
        std::optional<std::string> text;
        std::string expected;
        bool changed;
    };
    for (const Case& c : {Case{"", std::nullopt, "", false}, Case{"abc", std::nullopt, "", true},
                          Case{"abc", "abc", "abc", false}, Case{"abc", "x", "x", true}}) {
        label->SetText(c.shown);
        unsigned before = label->changeCount();
        UITools::ChangeText(label, c.text);
        EXPECT_EQ(label->text(), c.expected);
        EXPECT_EQ(label->changeCount() != before, c.changed) << c.shown;
    }
    UITools::ChangeText(label, -42);
    EXPECT_EQ(label->text(), "-42");
    UITools::ChangeText(static_cast<engine::Label*>(nullptr), "x");  // nothing happens
}

TEST_F(UIToolsTest, SettersIgnoreDestroyedTargetsAndScreenPositionNeedsACamera) {
    engine::Ref<engine::Sprite> gone = SceneObject::Create("Gone")->AddComponent<engine::Sprite>();
    engine::Object::DestroyImmediate(gone->gameObject());
    UITools::SetActive(gone.get(), false);
    UITools::SetColor(gone.get(), engine::Color::red());
    UITools::ChangeSprite(gone.get(), "x");

    UITools::SetActive(target, false);
    EXPECT_FALSE(target->gameObject()->activeSelf());
    UITools::SetActive(&target->transform(), true);
    EXPECT_TRUE(target->gameObject()->activeSelf());

    Vector3 before = target->transform().position();
    UITools::SetScreenPosition(target, {640, 360, 0});
    EXPECT_EQ(target->transform().position(), before);
    auto* camera = SceneObject::Create("Camera")->AddComponent<engine::InputCamera>();
    camera->transform().SetPosition({5, 5, 0});
    UITools::SetScreenPosition(target, {640, 360, 0});  // the centre of the default 1280 x 720 screen
    EXPECT_EQ(target->transform().position(), (Vector3{5, 5, 0}));
}

TEST_F(UIToolsTest, EveryMoveOfAVerticalViewChangesOnlyY) {
    view->movement = engine::ScrollView::Movement::Vertical;
    auto* table = SceneObject::Create("Table", panel->gameObject())->AddComponent<engine::Table>();
    SceneObject::Create("Row", table->gameObject())->AddComponent<engine::Sprite>();
    const std::function<void()> moves[] = {
        [&] { UITools::CenterOnScroll(&target->transform(), view); },
        [&] { UITools::CenterWidgetOnScroll(target, view); },
        [&] { UITools::AlignToLeftOnScroll(target, view, 5, false); },
        [&] { UITools::AlignToLeftOnScroll(target, view, 5, true); },
        [&] { UITools::AlignToLeftOnScrollVisible(target, view, table, 5, false); },
        [&] { UITools::AlignToRightOnScroll(target, view, 5); },
        [&] { UITools::AlignToTopOnScroll(target, view, 5); },
        [&] { UITools::AlignToBottomOnScroll(target, view, 5); },
    };
    for (const auto& move : moves) {
        panelTransform().SetLocalPosition({7, 0, 3});
        panel->clipOffset = {};
        move();
        Settle();
        Vector3 p = panelTransform().localPosition();
        EXPECT_EQ(p.x, 7);
        EXPECT_EQ(p.z, 3);
        EXPECT_NE(p.y, 0);
    }
}

TEST_F(UIToolsTest, AlignToTopWithNegativePaddingLeavesTheTargetBelowTheTopEdge) {
    UITools::AlignToTopOnScroll(target, view, -10);
    ASSERT_NE(panel->GetComponent<engine::SpringPanel>(), nullptr);
    EXPECT_EQ(panel->GetComponent<engine::SpringPanel>()->strength, 8);
    Settle();
    Vector3 gap = CornerGap(1);
    EXPECT_NEAR(gap.x, 0, 0.01);
    EXPECT_NEAR(gap.y, -10, 0.01);
    // The window stays where it was in the world; the content moved under it.
    EXPECT_NEAR(panel->worldCorners()[1].x, -100, 0.01);
    EXPECT_NEAR(panel->worldCorners()[1].y, 50, 0.01);

    engine::Log::Capture log;
    UITools::AlignToTopOnScroll(nullptr, view, 0);
    EXPECT_TRUE(log.Contains("null exit"));
    UITools::AlignToTopOnScroll(nullptr, nullptr, 0);
    EXPECT_EQ(log.Count("null exit"), 1u);
}

TEST_F(UIToolsTest, AlignLeftAtOnceMovesTheObjectButNotTheClipOffset) {
    UITools::AlignToLeftOnScroll(target, view, 4, true);
    EXPECT_EQ(panel->GetComponent<engine::SpringPanel>(), nullptr);
    EXPECT_EQ(panel->clipOffset, (engine::Vector2{0, 0}));
    // Target corner 0 at (290, -210), window corner 0 at (-100, -50): moved by the gap less the padding.
    EXPECT_EQ(panelTransform().localPosition(), (Vector3{-386, 164, 0}));
}

TEST_F(UIToolsTest, AlignLeftVisibleStopsAtTheTableEnd) {
    auto* table = SceneObject::Create("Table", panel->gameObject())->AddComponent<engine::Table>();
    auto* row = SceneObject::Create("Row", table->gameObject())->AddComponent<engine::Sprite>();
    row->SetDimensions(100, 20);
    row->transform().SetLocalPosition({330, -200, 0});  // the table ends at x 380
    engine::Log::Capture log;
    UITools::AlignToLeftOnScrollVisible(target, view, table, 0, true);
    // A would put x at -390; B, which keeps the table's end on the window's right edge, is further right.
    Vector3 p = panelTransform().localPosition();
    EXPECT_EQ(p, (Vector3{-280, 240, 0}));
    auto lines = log.Texts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "(-280.0, 240.0, 0.0)");
    EXPECT_EQ(lines[1], lines[0]);
}

TEST_F(UIToolsTest, CenterWidgetLogsItsOffsets) {
    engine::Log::Capture log;
    UITools::CenterWidgetOnScroll(target, view);
    EXPECT_TRUE(log.Contains("Local Offset (300.0, -200.0, 0.0)"));
    EXPECT_TRUE(log.Contains("centerPanel (0.0, 0.0, 0.0) Center target (300.0, -200.0, 0.0)"));
    Settle();
    Vector3 centre = panelTransform().InverseTransformPoint(
        (target->worldCorners()[0] + target->worldCorners()[2]) * 0.5f);
    Vector3 window =
        panelTransform().InverseTransformPoint((panel->worldCorners()[0] + panel->worldCorners()[2]) * 0.5f);
    EXPECT_NEAR((centre - window).Magnitude(), 0, 0.01);
}

TEST_F(UIToolsTest, RepeatingRoutinesRunOncePerFrame) {
    int centred = 0;
    auto* spring = engine::SpringPanel::Begin(panel->gameObject(), {}, 8);
    spring->SetEnabled(false);
    host->StartRoutine(UITools::DoCenterOnScroll(target, view, 5));
    for (int frame = 0; frame < 8; ++frame) {
        // Each centring re-enables the spring; count the frames on which it was restarted.
        if (spring->enabled()) ++centred;
        spring->SetEnabled(false);
        Engine::Step(kFrame);
    }
    EXPECT_EQ(centred, 5);

    host->StartRoutine(UITools::DoCenterOnScroll(target, view, 0));
    EXPECT_FALSE(spring->enabled());

    auto* table = SceneObject::Create("Table")->AddComponent<engine::Table>();
    for (auto [repeats, expected] : {std::pair{0, 1}, {1, 2}, {3, 4}}) {
        int before = table->repositionCount();
        host->StartRoutine(UITools::DoReposition(table, repeats));
        if (repeats >= 1) {
            EXPECT_EQ(table->repositionCount() - before, 2);
        }
        for (int i = 0; i < 5; ++i) Engine::Step(kFrame);
        EXPECT_EQ(table->repositionCount() - before, expected) << repeats;
    }
}

TEST_F(UIToolsTest, LineLocalSpaceStretchesAndTurnsTheSprite) {
    auto* sprite = SceneObject::Create("Line")->AddComponent<engine::Sprite>();
    struct Case {
        Vector3 start, end;
        int height;
        float angleZ;  // local euler z, 0..360
    };
    for (const Case& c : {Case{{0, 0, 0}, {10, 10, 0}, 14, 315}, Case{{0, 0, 0}, {-10, 10, 0}, 14, 45},
                          Case{{1, 1, 0}, {1, 1, 0}, 0, 0}, Case{{0, 0, 0}, {0, 2.5f, 0}, 2, 0},
                          Case{{0, 0, 0}, {0, -3.5f, 0}, 4, 180}}) {
        UITools::LineLocalSpace(sprite, c.start, c.end);
        EXPECT_EQ(sprite->height(), c.height);
        EXPECT_EQ(sprite->transform().localPosition(), c.start);
        EXPECT_NEAR(sprite->transform().localEulerAngles().z, c.angleZ, 0.01) << c.end.x;
    }
}

TEST_F(UIToolsTest, LineScalesTheHeightByTheSpritesWorldHeight) {
    auto* parent = SceneObject::Create("Scaled");
    parent->transform().SetLocalScale({2, 2, 1});
    auto* sprite = SceneObject::Create("Line", parent)->AddComponent<engine::Sprite>();
    sprite->SetDimensions(10, 10);  // 20 world units high
    UITools::Line(sprite, {0, 0, 0}, {0, 50, 0});
    EXPECT_EQ(sprite->height(), 25);
    EXPECT_EQ(sprite->transform().position(), (Vector3{0, 0, 0}));
}

}  // namespace
