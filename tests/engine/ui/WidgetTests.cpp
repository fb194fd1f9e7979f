/*
 * Tests widget geometry, alpha and clipping, cloning, the tweens, and how buttons react to taps,
 * presses and hover. Each test builds a small object tree, steps the engine by fixed amounts where
 * time matters, and compares the widget's state with values worked out by hand. Input goes through
 * InputCamera, which reaches a button through the HitArea on the same object. The fixture resets
 * engine and input around each test, since both keep state outside the objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

using namespace engine;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset here as well as in TearDown, so a test does not depend on what ran before it.
        Engine::Reset();
        InputCamera::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        InputCamera::Reset();
    }
};

TEST_F(WidgetTest, CornersFollowPivotSizeAndTransform) {
    auto* o = SceneObject::Create("w");
    auto* w = o->AddComponent<Sprite>();
    w->SetDimensions(40, 20);
    w->SetPivot(Widget::Pivot::BottomLeft);
    o->transform().SetLocalPosition({10, 5, 0});
    o->transform().SetLocalScale({2, 2, 1});
    auto c = w->worldCorners();
    EXPECT_EQ(c[0], (Vector3{10, 5, 0}));
    // Corners run from bottom left (0) over top left (1) to top right (2). The 40 by 20 sprite at
    // scale 2 covers 80 by 40, so this one is (10 + 80, 5 + 40).
    EXPECT_EQ(c[2], (Vector3{90, 45, 0}));

    w->SetPivot(Widget::Pivot::Center);
    c = w->worldCorners();
    // With the pivot in the centre the same 80 by 40 spreads evenly around (10, 5): 10 - 40 = -30
    // and 5 - 20 = -15.
    EXPECT_EQ(c[0], (Vector3{-30, -15, 0}));
    EXPECT_EQ(c[1], (Vector3{-30, 25, 0}));
}

TEST_F(WidgetTest, AlphaIsTheColourAlphaAndPanelsMultiply) {
    auto* root = SceneObject::Create("panel");
    auto* panel = root->AddComponent<Panel>();
    auto* child = SceneObject::Create("label", root);
    auto* label = child->AddComponent<Label>();
    label->SetColor({1, 0, 0, 1});
    label->SetAlpha(0.5f);
    panel->SetAlpha(0.5f);
    EXPECT_EQ(label->color(), (Color{1, 0, 0, 0.5f}));
    // The panel's alpha multiplies in only here, 0.5 * 0.5; the label's own colour keeps 0.5.
    EXPECT_FLOAT_EQ(label->finalAlpha(), 0.25f);
    label->SetText("Hi");
    EXPECT_EQ(label->text(), "Hi");
}

TEST_F(WidgetTest, AClippingPanelSeesTheWidgetsThatReachIntoItsWindow) {
    auto* root = SceneObject::Create("panel");
    root->transform().SetLocalPosition({1000, 0, 0});
    auto* panel = root->AddComponent<Panel>();
    // Centre and size, measured from the panel: x from -150 to 150 and y from -100 to 100. The
    // panel itself stands at 1000, so comparing world positions with these numbers would fail.
    panel->baseClipRegion = {0, 0, 300, 200};
    auto* row = SceneObject::Create("row", root)->AddComponent<Sprite>();
    row->SetDimensions(100, 100);
    // The row reaches 50 to each side. At x 190 it spans 140 to 240 and still overlaps the window
    // by 10; at 210 it starts at 160, outside. At y -160 its top is -110, out of view until a
    // clipOffset of -100 moves the window to -200 to 0.
    struct Case {
        Vector3 at;
        Vector2 clipOffset;
        bool visible;
    } cases[] = {
        {{0, 0, 0}, {0, 0}, true},     {{190, 0, 0}, {0, 0}, true},     {{210, 0, 0}, {0, 0}, false},
        {{0, -160, 0}, {0, 0}, false}, {{0, -160, 0}, {0, -100}, true}, {{-260, 0, 0}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        row->transform().SetLocalPosition(c.at);
        panel->clipOffset = c.clipOffset;
        panel->clipping = Panel::Clipping::SoftClip;
        EXPECT_EQ(panel->IsVisible(*row), c.visible) << c.at.x << ", " << c.at.y;
        // Without clipping nothing is out of view.
        panel->clipping = Panel::Clipping::None;
        EXPECT_TRUE(panel->IsVisible(*row));
    }
}

TEST_F(WidgetTest, CloneKeepsWidgetState) {
    auto* o = SceneObject::Create("s");
    auto* s = o->AddComponent<Sprite>();
    s->SetSpriteName("flag_5");
    s->SetFillAmount(0.25f);
    s->SetAlpha(0.3f);
    s->SetDepth(7);
    auto* copy = SceneObject::Instantiate(*o)->GetComponent<Sprite>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->spriteName(), "flag_5");
    EXPECT_FLOAT_EQ(copy->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(copy->alpha(), 0.3f);
    EXPECT_EQ(copy->depth(), 7);
}

TEST_F(WidgetTest, TweenPlaysOnRealTimeAtTimeScaleZeroAndCallsBackOnce) {
    auto* o = SceneObject::Create("s");
    auto* s = o->AddComponent<Sprite>();
    s->SetAlpha(0);
    Time::SetTimeScale(0);
    auto* tween = TweenAlpha::Begin(o, 0.1f, 1);
    int finished = 0;
    tween->onFinished.Add([&] { ++finished; });
    Engine::Step(0.05f);
    // Half of the 0.1 s has passed, so alpha is halfway from the 0 it had at Begin to 1.
    EXPECT_NEAR(s->alpha(), 0.5f, 1e-4);
    EXPECT_TRUE(tween->isPlaying());
    Engine::Step(0.05f);
    EXPECT_FLOAT_EQ(s->alpha(), 1);
    EXPECT_FALSE(tween->isPlaying());
    // One step beyond the end, to show that the callback is not repeated.
    Engine::Step(0.05f);
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetTest, TweenWithZeroDurationEndsAtOnce) {
    auto* o = SceneObject::Create("s");
    TweenPosition::Begin(o, 0, {3, 4, 0});
    // No step has been taken yet: with zero duration the target is set inside Begin.
    EXPECT_EQ(o->transform().localPosition(), (Vector3{3, 4, 0}));
    auto* scale = TweenScale::Begin(o, 0.2f, {2, 2, 2});
    // Five steps are 0.25 s, one more than the 0.2 s needs, so rounding in the sum cannot leave
    // the tween short of its end.
    for (int i = 0; i < 5; ++i) Engine::Step(0.05f);
    EXPECT_EQ(o->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(scale->isPlaying());
}

TEST_F(WidgetTest, SizeTweensMoveTheWidgetsWidthAndHeightInWholeUnits) {
    auto* o = SceneObject::Create("dot");
    auto* widget = o->AddComponent<Sprite>();
    auto* width = o->AddComponent<TweenWidth>();
    auto* height = o->AddComponent<TweenHeight>();
    width->from = height->from = 8;
    width->to = 16;
    height->to = 13;
    width->duration = height->duration = 0.2f;
    Engine::Step(0.05f);
    // A quarter of the 0.2 s has passed: 8 + 8 / 4 = 10. The tweens were only added and set up, so
    // they start without a call to Begin.
    EXPECT_EQ(widget->width(), 10);
    EXPECT_EQ(widget->height(), 9) << "8 + 5 / 4, rounded";
    for (int i = 0; i < 4; ++i) Engine::Step(0.05f);
    EXPECT_EQ(widget->width(), 16);
    EXPECT_EQ(widget->height(), 13);
    EXPECT_FALSE(width->isPlaying());
}

TEST_F(WidgetTest, TapReachesOnlyButtonsWithAnEnabledHitArea) {
    auto* o = SceneObject::Create("button");
    o->AddComponent<Sprite>();
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // A button counts as enabled only through its hit area; without one, a tap finds nothing to
    // reach.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(InputCamera::Tap(o));

    auto* area = o->AddComponent<HitArea>();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(InputCamera::Tap(o));
    EXPECT_EQ(clicks, 1);

    // Switching the button off disables the HitArea itself, which is what keeps the tap away.
    button->SetIsEnabled(false);
    EXPECT_FALSE(area->enabled());
    EXPECT_FALSE(InputCamera::Tap(o));
    o->SetActive(false);
    // The area is enabled again on an inactive object, so the tap below can fail only because of
    // the object.
    area->SetEnabled(true);
    EXPECT_FALSE(InputCamera::Tap(o));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonTweensToPressedAndBack) {
    auto* o = SceneObject::Create("button");
    auto* sprite = o->AddComponent<Sprite>();
    // Set before the button is added, as the button takes the sprite's colour as its default and
    // returns to it after a press.
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    o->AddComponent<HitArea>();
    auto* button = o->AddComponent<Button>();
    button->duration = 0.1f;
    EXPECT_EQ(button->defaultColor(), (Color{0.2f, 0.4f, 0.6f, 1}));

    InputCamera::Press(o);
    // 0.15 s, longer than the 0.1 s the colour tween takes, so the sprite has arrived at its
    // target.
    for (int i = 0; i < 3; ++i) Engine::Step(0.05f);
    EXPECT_EQ(sprite->color(), button->pressed);
    // Dragging onto nothing moves the finger off the button, and the colour goes back before the
    // release.
    InputCamera::Drag(nullptr, {5, 0});
    for (int i = 0; i < 3; ++i) Engine::Step(0.05f);
    EXPECT_EQ(sprite->color(), button->defaultColor());
    InputCamera::Release();
    EXPECT_EQ(button->state(), ButtonColor::State::Normal);

    InputCamera::Tap(o);  // a tap on a touch screen leaves no hover behind
    EXPECT_EQ(button->state(), ButtonColor::State::Normal);
    // With a mouse the pointer stays over the button, so a tap ends in Hover and not in Normal.
    InputCamera::SetCurrentScheme(InputCamera::ControlScheme::Mouse);
    InputCamera::SetHoveredObject(o);
    EXPECT_EQ(button->state(), ButtonColor::State::Hover);
    InputCamera::Tap(o);
    EXPECT_EQ(button->state(), ButtonColor::State::Hover);
}

}  // namespace
