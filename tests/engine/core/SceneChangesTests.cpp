// The scene changes count: raised by every change a viewer of the scene could see, left alone by the ones
// that move things about.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace scenechangestest {

using engine::SceneObject;

// Does not override ReadByViewers, and serves the cases where a component is added, enabled,
// disabled or destroyed.
class Marker : public engine::Component {};

// What a viewer reads, as a label's text.
class Text : public engine::Component {
public:
    // This is what makes a flattened scale matter: the same kind of change raises the count over a
    // Text and not over an object without one.
    bool ReadByViewers() const override { return true; }
};

// A parent with two children: the first with a component and a text under it, the second inactive with
// nothing that viewers read.
struct Tree {
    // Members are initialised in the order they are declared, and each line uses pointers from the
    // ones above it, so the order must stay.
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* first = SceneObject::Create("First", parent);
    SceneObject* second = SceneObject::Create("Second", parent);
    Marker* marker = first->AddComponent<Marker>();
    // Sits on a child of First, not on First itself, so a scale set on First has to be judged by
    // what lies below it.
    Text* text = SceneObject::Create("Text", first)->AddComponent<Text>();
    Tree() { second->SetActive(false); }
};

struct Case {
    const char* change;
    std::function<void(Tree&)> make;
    // False means that the count must stay exactly as it was.
    bool raises;
};

class SceneChangesTest : public testsupport::EngineTest {};

TEST_F(SceneChangesTest, ChangesThatAViewerSeesRaiseTheCountAndMovesDoNot) {
    // Gives the "a scene loaded" case a scene to load by name.
    engine::SceneManager::Register("SceneChangesEmpty", [] {});
    // The first child's transform set so.
    auto scale = [](engine::Vector3 s) { return [s](Tree& t) { t.first->transform().SetLocalScale(s); }; };
    auto scaleSecond = [](engine::Vector3 s) {
        // The vector is captured by value, as the parameter is gone by the time the loop calls the
        // returned function.
        return [s](Tree& t) { t.second->transform().SetLocalScale(s); };
    };
    auto place = [](engine::Vector3 p) { return [p](Tree& t) { t.first->transform().SetLocalPosition(p); }; };
    auto turn = [](engine::Vector3 e) {
        return [e](Tree& t) { t.first->transform().SetLocalEulerAngles(e); };
    };
    // The cases that raise the count come first, then those that must not. Among the scales over a
    // text, {0, 1, 1} and {1, 0, 1} raise it, while {1, 1, 0} is flat only in depth and does not.
    // Several others repeat a state the tree already has, such as the name "First".
    const std::vector<Case> cases = {
        {"an object made at the root", [](Tree&) { SceneObject::Create("New"); }, true},
        {"an object made under another", [](Tree& t) { SceneObject::Create("New", t.first); }, true},
        {"a copy of a tree", [](Tree& t) { SceneObject::Instantiate(*t.parent); }, true},
        {"an object destroyed", [](Tree& t) { engine::Object::DestroyImmediate(t.first); }, true},
        {"an object deactivated", [](Tree& t) { t.first->SetActive(false); }, true},
        {"an inactive object activated", [](Tree& t) { t.second->SetActive(true); }, true},
        {"an object moved in the tree", [](Tree& t) { t.second->SetParent(t.first); }, true},
        {"an object moved to the root", [](Tree& t) { t.second->SetParent(nullptr); }, true},
        {"an object moved among its siblings", [](Tree& t) { t.second->SetAsFirstSibling(); }, true},
        {"an object renamed", [](Tree& t) { t.first->SetName("Renamed"); }, true},
        {"a component added", [](Tree& t) { t.second->AddComponent<Marker>(); }, true},
        {"a component disabled", [](Tree& t) { t.marker->SetEnabled(false); }, true},
        {"a component destroyed", [](Tree& t) { engine::Object::DestroyImmediate(t.marker); }, true},
        {"a scene loaded", [](Tree&) { engine::SceneManager::LoadScene("SceneChangesEmpty"); }, true},
        {"a scale of nothing across over a text", scale({0, 1, 1}), true},
        {"a scale of nothing up over a text", scale({1, 0, 1}), true},
        {"the active state set again", [](Tree& t) { t.first->SetActive(true); }, false},
        {"the same name", [](Tree& t) { t.first->SetName("First"); }, false},
        {"the same place among siblings", [](Tree& t) { t.first->SetAsFirstSibling(); }, false},
        {"an enabled component enabled", [](Tree& t) { t.marker->SetEnabled(true); }, false},
        {"a move", place({3, 4, 5}), false},
        {"a turn", turn({0, 0, 90}), false},
        {"a scale that grows", scale({2, 3, 1}), false},
        {"a scale of nothing in depth", scale({1, 1, 0}), false},
        {"a scale of nothing over nothing read", scaleSecond({0, 0, 1}), false},
        {"a tag and a layer",
         [](Tree& t) {
             t.first->SetTag("Player");
             t.first->SetLayer(5);
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world and tree, since many of them destroy, move or rename what
        // the next one needs.
        engine::Engine::Reset();
        Tree tree;
        // Read only after the tree is built, because making objects and adding components raises
        // the count too.
        const uint64_t before = engine::SceneChanges::Count();
        c.make(tree);
        // Asks only whether the count differs, not by how much, so a change made of several steps
        // may raise it more than once.
        EXPECT_EQ(engine::SceneChanges::Count() != before, c.raises) << c.change;
    }
}

// A scale that comes back from nothing raises the count as much as the one that went to nothing.
TEST_F(SceneChangesTest, AScaleBackFromNothingRaisesTheCount) {
    Tree tree;
    tree.first->transform().SetLocalScale({1, 0, 1});
    // Taken after the scale went to nothing, so that the first raise cannot pass for the second.
    // From here only the height changes, from 0 to 0.5.
    const uint64_t hidden = engine::SceneChanges::Count();
    tree.first->transform().SetLocalScale({1, 0.5f, 1});
    EXPECT_NE(engine::SceneChanges::Count(), hidden);
}

}  // namespace scenechangestest
