#include "app/MenuScene.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "foundation/GameConstants.h"
#include "screens/MenuStartupPrefabs.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using MatchParameters = MatchController::MatchParameters;

namespace app {
namespace {

template <int Difficulty>
std::shared_ptr<MatchParameters> AgainstTheComputer() {
    auto settings = MatchParameters::CreateDefault();
    settings->gameMode = MatchController::GameMode::GameModeArcade;
    settings->difficulty = Difficulty;
    // Every flag but the last, as the arcade menu draws them.
    settings->player2Flag = engine::Random::Range(0, GameConstants::FlagCount - 1);
    return settings;
}

std::shared_ptr<MatchParameters> PassAndPlay() {
    auto settings = MatchParameters::CreateDefault();
    settings->gameMode = MatchController::GameMode::GameModePassToPlay;
    return settings;
}

void AddChoiceButton(SceneObject* layer, const MatchChoice& choice) {
    UIPrefabs::AddButton(layer, "Button", choice.caption, [settings = choice.settings] {
        if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
            navigation->LoadMatch(settings());
    });
}

}  // namespace

const std::vector<MatchChoice>& MatchChoices() {
    static const std::vector<MatchChoice> choices = {
        {"Play the computer: easy", &AgainstTheComputer<0>},
        {"Play the computer: medium", &AgainstTheComputer<1>},
        {"Play the computer: hard", &AgainstTheComputer<2>},
        {"Pass and play", &PassAndPlay},
    };
    return choices;
}

void BuildMenuScene() {
    SceneObject* root = SceneObject::Create("MenuRoot");
    SceneObject* start = SceneObject::Create("Start", root);
    start->SetActive(false);
    UIPrefabs::AddLabel(start, "Title", "Bocce");
    UIPrefabs::AddLabel(start, "Text", "Choose a match");
    for (const MatchChoice& choice : MatchChoices()) AddChoiceButton(start, choice);

    SceneObject::Create("ScreenNavigation", root)->AddComponent<ScreenNavigation>();
    // The start-up stack over the start screen, with the cloud-sync start-up panel.
    BuildMenuNavigation(root, start);
}

}  // namespace app
