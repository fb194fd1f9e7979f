#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/MatchController.h"
#include "ui/LoadingLayer.h"

struct LeagueMemberDAO;
class Tournament;

// Switches between the menu scene and the match scene behind the loading fade of the scene's screen-stack
// manager, handing the next match's settings over through MatchController::InitParameters.
class ScreenNavigation : public engine::Component {
public:
    static constexpr const char* MenuScene = "NewMenuScene";
    static constexpr const char* MatchScene = "MatchScene";
    // The action-queue match, a local game of two people.
    static constexpr const char* LocalMatchScene = "LocalMatchScene";

    static engine::Ref<ScreenNavigation> instance;

    // Covers the screen, then calls onDone (at once without a loading layer). A second call before the
    // cover is up replaces the first one's callback.
    void Load(LoadingLayer::OnLoadingDone onDone);
    void LoadMain();
    void LoadLocalMatch();
    // LoadMain through the scene's instance; a scene without one loads the menu scene at once.
    static void ReturnToMenu();
    // Hands over the record itself: changes the caller makes before the fade ends reach the match.
    void LoadMatch(std::shared_ptr<MatchController::MatchParameters> p);
    // `mp` is copied at the call.
    void LoadMultiplayerMatch(MatchController::MatchParameters::MultiplayerParams mp);
    // Not owned; the tournament's next opponent is taken when the cover is up. Without one no match
    // starts and the cover lifts again.
    void LoadTournamentMatch(Tournament* tournament);
    void LoadLeagueMatch(const LeagueMemberDAO& opponent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void StoreAndLoadMatch(std::shared_ptr<MatchController::MatchParameters> p);
};
