/*
 * Starts arcade matches from three difficulty buttons and settles the panel's layout some frames
 * after it is enabled. Each button stores its difficulty and goes through RunGame, which builds
 * fresh match settings and hands them to the navigation. OnEnable resets the counter and flag that
 * Update reads, so the layout step runs once per showing.
 */
#include "screens/ArcadeSelectLayer.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/GameConstants.h"
#include "platform/Ads.h"
#include "ui/ScreenNavigation.h"
#include "ui/UITools.h"

std::shared_ptr<MatchController::MatchParameters> ArcadeSelectLayer::ArcadeMatch(int difficulty) {
    auto settings = MatchController::MatchParameters::CreateDefault();
    settings->difficulty = difficulty;
    // 0 to FlagCount - 2: the last flag is never drawn.
    settings->player2Flag = engine::Random::Range(0, GameConstants::FlagCount - 1);
    settings->gameMode = MatchController::GameMode::GameModeArcade;
    return settings;
}

void ArcadeSelectLayer::OnEnable() {
    Ads::instance().hideBanner(false);
    tableRepositionCount = 0;
    isAligned = false;
}

void ArcadeSelectLayer::Update() {
    // Checking isAligned first stops the counting once done; calls 1 to 10 return here and the
    // 11th goes on.
    if (isAligned || ++tableRepositionCount <= 10) return;
    if (engine::Table* t = table.get()) t->Reposition();
    UITools::AlignToTopOnScroll(firstObject ? firstObject->GetComponent<engine::Widget>() : nullptr,
                                view.get(), -10);
    isAligned = true;
}

void ArcadeSelectLayer::OnEasy() {
    difficulty = 0;
    RunGame();
}

void ArcadeSelectLayer::OnMedium() {
    difficulty = 1;
    RunGame();
}

void ArcadeSelectLayer::OnHard() {
    difficulty = 2;
    RunGame();
}

void ArcadeSelectLayer::RunGame() {
    // Without a navigation instance the press only leaves the difficulty stored.
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
        navigation->LoadMatch(ArcadeMatch(difficulty));
}
