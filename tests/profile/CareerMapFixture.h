/*
 * Puts the career map into a small menu scene, so that tests can step frames and inspect buttons,
 * lines and dialogs. OpenMap does the building and fills nav, map and messageBox, which are null
 * until then, so the accessors can't be used earlier. World and match parameters are reset both
 * before and after a test, which keeps its state from reaching the next one.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "match/MatchController.h"
#include "profile/screens/PlayerCareerButton.h"
#include "profile/screens/PlayerCareerDialog.h"
#include "profile/screens/PlayerCareerLayer.h"
#include "profile/screens/PlayerCareerPrefabs.h"
#include "tests/profile/CareerFixture.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIDialog.h"

// The career map as the menu scene holds it: the screen stack with the map as its start layer, the
// scene's message box and scene switcher, and a match scene that only counts its loads.
class CareerMapFixture : public CareerFixture {
protected:
    void SetUp() override {
        CareerFixture::SetUp();
        uitest::ResetWorld();
        // The parameters are static and would otherwise carry over from an earlier test.
        MatchController::SetInitParameters(nullptr);
        engine::SceneManager::Register("MatchScene", [this] { ++matchLoads; });
    }
    void TearDown() override {
        MatchController::SetInitParameters(nullptr);
        uitest::ResetWorld();
        CareerFixture::TearDown();
    }

    // Opens the map over the stages the test gave (UseStages first).
    void OpenMap() {
        // The start layer is assigned inside the callback, while the scene is still being built.
        scene.Build([this](NavigationManager& nav) {
            map = PlayerCareerPrefabs::BuildMap(scene.root);
            nav.startLayer = map->gameObject();
        });
        nav = scene.nav;
        BuildDialog();
        engine::SceneObject::Create("ScreenNavigation", scene.root)->AddComponent<ScreenNavigation>();
        Step(3);  // the start-up fade and the map's first frames
    }

    // At 0.05 seconds a frame, Step(80) runs four seconds of game time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
    }

    // Main stages come first and optional ones after them: with two main stages, button 2 is the
    // first optional one. An index outside the list throws instead of reading past it.
    PlayerCareerButton& Button(size_t i) const { return *map->buttons.at(i); }
    engine::Sprite& Line(size_t i) const { return *map->lines.at(i); }
    PlayerCareerDialog& Dialog() const { return *map->dialog; }
    engine::SceneObject* Top() const { return nav->TopLayer(); }
    // The placeholder tells a missing label from one whose text is empty.
    std::string Text(const engine::Ref<engine::Label>& label) const {
        return label ? label->text() : "(none)";
    }
    // A point in the map's own space.
    engine::Vector3 Local(engine::Vector3 world) const {
        // World points, such as a button's bottom position, become comparable with the local
        // positions of the lines.
        return map->container->transform().InverseTransformPoint(world);
    }

    static constexpr float kFrame = 0.05f;

    uitest::NavigationScene scene;
    NavigationManager* nav = nullptr;
    PlayerCareerLayer* map = nullptr;
    UIDialog* messageBox = nullptr;
    int matchLoads = 0;

private:
    engine::Label* Label(engine::SceneObject* parent, const char* name) {
        return engine::SceneObject::Create(name, parent)->AddComponent<engine::Label>();
    }
    void BuildDialog() {
        auto* object = engine::SceneObject::Create("Dialog", scene.root);
        // The object is switched off before the box is added, so the box starts closed and the map
        // stays the top layer.
        object->SetActive(false);
        messageBox = object->AddComponent<UIDialog>();
        messageBox->dialogObject = object;
        messageBox->headerLabel = Label(object, "Header");
        messageBox->textLabel = Label(object, "Text");
        messageBox->yesObject = engine::SceneObject::Create("Yes", object);
        messageBox->yesLabel = Label(messageBox->yesObject, "Label");
        messageBox->noObject = engine::SceneObject::Create("No", object);
        messageBox->noLabel = Label(messageBox->noObject, "Label");
        messageBox->okObject = engine::SceneObject::Create("Ok", object);
        messageBox->okLabel = Label(messageBox->okObject, "Label");
    }
};
