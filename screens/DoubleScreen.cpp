#include "screens/DoubleScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"
#include "match/BocceGameType.h"
#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/HumanBoccePlayer.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"

std::shared_ptr<GameArguments> DoubleScreen::CreateGameArguments(int /*index*/) {
    auto arguments = std::make_shared<GameArguments>();
    if (NavigationManager* navigation = NavigationManager::instance.get()) {
        arguments->gameScreen = navigation->GetObject<GameScreen>();
        arguments->ui = navigation->GetObject<GameMechanicsUI>();
    }
    return arguments;
}

void DoubleScreen::FillSinglePlayerArgs(GameArguments& arguments) {
    for (int i = 0; i < 2; ++i) {
        auto player = std::make_shared<OrvaneGames::Bocce::V2::HumanBoccePlayer>();
        player->data.profile.Name = "Player" + std::to_string(i + 1);
        arguments.players.push_back(std::move(player));
    }
    arguments.gameType = std::make_shared<BocceGameType>();
}

void DoubleScreen::PlayLocalMatch() {
    std::shared_ptr<GameArguments> arguments = CreateGameArguments(0);
    GameScreen* screen = arguments->gameScreen.get();
    if (!screen || !arguments->ui) {
        engine::Log::Error("No game screen or court to play a local match on");
        return;
    }
    FillSinglePlayerArgs(*arguments);
    screen->Show(arguments, NavigationManager::instance.get());
}

void DoubleScreen::SetContent(engine::SceneObject* panel, engine::SceneObject* content) {
    if (!panel || !content) return;
    content->SetParent(panel, false);
    content->transform().SetLocalPosition(engine::Vector3::zero());
    auto* widget = content->GetComponent<engine::Widget>();
    const auto* frame = panel->GetComponent<engine::Widget>();
    if (widget && frame) {
        widget->SetPivot(frame->pivot());
        widget->SetDimensions(frame->width(), frame->height());
    }
    content->SetActive(true);
}

void DoubleScreen::Show(engine::SceneObject* content1, engine::SceneObject* content2) {
    SetContent(screen1.get(), content1);
    SetContent(screen2.get(), content2);
    if (NavigationManager* navigation = NavigationManager::instance.get())
        navigation->Push(gameObject(), true);
}
