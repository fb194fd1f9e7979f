/*
 * Builds the story screen and the mission list as object trees in code, and turns the dialogue
 * JSON into a cast of actors and a dialogue tree per scene. BuildStory sets up the controller with
 * its panels, answer list and mission dialog, then loads the asset and passes it to ReadScenes,
 * which needs the Conversations component in place. ReadScenes either replaces the whole story
 * list or leaves it alone; BuildStory logs a failure and still returns the screen. BuildMissions
 * comes after it, since its list and its Continue button both point at the story screen.
 */
#include "screens/StoryScreenPrefabs.h"

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "profile/screens/AchivementDialogUI.h"
#include "profile/screens/AchivementUIButton.h"
#include "profile/screens/AchivementsLayer.h"
#include "screens/ChoiceButton.h"
#include "screens/ChoiceUI.h"
#include "screens/Conversations.h"
#include "screens/QZActorSetup.h"
#include "screens/StoryActor.h"
#include "screens/StoryDialogController.h"
#include "ui/NavigationManager.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace {

// A speech panel: the speaker's portrait and name, the line over its coloured background, and the go-on
// hint.
StoryActor* Panel(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* panel = object->AddComponent<StoryActor>();
    panel->textBackground = object->AddComponent<engine::Sprite>();
    panel->textBackground->SetSpriteName("speech-bubble");
    panel->actorSprite = SceneObject::Create("Portrait", object)->AddComponent<engine::Sprite>();
    panel->name = AddLabel(object, "Name");
    panel->text = AddLabel(object, "Text");
    panel->continueWidget = SceneObject::Create("Continue", object);
    panel->continueWidget->AddComponent<engine::Label>()->SetText("(tap to go on)");
    return panel;
}

// Builds the answer list around a single answer row. That row is handed to ChoiceUI as its
// template, together with the table object it sits in.
ChoiceUI* Choices(SceneObject* parent) {
    SceneObject* object = SceneObject::Create("Choices", parent);
    auto* choices = object->AddComponent<ChoiceUI>();
    choices->titleBck = object->AddComponent<engine::Sprite>();
    choices->titleBck->SetSpriteName("choice-title");
    SceneObject* table = SceneObject::Create("Answers", object);
    choices->dialogTable = table;
    // The button starts with an empty caption and no handler: the ChoiceButton that handles the
    // tap lives on the object made here, so it can only be bound further down.
    UIPrefabs::CaptionedButton answer = AddButton(table, "Answer", "", {});
    auto* button = answer.object->AddComponent<ChoiceButton>();
    button->text = answer.caption;
    answer.object->AddComponent<engine::Sprite>()->SetDimensions(600, 80);
    answer.object->GetComponent<engine::Button>()->onClick.Add(Tap(button, &ChoiceButton::OnClick));
    choices->templateButton = button;
    return choices;
}

// Maps the asset's panel number to a slot. Only 1 and 2 are special; 0, a negative or a larger
// number gives the left panel, so a character without a "panel" entry speaks on the left.
QZActorSetup::Actor SlotOf(int panel) {
    if (panel == 1) return QZActorSetup::Actor::RightActor;
    if (panel == 2) return QZActorSetup::Actor::CenterActor;
    return QZActorSetup::Actor::LeftActor;
}

}  // namespace

namespace StoryScreenPrefabs {

bool ReadScenes(const nlohmann::json& asset, SceneObject* holder, StoryDialogController& story,
                std::string& error) {
    Conversations* conversations = story.conversations.get();
    if (!conversations || !asset.is_object()) {
        error = "the asset is not an object";
        return false;
    }
    // A missing key gives an empty list, so an asset without scenes is valid and leaves the story
    // with none; a key that holds something other than a list is refused below.
    const nlohmann::json& cast = asset.value("actors", nlohmann::json::array());
    const nlohmann::json& scenes = asset.value("scenes", nlohmann::json::array());
    if (!cast.is_array() || !scenes.is_array()) {
        error = "\"actors\" and \"scenes\" must be lists";
        return false;
    }
    // Everything is checked before anything is kept: a broken asset gives no scene at all.
    SceneObject* made = SceneObject::Create("Scenes", holder);
    made->SetActive(false);
    // Each refusal after this point goes through here. Destroying the one parent takes the cast
    // and the trees built so far with it, and the conversations still hold their former list
    // because that is assigned at the very end.
    auto fail = [&](std::string why) {
        error = std::move(why);
        SceneObject::DestroyImmediate(made);
        return false;
    };
    std::vector<engine::Ref<engine::DialogueActor>> actors;
    SceneObject* actorsObject = SceneObject::Create("Cast", made);
    for (const nlohmann::json& entry : cast) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            return fail("a character without a name");
        auto* actor = SceneObject::Create(entry["name"].get<std::string>(), actorsObject)
                          ->AddComponent<engine::DialogueActor>();
        auto* setup = actor->gameObject()->AddComponent<QZActorSetup>();
        // A missing key takes its default, but a key of the wrong type throws: "panel": "left"
        // ends in the catch below instead of falling back to 0. Without a "color" the actor keeps
        // the colour it was created with, and a missing channel counts as 1.
        try {
            if (const auto color = entry.find("color"); color != entry.end())
                actor->dialogueColor = {color->value("r", 1.0f), color->value("g", 1.0f),
                                        color->value("b", 1.0f), color->value("a", 1.0f)};
            setup->actor = SlotOf(entry.value("panel", 0));
            setup->spriteName = entry.value("sprite", std::string());
            setup->hideName = entry.value("hideName", false);
        } catch (const nlohmann::json::exception&) {
            return fail("character " + actor->name() + " has a value of the wrong kind");
        }
        actors.push_back(actor);
    }
    std::vector<Conversations::Story> read;
    for (const nlohmann::json& scene : scenes) {
        // The mission must be a JSON integer; 3.0 and "3" are both refused.
        if (!scene.is_object() || !scene.contains("mission") || !scene["mission"].is_number_integer())
            return fail("a scene without its mission");
        const int mission = scene["mission"].get<int>();
        auto* tree = SceneObject::Create("Mission" + std::to_string(mission), made)
                         ->AddComponent<engine::DialogueTree>();
        // The trees share one cast: each gets references to the same actor objects, so a character
        // exists once however many scenes it speaks in.
        tree->actors = actors;
        std::string why;
        if (!tree->ReadNodes(scene.value("nodes", nlohmann::json::array()), why))
            return fail("the scene of mission " + std::to_string(mission) + ": " + why);
        read.push_back({mission, tree});
    }
    // The only change to the story's state, made once every scene has been read. It replaces the
    // earlier list and does not add to it.
    conversations->stories = std::move(read);
    return true;
}

StoryDialogController* BuildStory(SceneObject* root) {
    SceneObject* object = SceneObject::Create("Story", root);
    // Switched off before the controller is added, so the screen is put together while inactive.
    object->SetActive(false);
    auto* story = object->AddComponent<StoryDialogController>();
    story->title = AddLabel(object, "Title");
    story->conversations = object->AddComponent<Conversations>();
    // The order matters: the left panel has to be the first in `actors`, because that entry takes
    // the characters without a slot of their own.
    for (const auto& [name, slot] : {std::pair{"Left", QZActorSetup::Actor::LeftActor},
                                     std::pair{"Right", QZActorSetup::Actor::RightActor},
                                     std::pair{"Center", QZActorSetup::Actor::CenterActor}})
        story->actors.push_back({slot, Panel(object, name)});
    story->choiceUI = Choices(object);
    // The tap on the scene, and the way out.
    AddButton(object, "Next", "Next", Tap(story, &StoryDialogController::OnClick));
    AddButton(object, "Skip", "Skip", Tap(story, &StoryDialogController::OnSkip));

    // Over the scene, on the same screen.
    SceneObject* dialogObject = SceneObject::Create("MissionDialog", object);
    story->achivementUI = dialogObject->AddComponent<AchivementDialogUI>();
    story->achivementUI->title = AddLabel(dialogObject, "Title");
    story->achivementUI->description = AddLabel(dialogObject, "Description");
    AddButton(dialogObject, "Ok", "OK", Tap(story->achivementUI.get(), &AchivementDialogUI::OnButtonClick));
    // Called after the title and description labels are assigned, so the dialog has both by then.
    story->achivementUI->Init();

    // Neither failure stops the build. With the asset missing or broken the cause is logged and
    // the conversations stay empty.
    std::string error;
    if (std::optional<nlohmann::json> asset = engine::Resources::LoadJson(kDialoguesAsset); !asset)
        engine::Log::Error(std::string("Story: no scenes, the asset ") + kDialoguesAsset + " is missing");
    else if (!ReadScenes(*asset, object, *story, error))
        engine::Log::Error(std::string("Story: no scenes, ") + kDialoguesAsset + ": " + error);
    return story;
}

// `story` must not be null: its game object is read while the Continue button is wired. The list
// keeps the same pointer.
AchivementsLayer* BuildMissions(SceneObject* root, StoryDialogController* story) {
    SceneObject* object = SceneObject::Create("StoryMissions", root);
    object->SetActive(false);
    auto* missions = object->AddComponent<AchivementsLayer>();
    AddLabel(object, "Title", "Story Missions");
    missions->story = story;
    missions->table = SceneObject::Create("Table", object)->AddComponent<engine::Table>();
    // The single row made here is the list's template; it sits in the table like the rows it
    // stands for, with its pass label in a badge object of its own.
    SceneObject* row = SceneObject::Create("Row", missions->table->gameObject());
    row->AddComponent<engine::HitArea>();
    auto* button = row->AddComponent<AchivementUIButton>();
    button->title = AddLabel(row, "Title");
    button->text = AddLabel(row, "Text");
    button->passLabel = AddLabel(SceneObject::Create("Badge", row), "Pass");
    missions->buttonTemplate = button;
    // In the menu the story screen plays the story that is due, if any.
    AddButton(object, "Continue", "Continue Story", [target = engine::Ref<SceneObject>(story->gameObject())] {
        // The story's object is held through a Ref and the navigation manager is looked up at the
        // tap, so the button depends on neither being fixed at build time.
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(target.get(), true);
    });
    return missions;
}

}  // namespace StoryScreenPrefabs
