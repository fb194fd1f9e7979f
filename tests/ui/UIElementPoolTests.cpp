/*
 * Checks how UIElementPool hands out copies of a template row, takes them back and reuses them.
 * The fixture gives the pool a table as parent and a row with a known size and pose, so that each
 * test can tell what a copy took from the template. Rows move between a used and a free list, and
 * the tests follow single rows by pointer through both. The last test covers a pool without parent
 * or template.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Table.h"
#include "ui/UIElementPool.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;

namespace {

class UIElementPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        table = SceneObject::Create("Table");
        table->SetLayer(5);
        table->AddComponent<engine::Table>();
        row = SceneObject::Create("Row");
        // With the scale of (2, 0.5) set below, 120 x 30 becomes the scaled size 240 x 15.
        row->AddComponent<engine::Label>()->SetDimensions(120, 30);
        row->transform().SetLocalPosition({4, 5, 6});
        row->transform().SetLocalScale({2, 0.5f, 1});
        pool.Init(table, row);
    }
    void TearDown() override { Engine::Reset(); }

    SceneObject* table = nullptr;
    SceneObject* row = nullptr;
    UIElementPool pool;
};

TEST_F(UIElementPoolTest, ClearedRowsComeBackInTheirFormerOrder) {
    // Init hides the template itself, so only its copies appear in the table.
    EXPECT_FALSE(row->activeSelf());
    pool.indexed = true;
    pool.indexPrefix = "Room";
    std::vector<SceneObject*> first;
    for (int i = 0; i < 3; ++i) first.push_back(pool.NextElement<SceneObject>(true));
    // Numbers start at 1 and are padded to five digits, so the third row ends in 00003.
    EXPECT_EQ(first[2]->name(), "Room00003");
    EXPECT_EQ(first[0]->parent(), table);
    EXPECT_EQ(first[0]->layer(), 5);
    // The template stands at (4, 5, 6), but its pose is dropped unless keepOriginalTransform is
    // set.
    EXPECT_EQ(first[0]->transform().localPosition(), Vector3::zero());

    // A reused row moved under the same parent stays where it was put.
    first[0]->transform().SetLocalPosition({9, 9, 0});
    pool.ClearAndInit(true);
    EXPECT_EQ(pool.usedCount(), 0);
    auto* a = pool.NextElement<engine::Label>(true);
    auto* b = pool.NextElement<engine::Label>(true);
    pool.HideUnused();
    EXPECT_EQ(a->gameObject(), first[0]);
    EXPECT_EQ(b->gameObject(), first[1]);
    EXPECT_EQ(first[0]->name(), "Room00001");
    EXPECT_EQ(first[0]->transform().localPosition(), (Vector3{9, 9, 0}));
    EXPECT_TRUE(first[0]->activeSelf() && first[1]->activeSelf());
    EXPECT_FALSE(first[2]->activeSelf());
    // Three rows were made and two are in use again, which leaves one in the free list.
    EXPECT_EQ(pool.poolObjects.size(), 1u);
}

TEST_F(UIElementPoolTest, DestroyedFreeRowsAreReplacedAndRowsChangeParent) {
    auto* made = pool.NextElement<SceneObject>(false);
    EXPECT_FALSE(made->activeSelf());
    pool.ClearPool(false);
    // The row dies while it waits in the free list. The pool has to pass over the dead entry and
    // make a new row.
    engine::Object::DestroyImmediate(made);
    auto* other = SceneObject::Create("Other");
    auto* fresh = pool.NextElement<SceneObject>(other, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->parent(), other);

    // Back to the pool's own parent, keeping the template's pose.
    pool.keepOriginalTransform = true;
    pool.ClearPool(true);
    EXPECT_EQ(pool.NextElement<SceneObject>(true), fresh);
    EXPECT_EQ(fresh->parent(), table);
    EXPECT_EQ(fresh->transform().localScale(), (Vector3{2, 0.5f, 1}));
    EXPECT_EQ(fresh->transform().position(), (Vector3{4, 5, 6}));

    // The row leaves the used list without being hidden.
    pool.RemoveFromUsed(fresh);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(pool.usedCount(), 0);
    pool.RemoveFromUsed(nullptr);

    auto* loose = pool.CreateNewNotInPool<SceneObject>();
    EXPECT_TRUE(loose->activeSelf());
    // The one row counted is the one just released; the loose copy is in neither list.
    EXPECT_EQ(pool.poolObjects.size() + pool.usedObjects.size(), 1u);

    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<SceneObject> kept = fresh;
    pool.DestroyAll();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(pool.poolObjects.empty() && pool.usedObjects.empty());
}

TEST_F(UIElementPoolTest, TemplateSizesAndMissingArguments) {
    EXPECT_EQ(pool.templateWidth(), 120);
    EXPECT_EQ(pool.templateHeight(), 30);
    EXPECT_FLOAT_EQ(pool.templateWidthScaled(), 240);
    EXPECT_FLOAT_EQ(pool.templateHeightScaled(), 15);

    pool.NextElement<SceneObject>(true);
    pool.RepositionTable(true);
    EXPECT_EQ(table->GetComponent<engine::Table>()->repositionCount(), 1);

    UIElementPool empty;
    empty.Init();
    EXPECT_EQ(empty.NextElement<SceneObject>(true), nullptr);
    EXPECT_EQ(empty.CreateNewNotInPool<engine::Label>(), nullptr);
    EXPECT_EQ(empty.templateWidth(), 0);
    EXPECT_EQ(empty.templateWidthScaled(), 0);
    empty.RepositionTable(false);
    empty.Init(nullptr, SceneObject::Create("Bare"));
    EXPECT_EQ(empty.templateHeight(), 0);  // a template without a widget
}

}  // namespace
