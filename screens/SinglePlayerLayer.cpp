/*
 * Runs the strip of single-player entries: the league entry pushes a screen here, while both match
 * starts are handed to ScreenNavigation. Each enabling resets the frame count that Update uses to
 * time the second alignment.
 */
#include "screens/SinglePlayerLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UITools.h"

std::shared_ptr<MatchController::MatchParameters> SinglePlayerLayer::PassAndPlayMatch() {
    auto settings = MatchController::MatchParameters::CreateDefault();
    settings->gameMode = MatchController::GameMode::GameModePassToPlay;
    return settings;
}

void SinglePlayerLayer::OnEnable() {
    firstTab = leagueTab;
    isAligned = false;
    tableRepositionCount = 0;
    Align();
}

void SinglePlayerLayer::Align() {
    engine::Widget* tab = firstTab ? firstTab->GetComponent<engine::Widget>() : nullptr;
    UITools::AlignToLeftOnScroll(tab, scroll.get(), 50, false);
}

void SinglePlayerLayer::Update() {
    // The count is raised before the comparison: from 0 in OnEnable, the first update sees 1 and
    // the eleventh sees 11. Later updates have passed the number, so the strip is not pulled back
    // while the player scrolls.
    if (++tableRepositionCount == 11 && !isAligned) {
        Align();
        isAligned = true;
    }
    if (engine::Sprite* badge = exclamationLeague.get(); badge && !badge->gameObject()->activeSelf())
        badge->gameObject()->SetActive(true);
    UILayer::Update();
}

void SinglePlayerLayer::OnLeague() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(league.get(), true);
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // Saved on the first visit alone; later ones find the flag set and write nothing.
    if (!profile.Model().shownMainMenuTutorial) {
        profile.Model().shownMainMenuTutorial = true;
        profile.Save();
    }
}

void SinglePlayerLayer::StartPassAndPlay() {
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get())
        navigation->LoadMatch(PassAndPlayMatch());
}

void SinglePlayerLayer::StartLocalMatch() {
    if (ScreenNavigation* navigation = ScreenNavigation::instance.get()) navigation->LoadLocalMatch();
}
