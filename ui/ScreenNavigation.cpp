/*
 * Wraps each scene change in a callback and gives it to Load, which runs it once the loading layer
 * covers the screen. The multiplayer, tournament and league loads build their match parameters
 * inside that callback, not at the call. All match loads end in StoreAndLoadMatch.
 */
#include "ui/ScreenNavigation.h"

#include "engine/core/SceneManager.h"
#include "savedata/records/LeagueMemberDAO.h"
#include "ui/NavigationManager.h"

using MatchParameters = MatchController::MatchParameters;

engine::Ref<ScreenNavigation> ScreenNavigation::instance;

void ScreenNavigation::Awake() {
    instance = this;
}

void ScreenNavigation::OnDestroy() {
    // Another instance may have registered itself in Awake before this one is destroyed; its
    // registration must survive.
    if (instance.get() == this) instance.reset();
}

void ScreenNavigation::Load(LoadingLayer::OnLoadingDone onDone) {
    NavigationManager* nav = NavigationManager::instance.get();
    if (nav && nav->loading) {
        nav->loading->FadeFromTo(0, 1, std::move(onDone), false);
        return;
    }
    if (onDone) onDone();
}

void ScreenNavigation::LoadMain() {
    Load([] { engine::SceneManager::LoadScene(MenuScene); });
}

void ScreenNavigation::LoadLocalMatch() {
    Load([] { engine::SceneManager::LoadScene(LocalMatchScene); });
}

void ScreenNavigation::ReturnToMenu() {
    if (ScreenNavigation* navigation = instance.get())
        navigation->LoadMain();
    else
        engine::SceneManager::LoadScene(MenuScene);
}

void ScreenNavigation::StoreAndLoadMatch(std::shared_ptr<MatchParameters> p) {
    // The parameters go in before the scene load, so that they are already in place when the match
    // scene starts.
    MatchController::SetInitParameters(std::move(p));
    engine::SceneManager::LoadScene(MatchScene);
}

void ScreenNavigation::LoadMatch(std::shared_ptr<MatchParameters> p) {
    Load([p] { StoreAndLoadMatch(p); });
}

void ScreenNavigation::LoadMultiplayerMatch(MatchParameters::MultiplayerParams mp) {
    Load([mp] {
        auto p = MatchParameters::CreateDefault();
        p->SetMultiplayer(mp);
        StoreAndLoadMatch(p);
    });
}

void ScreenNavigation::LoadTournamentMatch(Tournament* tournament) {
    // Only the pointer is captured, so the tournament has to outlive the fade.
    Load([tournament] {
        auto p = MatchParameters::CreateDefault();
        if (p->SetTournament(tournament)) {
            StoreAndLoadMatch(p);
            return;
        }
        // No match to play: the menu comes back from under the cover.
        NavigationManager* nav = NavigationManager::instance.get();
        if (nav && nav->loading) nav->loading->FadeFromTo(1, 0, nullptr, true);
    });
}

void ScreenNavigation::LoadLeagueMatch(const LeagueMemberDAO& opponent) {
    // The capture copies the record behind the reference, so the caller's own may change or go
    // away during the fade.
    Load([opponent] {
        auto p = MatchParameters::CreateDefault();
        p->SetLeague(opponent);
        StoreAndLoadMatch(p);
    });
}
