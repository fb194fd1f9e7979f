/*
 * Checks the navigation stack: what pushing, popping and replacing layers does to their order,
 * their visibility, the entered layer and the change event. Most tests use a fixture with four
 * layers, A to D, and compare short strings of their names. The NavigationStartTest cases build
 * their own worlds to watch the manager being created and the loading cover fading, with time
 * moved on by Engine::Step. The last tests drive the stack through buttons. The manager instance,
 * its event and the time scale are global, so the world is reset around the tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/NavigationButton.h"

using namespace engine;
using uitest::CountingLayer;

namespace {

// A marker type carried by D alone, so that lookups by component type have exactly one layer to
// find.
class OtherScreen : public Component {};

// Holds a fresh scene with the layers A to D, which start inactive and off the stack, and counts
// onLayerChanged calls in `events`.
class NavigationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the subscription, because the reset also drops the subscribers of the
        // static event.
        uitest::ResetWorld();
        NavigationManager::onLayerChanged.Add([this] { ++events; });
        scene.Build();
        for (const char* name : {"A", "B", "C", "D"}) layers[name] = scene.Layer(name);
        layers["D"]->gameObject()->AddComponent<OtherScreen>();
    }
    void TearDown() override { uitest::ResetWorld(); }

    NavigationManager& nav() { return *scene.nav; }
    // Throws on an unknown name, where operator[] would quietly add a null layer.
    SceneObject* L(const std::string& name) { return layers.at(name)->gameObject(); }

    // Lists the stack bottom first, separated by spaces. A layer pushed twice is named twice, as
    // in "A B A".
    std::string Stack() const {
        std::string s;
        for (const auto& e : scene.nav->history) s += (s.empty() ? "" : " ") + e.layerObject->name();
        return s;
    }
    // Walks the map, not the stack, so names come out in alphabetical order and each at most once,
    // whatever the stack looks like.
    std::string Where(const std::function<bool(CountingLayer&)>& test) const {
        std::string s;
        for (const auto& [name, layer] : layers)
            if (test(*layer)) s += name;
        return s;
    }
    std::string Visible() const {
        return Where([](CountingLayer& l) { return l.gameObject()->activeSelf(); });
    }
    std::string Entered() const {
        return Where([](CountingLayer& l) { return l.isEntered; });
    }

    uitest::NavigationScene scene;
    // Raw pointers into the current scene. They must be filled again whenever the scene is
    // rebuilt.
    std::map<std::string, CountingLayer*> layers;
    int events = 0;
};

// One row of the table. `arrange` builds the starting stack and `act` is the step under test;
// `events` counts only the changes made by `act`. Both receive a lookup function instead of
// layers, because the layers are rebuilt for each row.
struct StackCase {
    const char* name;
    std::function<void(NavigationManager&, std::function<SceneObject*(const char*)>)> arrange;
    std::function<void(NavigationManager&, std::function<SceneObject*(const char*)>)> act;
    const char* stack;
    const char* visible;
    const char* entered;
    int events;
};

TEST_F(NavigationManagerTest, StackScenarios) {
    using Get = std::function<SceneObject*(const char*)>;
    const std::vector<StackCase> cases = {
        {"push of the top", [](NavigationManager& n, Get l) { n.Push(l("A"), true); },
         [](NavigationManager& n, Get l) { n.Push(l("A"), true); }, "A", "A", "A", 0},
        {"same layer pushed twice",
         [](NavigationManager& n, Get l) {
             // A is both the bottom entry and the new top. Showing it must win over hiding it as a
             // covered layer, so A ends up visible and B hidden.
             n.Push(l("A"), true);
             n.Push(l("B"), true);
         },
         [](NavigationManager& n, Get l) { n.Push(l("A"), true); }, "A B A", "A", "A", 1},
        {"modal over modal",
         [](NavigationManager& n, Get l) {
             // A second modal hides the first but leaves the screen beneath both visible, hence
             // "AC" and not "ABC".
             n.Push(l("A"), true);
             n.PushModal(l("B"));
         },
         [](NavigationManager& n, Get l) { n.PushModal(l("C")); }, "A B C", "AC", "C", 1},
        {"modal over modal, then pop",
         [](NavigationManager& n, Get l) {
             // Popping C brings B back, and A has stayed visible throughout, so both show while
             // only B is entered.
             n.Push(l("A"), true);
             n.PushModal(l("B"));
             n.PushModal(l("C"));
         },
         [](NavigationManager& n, Get) { n.Pop(false, true); }, "A B", "AB", "B", 1},
        {"non-modal over a modal pair",
         [](NavigationManager& n, Get l) {
             // An ordinary push hides everything below it, the modal as well as the screen the
             // modal stood over.
             n.Push(l("A"), true);
             n.PushModal(l("B"));
         },
         [](NavigationManager& n, Get l) { n.Push(l("C"), true); }, "A B C", "C", "C", 1},
        {"non-modal over a modal pair, then pop",
         [](NavigationManager& n, Get l) {
             // The pop activates only the new top. A was hidden when C was pushed and stays
             // hidden, unlike in the modal case above, where it was never hidden.
             n.Push(l("A"), true);
             n.PushModal(l("B"));
             n.Push(l("C"), true);
         },
         [](NavigationManager& n, Get) { n.Pop(false, true); }, "A B", "B", "B", 1},
        {"pop of the last layer without force", [](NavigationManager& n, Get l) { n.Push(l("A"), true); },
         [](NavigationManager& n, Get) { n.Pop(false, true); }, "A", "A", "A", 0},
        {"pop of the last layer with force", [](NavigationManager& n, Get l) { n.Push(l("A"), true); },
         [](NavigationManager& n, Get) { n.Pop(true, true); }, "", "", "", 1},
        {"pop without activating",
         [](NavigationManager& n, Get l) {
             // With false as the second argument B is removed, but A is neither shown nor entered
             // and no event is raised.
             n.Push(l("A"), true);
             n.Push(l("B"), true);
         },
         [](NavigationManager& n, Get) { n.Pop(false, false); }, "A", "", "", 0},
        {"PopMultiple(2) of 4",
         [](NavigationManager& n, Get l) {
             // Removing two layers counts as one change: a single event, and only B is activated.
             n.PushLayers({l("A"), l("B"), l("C"), l("D")}, true);
         },
         [](NavigationManager& n, Get) { n.PopMultiple(2, true); }, "A B", "B", "B", 1},
        {"PopMultiple(5) of 3",
         [](NavigationManager& n, Get l) {
             // A count larger than the stack stops at the bottom layer, which stays on the stack.
             // A is then neither shown nor entered, and no event is raised.
             n.PushLayers({l("A"), l("B"), l("C")}, true);
         },
         [](NavigationManager& n, Get) { n.PopMultiple(5, true); }, "A", "", "", 0},
        {"PopToScreen of the top",
         [](NavigationManager& n, Get l) {
             // The wanted screen is already on top, so the call succeeds without changing anything
             // or raising an event.
             n.PushLayers({l("A"), l("B"), l("D")}, true);
         },
         [](NavigationManager& n, Get) { EXPECT_TRUE(n.PopToScreen<OtherScreen>(true)); }, "A B D", "D", "D",
         0},
        {"PopToScreen of a lower layer",
         [](NavigationManager& n, Get l) {
             // C and B both lie above D and are removed together, with one event for the whole
             // move.
             n.PushLayers({l("A"), l("D"), l("B"), l("C")}, true);
         },
         [](NavigationManager& n, Get) { EXPECT_TRUE(n.PopToScreen<OtherScreen>(true)); }, "A D", "D", "D",
         1},
        {"PopToScreen without such a layer",
         [](NavigationManager& n, Get l) {
             // Without a match the call returns false and leaves the stack whole, instead of
             // unwinding it in the search.
             n.PushLayers({l("A"), l("B")}, true);
         },
         [](NavigationManager& n, Get) { EXPECT_FALSE(n.PopToScreen<OtherScreen>(true)); }, "A B", "B", "B",
         0},
        {"replace the top",
         [](NavigationManager& n, Get l) {
             // A stays visible because B was modal. C takes B's place, and the swap raises one
             // event, not one for the pop and another for the push.
             n.Push(l("A"), true);
             n.PushModal(l("B"));
         },
         [](NavigationManager& n, Get l) { n.ReplaceOnTop(l("C"), true); }, "A C", "AC", "C", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own world, including the first, which discards what SetUp built. The
        // subscription has to be renewed because the reset removed it.
        uitest::ResetWorld();
        NavigationManager::onLayerChanged.Add([this] { ++events; });
        // Clears the pointers into the destroyed world before the scene is built again.
        scene = {};
        scene.Build();
        layers.clear();
        for (const char* name : {"A", "B", "C", "D"}) layers[name] = scene.Layer(name);
        layers["D"]->gameObject()->AddComponent<OtherScreen>();
        // Looks the name up when it is called, so it finds the layers of the current row.
        Get get = [this](const char* name) { return L(name); };

        c.arrange(nav(), get);
        // Forgets the events raised by `arrange`.
        events = 0;
        c.act(nav(), get);
        EXPECT_EQ(Stack(), c.stack);
        EXPECT_EQ(Visible(), c.visible);
        EXPECT_EQ(Entered(), c.entered);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(NavigationManagerTest, PushLogsTheLayerNameAndLeavesTheOldTop) {
    Log::Capture capture;
    nav().Push(L("A"), true);
    // A is already the top, so this push is ignored: it is logged once and entered once. The
    // single leave counted below comes from the modal push of B.
    nav().Push(L("A"), true);
    nav().PushModal(L("B"));
    EXPECT_EQ(capture.Count("Layer pushed A"), 1u);
    EXPECT_TRUE(capture.Contains("Layer pushed B"));
    EXPECT_EQ(layers["A"]->enters, 1);
    EXPECT_EQ(layers["A"]->leaves, 1);
    EXPECT_TRUE(L("A")->activeSelf());  // a modal push over a screen leaves it visible

    // The cast selects the overload that takes a component. A null layer is logged and not pushed,
    // so the size stays at 2.
    nav().Push(static_cast<Component*>(nullptr), true);
    EXPECT_TRUE(capture.Contains("LAYER NULL!"));
    EXPECT_EQ(nav().HistorySize(), 2);
    // Pushing a component puts its scene object on the stack.
    nav().Push(layers["C"], true);
    EXPECT_EQ(nav().TopLayer(), L("C"));
    EXPECT_TRUE(nav().ContainsLayer(L("B")));
    EXPECT_NE(nav().GetHistoryObject<CountingLayer>(), nullptr);
    // A, B and C all carry a CountingLayer, and the entry returned is A's, so the search runs from
    // the bottom of the stack.
    EXPECT_EQ(nav().GetHistoryObject<CountingLayer>()->layerObject.get(), L("A"));
}

TEST_F(NavigationManagerTest, PushWithoutActivatingKeepsTheLayersOwnActivation) {
    // B is made active beforehand and A is not, so the two pushes show that either state is kept.
    L("B")->SetActive(true);
    nav().Push(L("A"), false);
    EXPECT_FALSE(L("A")->activeSelf());
    EXPECT_FALSE(layers["A"]->isEntered);
    // Switched on by hand, so that the next push has something to hide.
    L("A")->SetActive(true);
    nav().Push(L("B"), false);
    EXPECT_FALSE(L("A")->activeSelf());  // hidden as a stacked layer
    EXPECT_TRUE(L("B")->activeSelf());   // kept as it was
    EXPECT_FALSE(layers["B"]->isEntered);
}

TEST_F(NavigationManagerTest, BackPressWithAModalDialogOnTopPopsOnlyTheDialog) {
    // The dialog is stepped before the screen below it, so the screen is entered by the pop while the
    // press is still current.
    uitest::ResetWorld();
    // The scene is rebuilt because the order of creation matters here: the dialog has to be
    // created first to be stepped first.
    scene = {};
    scene.Build();
    CountingLayer* dialog = scene.Layer("Dialog");
    CountingLayer* screen = scene.Layer("Screen");
    CountingLayer* bottom = scene.Layer("Bottom");
    nav().Push(bottom->gameObject(), true);
    nav().Push(screen->gameObject(), true);
    nav().PushModal(dialog->gameObject());
    Engine::Step(0.02f);

    // The press is current for the next step only. In that step the dialog pops itself and the
    // screen becomes the entered top, yet the screen must not take the same press as its own.
    Input::TapKey(KeyCode::Escape);
    Engine::Step(0.02f);
    EXPECT_EQ(dialog->backPresses, 1);
    EXPECT_EQ(screen->backPresses, 0);
    EXPECT_EQ(nav().TopLayer(), screen->gameObject());
    EXPECT_TRUE(screen->isEntered);
    // One more frame shows that the press is not delivered to the screen late.
    Engine::Step(0.02f);
    EXPECT_EQ(nav().TopLayer(), screen->gameObject());

    // The screen is now an entered top with a layer below it, so only this flag keeps it from
    // getting the press.
    nav().enableEscape = false;
    Input::TapKey(KeyCode::Escape);
    Engine::Step(0.02f);
    EXPECT_EQ(screen->backPresses, 0);
}

// Pops itself whenever it becomes active, as screens do that have nothing to show.
class SelfPoppingLayer : public CountingLayer {
protected:
    // Runs inside the activation done by Push, so the stack changes while that Push is still under
    // way. Push must not go on to enter a layer that has already gone.
    void OnEnable() override { NavigationManager::instance->Pop(false, true); }
};

TEST_F(NavigationManagerTest, ALayerThatPopsItselfAsItWakesIsNotEntered) {
    nav().Push(L("A"), true);
    auto* o = SceneObject::Create("Empty", scene.root);
    // Deactivated before the component is added, so that OnEnable first runs within Push and not
    // on attaching.
    o->SetActive(false);
    auto* layer = o->AddComponent<SelfPoppingLayer>();
    nav().Push(o, true);
    EXPECT_EQ(Stack(), "A");
    EXPECT_FALSE(layer->isEntered);
    EXPECT_FALSE(o->activeSelf());
    // A was left when the new layer came and is entered again by the nested pop.
    EXPECT_TRUE(layers["A"]->isEntered);
}

TEST_F(NavigationManagerTest, ReloadActiveLayerEntersTheTopAgainAndIgnoresAnEmptyStack) {
    // Nothing has been pushed yet, so this call must simply do nothing.
    nav().ReloadActiveLayer();
    nav().Push(L("A"), true);
    nav().ReloadActiveLayer();
    // One entry from the push and one from the reload.
    EXPECT_EQ(layers["A"]->enters, 2);
    EXPECT_TRUE(L("A")->activeSelf());
}

TEST_F(NavigationManagerTest, RegistryLookups) {
    ScreenObject entry;
    entry.sceneObject = L("D");
    // The first entry has no scene object. Lookups by name and by type have to skip it to reach D.
    nav().objects = {ScreenObject{}, entry};
    EXPECT_EQ(nav().GetObject("D"), L("D"));
    // Names are matched with regard to case.
    EXPECT_EQ(nav().GetObject("d"), nullptr);
    EXPECT_EQ(nav().GetObject<OtherScreen>(), L("D")->GetComponent<OtherScreen>());
    EXPECT_EQ(nav().GetObject<Sprite>(), nullptr);
}

// ---- creation and the fade ----------------------------------------------------------------------------

TEST(NavigationStartTest, CreationCoversTheSceneAndPushesTheStartLayer) {
    uitest::ResetWorld();
    uitest::NavigationScene scene;
    CountingLayer* start = nullptr;
    // The callback gets the manager before it wakes. The start layer must be set there, because
    // the manager pushes it during creation.
    scene.Build([&](NavigationManager& nav) {
        start = nullptr;
        auto* o = SceneObject::Create("Start", scene.root);
        o->SetActive(false);
        start = o->AddComponent<CountingLayer>();
        nav.startLayer = o;
    });
    EXPECT_EQ(NavigationManager::instance.get(), scene.nav);
    EXPECT_TRUE(scene.nav->loadingOver());
    EXPECT_EQ(scene.nav->TopLayer(), start->gameObject());
    EXPECT_TRUE(start->isEntered);
    EXPECT_TRUE(scene.loading->gameObject()->activeSelf());
    // The cover starts fully opaque. This scene's fade lasts 0.1 s, so a step of 0.05 s brings
    // alpha to 0.5 and a second one ends the fade and hides the loading layer.
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 1);
    Engine::Step(0.05f);
    EXPECT_NEAR(scene.cover->alpha(), 0.5f, 1e-4);
    Engine::Step(0.05f);
    EXPECT_FALSE(scene.loading->gameObject()->activeSelf());

    // Destroying the manager must also clear the global instance, so that it reads as empty
    // afterwards.
    Object::DestroyImmediate(scene.nav->gameObject());
    EXPECT_FALSE(NavigationManager::instance);
    uitest::ResetWorld();
}

TEST(NavigationStartTest, TheLoadingLayerIsMadeFromItsTemplate) {
    uitest::ResetWorld();
    auto* root = SceneObject::Create("UI Root");
    auto* prefab = SceneObject::Create("LoadingTemplate");
    // The template stays inactive; only the copy made from it is meant to run.
    prefab->SetActive(false);
    auto* coverObject = SceneObject::Create("Cover", prefab);
    auto* templateCover = coverObject->AddComponent<Sprite>();
    auto* templateLayer = prefab->AddComponent<LoadingLayer>();
    templateLayer->background = templateCover;
    templateLayer->duration = 0.2f;

    auto* navObject = SceneObject::Create("Navigation", root);
    // Kept inactive until the template is assigned, because the manager makes its loading layer
    // when it wakes.
    navObject->SetActive(false);
    auto* nav = navObject->AddComponent<NavigationManager>();
    nav->loadingLayerTemplate = prefab;
    navObject->SetActive(true);

    ASSERT_TRUE(nav->loading);
    // The manager works with a copy, placed under its own parent, and the copy takes over the
    // template's duration.
    EXPECT_NE(nav->loading.get(), templateLayer);
    EXPECT_EQ(nav->loading->gameObject()->parent(), root);
    EXPECT_FLOAT_EQ(nav->loading->duration, 0.2f);
    ASSERT_TRUE(nav->loading->background);
    // The reference to the cover must be redirected to the copied child. Otherwise the fade would
    // change the template's sprite and the visible cover would stay as it is.
    EXPECT_NE(nav->loading->background.get(), templateCover);
    EXPECT_EQ(nav->loading->background->gameObject()->parent(), nav->loading->gameObject());
    EXPECT_FLOAT_EQ(nav->loading->background->alpha(), 1);
    uitest::ResetWorld();
}

TEST(NavigationStartTest, AFadeStartedAtTimeScaleZeroRunsOnRealTime) {
    uitest::ResetWorld();
    uitest::NavigationScene scene;
    scene.Build();
    for (int i = 0; i < 3; ++i) Engine::Step(0.05f);  // the start-up fade is over

    Time::SetTimeScale(0);
    int done = 0;
    // The final false keeps the loading layer active once the fade is over, which is checked
    // further down.
    scene.loading->FadeFromTo(
        0, 1, [&] { ++done; }, false);
    // Starting a fade sets the time scale back to 1.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Time::SetTimeScale(0);  // the game pauses again; the fade goes on
    // At time scale 0 scaled time stands still, so reaching 0.5 here shows that the fade counts
    // real time.
    Engine::Step(0.05f);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(scene.cover->alpha(), 0.5f, 1e-4);
    Engine::Step(0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 1);
    EXPECT_TRUE(scene.loading->gameObject()->activeSelf());
    // A step after the end must not call the callback a second time.
    Engine::Step(0.05f);
    EXPECT_EQ(done, 1);
    uitest::ResetWorld();
}

TEST(NavigationStartTest, AFadeStartedFromTheCallbackKeepsItsOwnCallback) {
    uitest::ResetWorld();
    uitest::NavigationScene scene;
    scene.Build();
    int second = 0;
    scene.loading->FadeFromTo(
        0, 1,
        [&] {
            // Started from within the first fade's completion callback. If the first fade cleared
            // its stored callback after calling it, it would wipe out this new one and `second`
            // would stay 0.
            scene.loading->FadeFromTo(
                1, 0, [&] { ++second; }, true);
        },
        false);
    // Four steps make 0.2 s, just enough for two fades of 0.1 s each.
    for (int i = 0; i < 4; ++i) Engine::Step(0.05f);
    EXPECT_EQ(second, 1);
    // The second fade was started with true as its last argument, so the layer is hidden when it
    // ends.
    EXPECT_FALSE(scene.loading->gameObject()->activeSelf());
    uitest::ResetWorld();
}

// ---- navigation buttons -------------------------------------------------------------------------------

TEST_F(NavigationManagerTest, NavigationButtonsPushAndPopWhenTheyHaveAHitArea) {
    nav().Push(L("A"), true);
    auto* pushObject = SceneObject::Create("PushB", scene.root);
    auto* sprite = pushObject->AddComponent<Sprite>();
    sprite->SetColor({0.2f, 0.3f, 0.4f, 1});
    // Added before the button, which looks for a hit area when it wakes and disables itself if
    // there is none.
    auto* area = pushObject->AddComponent<HitArea>();
    auto* push = pushObject->AddComponent<NavigationButton>();
    push->pushLayer = L("B");
    EXPECT_EQ(push->hover, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(push->duration, 0.1f);

    EXPECT_TRUE(InputCamera::Tap(pushObject));
    EXPECT_EQ(Stack(), "A B");

    auto* popObject = SceneObject::Create("Pop", scene.root);
    popObject->AddComponent<HitArea>();
    auto* pop = popObject->AddComponent<NavigationButton>();
    pop->navigationType = NavigationButton::NavigationType::PopLayer;
    InputCamera::Tap(popObject);
    EXPECT_EQ(Stack(), "A");

    // Disabling the button disables its hit area too, so the tap below finds nothing to hit.
    push->SetIsEnabled(false);
    EXPECT_FALSE(area->enabled());
    EXPECT_FALSE(InputCamera::Tap(pushObject));
    // Calls the handler directly, past the hit area, to check that the button itself also refuses.
    push->OnClick();  // a click that gets through anyway is refused
    EXPECT_EQ(Stack(), "A");
    // Ten steps make 0.5 s, well beyond the 0.1 s colour change, so the sprite has settled on the
    // disabled grey.
    for (int i = 0; i < 10; ++i) Engine::Step(0.05f);
    EXPECT_EQ(sprite->color(), (Color{0.5f, 0.5f, 0.5f, 1}));

    auto* bare = SceneObject::Create("NoHitArea", scene.root);
    auto* bareSprite = bare->AddComponent<Sprite>();
    auto* bareButton = bare->AddComponent<NavigationButton>();
    EXPECT_FALSE(bareButton->isEnabled());
    // No step has run since the button was created, so the grey was set directly and not by a
    // gradual change.
    EXPECT_EQ(bareSprite->color(), (Color{0.5f, 0.5f, 0.5f, 1}));  // disabled at once when it wakes
}

TEST_F(NavigationManagerTest, PopBeforePushReplacesTheScreen) {
    nav().PushLayers({L("A"), L("B")}, true);
    auto* o = SceneObject::Create("Swap", scene.root);
    o->AddComponent<HitArea>();
    auto* button = o->AddComponent<NavigationButton>();
    button->pushLayer = L("C");
    // B is removed first and C then lands on A. Without the flag the stack would be "A B C".
    button->popBeforePush = true;
    InputCamera::Tap(o);
    EXPECT_EQ(Stack(), "A C");
}

}  // namespace
