#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "match/GameArguments.h"
#include "online/records/QZBoccePlayer.h"
#include "profile/SingleCurrencyPrice.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
}
class GameMechanicsUI;
class PotDisplay;
class WinScreenPlayerDisplay;

// The result screen of an action-queue match, over the court: one bar per player; after a short pause
// the winner's bar swells and the others shrink while the pot pays the prize to the winner; then a tap
// (or a next-match button) ends the screen and reports the choice.
class WinScreen : public UILayer {
public:
    static constexpr float kPause = 0.5f;

    struct PlayerDef {
        std::optional<QZBoccePlayer::PlayerData> profile;

        PlayerDef() = default;
        explicit PlayerDef(QZBoccePlayer::PlayerData player) : profile(std::move(player)) {}
    };

    struct InitArgs {
        // A cost of 0: no prize.
        SingleCurrencyPrice prize;
        bool hasWinner = false;
        // Into players and bars; outside both the match counts as without a winner.
        int winnerIndex = 0;
        std::vector<PlayerDef> players;
        // Told whether the next match is wanted.
        std::function<void(bool)> onComplete;
        bool showNextMatchButtons = false;
        engine::Ref<GameMechanicsUI> ui;

        // Takes the prize and the next-match offer of the winnings; nothing without winnings.
        void IncludeWinnings(const GameArguments::Winnings* winnings);
    };

    // In player order.
    std::vector<engine::Ref<WinScreenPlayerDisplay>> bars;
    engine::Ref<PotDisplay> prizePot;
    // The next-match buttons.
    std::vector<engine::Ref<engine::SceneObject>> buttonsTransform;
    // The tap-to-continue area.
    engine::Ref<engine::SceneObject> clickTransform;
    InitArgs initArgs;
    // The animate-in routine while it runs.
    engine::Routine action;

    // Keeps the arguments, fills the bars, starts the animation and pushes the screen.
    void Show(InitArgs args);
    void ButtonCallback_OnTapToClick() { CompleteGame(false); }
    void ButtonCallback_OnNextMatch() { CompleteGame(true); }
    // Hides the court objects and the screen and reports the choice; nothing before a Show.
    void CompleteGame(bool nextMatch);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Init();
    engine::Routine AnimateIn();
    void ShowEndControls();

    bool shown_ = false;
};
