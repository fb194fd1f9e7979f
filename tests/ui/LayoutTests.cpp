/*
 * Checks the components that lay out or scale interface objects: a horizontal row, two fits into a
 * clipping panel and a grid shift. The helpers build their objects inactive, so a test can set
 * options first and then activate the object, which starts the layout. Further runs are provoked
 * by stepping frames, changing the screen resolution or invoking the layer notification. To see
 * whether a run took place, tests spoil a width or scale by hand and look whether it is restored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "tests/support/EngineTest.h"
#include "ui/FitGridInPanel.h"
#include "ui/NavigationManager.h"
#include "ui/QZUIHorizontalLayout.h"
#include "ui/ScaleToFitHorizontally.h"
#include "ui/ScaleToFitInPanel.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60;

class LayoutTest : public testsupport::EngineTest {
protected:
    // An inactive row 1000 wide with children of the given names.
    QZUIHorizontalLayout* Row(const std::vector<std::string>& names) {
        auto* o = SceneObject::Create("Row");
        // Kept inactive while children are added: a layout that ran now would miss them.
        o->SetActive(false);
        auto* container = o->AddComponent<engine::Sprite>();
        container->SetDimensions(1000, 50);
        auto* layout = o->AddComponent<QZUIHorizontalLayout>();
        layout->container = container;
        for (const auto& name : names) SceneObject::Create(name, o)->AddComponent<engine::Sprite>();
        return layout;
    }
    // Measured from the row's centre, so a row 1000 wide reaches from -500 to 500.
    static float X(QZUIHorizontalLayout* layout, const char* child) {
        return layout->gameObject()->FindChild(child)->transform().localPosition().x;
    }

    // A clipping panel 800 x 600 with an object holding content `width` x `height` wide under it.
    template <class Fit>
    Fit* Fitted(int width, int height) {
        auto* p = SceneObject::Create("Panel");
        panel = p->AddComponent<engine::Panel>();
        panel->clipping = engine::Panel::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 800, 600};
        auto* o = SceneObject::Create("Content", p);
        o->SetActive(false);
        // Off centre on both axes, so a test can tell the centred axis from the one left alone.
        o->transform().SetLocalPosition({50, 20, 0});
        SceneObject::Create("Widget", o)->AddComponent<engine::Sprite>()->SetDimensions(width, height);
        return o->AddComponent<Fit>();
    }

    engine::Panel* panel = nullptr;
};

TEST_F(LayoutTest, ChildrenShareTheWidthSortedByName) {
    auto* layout = Row({"B", "A", "C"});
    layout->gameObject()->SetActive(true);
    auto* a = layout->gameObject()->FindChild("A")->GetComponent<engine::Sprite>();
    // 1000 / 3 is 333 in whole units. The centres lie half a share in and then one share apart:
    // 166.5, 499.5 and 832.5 from the left edge.
    EXPECT_EQ(a->width(), 333);
    EXPECT_FLOAT_EQ(X(layout, "A"), -500 + 166.5f);
    EXPECT_FLOAT_EQ(X(layout, "B"), -500 + 499.5f);
    EXPECT_FLOAT_EQ(X(layout, "C"), -500 + 832.5f);

    auto* unsorted = Row({"b", "a"});
    unsorted->sorted = false;
    unsorted->gameObject()->SetActive(true);
    // Unsorted children keep the order they were created in, so b stays left of a.
    EXPECT_LT(X(unsorted, "b"), X(unsorted, "a"));
}

TEST_F(LayoutTest, InactiveChildrenAndLateChildren) {
    auto* layout = Row({"A", "B"});
    // With the default settings an inactive child takes no share, so A gets the whole 1000; with
    // hideInactive off, B still counts and A gets 1000 / 2 = 500.
    layout->gameObject()->FindChild("B")->SetActive(false);
    layout->gameObject()->SetActive(true);
    EXPECT_EQ(layout->gameObject()->FindChild("A")->GetComponent<engine::Sprite>()->width(), 1000);

    auto* all = Row({"A", "B"});
    all->hideInactive = false;
    all->gameObject()->FindChild("B")->SetActive(false);
    all->gameObject()->SetActive(true);
    EXPECT_EQ(all->gameObject()->FindChild("A")->GetComponent<engine::Sprite>()->width(), 500);

    // A child added later is not laid out, even when the screen changes.
    auto* late = SceneObject::Create("Late", all->gameObject())->AddComponent<engine::Sprite>();
    // A position the layout would overwrite if it took this child in; neither the resolution
    // change nor the layer notification may do so.
    late->transform().SetLocalPosition({7, 0, 0});
    engine::Screen::SetResolution(800, 600);
    Engine::Step(kFrame);
    NavigationManager::onLayerChanged.Invoke();
    Engine::Step(kFrame);
    EXPECT_EQ(late->transform().localPosition().x, 7);
    EXPECT_EQ(late->width(), 100);
}

TEST_F(LayoutTest, LayoutRunsAgainInTheFrameAfterATrigger) {
    auto* layout = Row({"A"});
    layout->gameObject()->SetActive(true);
    auto* a = layout->gameObject()->FindChild("A")->GetComponent<engine::Sprite>();
    // A width of 10 serves as a marker: a layout run sets it back to 1000, and without one it
    // stays.
    a->SetWidth(10);
    Engine::Step(kFrame);  // the second run of the enable
    EXPECT_EQ(a->width(), 1000);
    a->SetWidth(10);
    Engine::Step(kFrame);
    // Activation accounts for one run at once and one in the next frame; after that, frames alone
    // trigger nothing.
    EXPECT_EQ(a->width(), 10);

    engine::Screen::SetResolution(1024, 768);
    Engine::Step(kFrame);
    EXPECT_EQ(a->width(), 1000);
    layout->gameObject()->SetActive(false);
    a->SetWidth(10);
    // An inactive row does not react to the screen, so the marker must survive.
    engine::Screen::SetResolution(1280, 720);
    Engine::Step(kFrame);
    EXPECT_EQ(a->width(), 10);
}

TEST_F(LayoutTest, ScaleToFitHorizontallyFitsSixFramesThenStops) {
    auto* fit = Fitted<ScaleToFitHorizontally>(1000, 100);
    fit->centerHorizontally = true;
    fit->gameObject()->SetActive(true);
    // More frames than the component uses, to show that it switches itself off and stays off.
    for (int i = 0; i < 10; ++i) Engine::Step(kFrame);
    // 0.72 times the content's 1000 is 720, nine tenths of the panel's 800.
    EXPECT_FLOAT_EQ(fit->transform().localScale().x, 0.72f);
    EXPECT_NEAR(fit->transform().localPosition().x, 0, 1e-3);  // centred on the bottom edge's middle
    EXPECT_EQ(fit->transform().localPosition().y, 20);
    EXPECT_EQ(fit->timesScaled, 5);
    EXPECT_FALSE(fit->enabled());

    // A notification fits once more while it stays disabled.
    fit->transform().SetLocalScale({1, 1, 1});
    NavigationManager::onLayerChanged.Invoke();
    // Checked without a step in between: the notification fits at once, inside Invoke.
    EXPECT_FLOAT_EQ(fit->transform().localScale().x, 0.72f);
    EXPECT_FALSE(fit->enabled());
}

TEST_F(LayoutTest, ScaleToFitHorizontallyOptions) {
    auto* shrink = Fitted<ScaleToFitHorizontally>(400, 100);
    shrink->centerHorizontally = true;
    shrink->schrinkOnly = true;
    shrink->gameObject()->SetActive(true);
    Engine::Step(kFrame);
    // Filling 720 from a width of 400 would take a scale of 1.8, which schrinkOnly rules out.
    EXPECT_EQ(shrink->transform().localScale().x, 1);

    // No centring option is set here: even content wider than the panel keeps its scale and
    // position.
    auto* still = Fitted<ScaleToFitHorizontally>(1000, 100);
    still->gameObject()->SetActive(true);
    Engine::Step(kFrame);
    EXPECT_EQ(still->transform().localScale().x, 1);
    EXPECT_EQ(still->transform().localPosition(), (Vector3{50, 20, 0}));

    // No content: nothing changes and the run does not count.
    auto* empty = Fitted<ScaleToFitHorizontally>(0, 0);
    empty->centerHorizontally = true;
    empty->gameObject()->SetActive(true);
    Engine::Step(kFrame);
    EXPECT_EQ(empty->timesScaled, 0);

    // No panel to be found: nothing.
    auto* lone = SceneObject::Create("Lone");
    lone->AddComponent<engine::Sprite>()->SetDimensions(1000, 10);
    auto* orphan = lone->AddComponent<ScaleToFitHorizontally>();
    orphan->centerHorizontally = true;
    Engine::Step(kFrame);
    EXPECT_EQ(lone->transform().localScale().x, 1);
    EXPECT_EQ(orphan->timesScaled, 0);
}

TEST_F(LayoutTest, ScaleToFitInPanelFitsTheHeightEveryFrame) {
    auto* fit = Fitted<ScaleToFitInPanel>(100, 1000);
    fit->centerVertically = true;
    fit->gameObject()->SetActive(true);
    for (int i = 0; i < 10; ++i) Engine::Step(kFrame);
    // The same nine tenths, now of the height: 600 * 0.9 / 1000 = 0.54.
    EXPECT_FLOAT_EQ(fit->transform().localScale().y, 0.54f);
    EXPECT_NEAR(fit->transform().localPosition().y, 0, 1e-3);
    EXPECT_EQ(fit->transform().localPosition().x, 50);
    // Unlike the horizontal fit this one never retires, so the scale spoiled below is put right by
    // the very next frame.
    EXPECT_TRUE(fit->enabled());
    fit->transform().SetLocalScale({1, 1, 1});
    Engine::Step(kFrame);
    // The height decides the factor, but the x scale gets it too, so the content keeps its
    // proportions.
    EXPECT_FLOAT_EQ(fit->transform().localScale().x, 0.54f);
}

TEST_F(LayoutTest, GridShiftsOnceFromItsFirstPosition) {
    auto* p = SceneObject::Create("Panel")->AddComponent<engine::Panel>();
    p->clipping = engine::Panel::Clipping::SoftClip;
    p->baseClipRegion = {0, 0, 800, 600};
    auto* o = SceneObject::Create("Grid");
    o->SetActive(false);
    o->transform().SetLocalPosition({100, 5, 1});
    auto* grid = o->AddComponent<engine::Grid>();
    auto* fit = o->AddComponent<FitGridInPanel>();
    fit->panel = p;
    fit->doCentre = true;
    // Activated twice: the shift of -200 takes x from 100 to -100, and applying it again to the
    // shifted position would give -300.
    for (int i = 0; i < 2; ++i) {
        o->SetActive(true);
        EXPECT_EQ(o->transform().localPosition(), (Vector3{-100, 5, 1}));
        o->SetActive(false);
    }
    // The grid was never assigned; the component found it on its own object.
    EXPECT_EQ(fit->myGrid(), grid);
    // Without a panel there is nothing to fit into, so activation must leave the new position as
    // it is.
    fit->panel = nullptr;
    o->transform().SetLocalPosition({3, 3, 3});
    o->SetActive(true);
    EXPECT_EQ(o->transform().localPosition(), (Vector3{3, 3, 3}));
}

}  // namespace
