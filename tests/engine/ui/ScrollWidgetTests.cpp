/*
 * Tests a spring that scrolls a clipped panel and a table that places its children. The spring is
 * stepped at time scale zero until it has settled, then content, window and event count are
 * compared. The table is laid out by an explicit Reposition, and its widget bounds are checked
 * against the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ScrollWidgetTest : public testsupport::EngineTest {};

TEST_F(ScrollWidgetTest, SpringSlidesTheContentUnderAStillWindowOnRealTime) {
    auto* o = SceneObject::Create("Panel");
    auto* panel = o->AddComponent<Panel>();
    panel->clipping = Panel::Clipping::SoftClip;
    auto window = panel->worldCorners();
    int finished = 0;
    Time::SetTimeScale(0);
    SpringPanel::Begin(o, {-50, 20, 0}, 8)->onFinished.Add([&] { ++finished; });
    SpringPanel::Begin(o, {-100, 40, 0}, 8);  // replaces the running spring
    EXPECT_EQ(o->GetComponents<SpringPanel>().size(), 1u);
    for (int i = 0; i < 300; ++i) Engine::Step(1.0f / 60);
    EXPECT_EQ(o->transform().localPosition(), (Vector3{-100, 40, 0}));
    // The window is offset against the content: local position plus clipOffset stays zero, which
    // keeps the world corners where they were.
    EXPECT_EQ(panel->clipOffset, (Vector2{100, -40}));
    EXPECT_EQ(panel->worldCorners(), window);
    // Giving the running spring a new target raises no finish of its own.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(o->GetComponent<SpringPanel>()->enabled());
}

TEST_F(ScrollWidgetTest, TableLaysOutActiveChildrenInRowsAndBoundsEncloseWidgets) {
    auto* t = SceneObject::Create("Table");
    auto* table = t->AddComponent<Table>();
    table->columns = 2;
    table->sorting = Table::Sorting::Alphabetic;
    for (const char* name : {"c", "a", "hidden", "b"}) {
        auto* child = SceneObject::Create(name, t);
        child->AddComponent<Sprite>()->SetDimensions(name[0] == 'a' ? 40 : 20, 10);
        if (name[0] == 'h') child->SetActive(false);
    }
    table->Reposition();
    // a | b on the first row, c below a; the first column is as wide as a.
    EXPECT_EQ(t->FindChild("a")->transform().localPosition(), (Vector3{20, -5, 0}));
    // b's centre is a's width plus half its own, 40 + 10 = 50. c sits flush left in its column, so
    // its centre is at 10, not 20.
    EXPECT_EQ(t->FindChild("b")->transform().localPosition(), (Vector3{50, -5, 0}));
    EXPECT_EQ(t->FindChild("c")->transform().localPosition(), (Vector3{10, -15, 0}));

    WidgetBounds b = Widget::CalculateAbsoluteWidgetBounds(t);
    // The hidden child is left out: 20 by 10 around the origin, it would stretch the bounds to x =
    // -10 and y = 5.
    EXPECT_EQ(b.min, (Vector3{0, -20, 0}));
    EXPECT_EQ(b.max, (Vector3{60, 0, 0}));
    EXPECT_TRUE(Widget::CalculateAbsoluteWidgetBounds(SceneObject::Create("Empty")).empty);
}

}  // namespace
