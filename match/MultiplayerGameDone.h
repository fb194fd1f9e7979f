#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Timeline.h"
#include "match/services/MultiplayerGameDoneParams.h"
#include "match/QZTimelineItems.h"
#include "match/services/RematchStatus.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

// The result screen of the classic match: names the winner, moves the winnings to the winner's side and
// fills the player's level bar (with a step for a new level) by playing its timelines one after another,
// then waits for a tap on its prompt, which hands control back to the match. It also holds the rematch
// controls of the legacy online match; classic matches hide them. It is a layer of the scene's screen
// stack while it shows; the back key continues as the tap does.
class MultiplayerGameDone : public UILayer {
public:
    using GameParams = MultiplayerGameDone_GameParams;
    using OnDone = GameParams::OnDone;

    engine::Ref<engine::Timeline> pronounceWinner;
    engine::Ref<engine::Timeline> addSkill;
    engine::Ref<engine::Timeline> newSkillLevel;
    engine::Ref<engine::Timeline> exitSkillLevel;
    engine::Ref<engine::Timeline> addCoins;
    // Played by no showing.
    engine::Ref<engine::Timeline> missionAnim;
    engine::Ref<engine::Timeline> missionPassedAnim;
    engine::Ref<engine::Timeline> missionExitAnim;
    TimelineItemRef<QZTweenPositionObjects> toWinnerMoney;
    TimelineItemRef<QZActionMatchPositionEvent> toWinnerLabel;
    TimelineItemRef<QZTweenFill> tweenFill;
    TimelineItemRef<QZActionSetTextEvent> nextLevelTextLevel;
    TimelineItemRef<QZTweenFill> tweenMissionFill;
    TimelineItemRef<QZActionSetTextEvent> setLevelText;
    engine::Ref<engine::Label> winLabel;
    engine::Ref<engine::Sprite> flag1;
    engine::Ref<engine::Sprite> flag2;
    engine::Ref<engine::Label> name1;
    engine::Ref<engine::Label> name2;
    engine::Ref<engine::Label> levelTitle;
    engine::Ref<engine::Label> levelSubtitle;
    engine::Ref<engine::Sprite> levelSlider;
    // The prompt: shown, and taken, once every queued timeline has ended.
    engine::Ref<engine::SceneObject> touchToContinue;
    engine::Ref<engine::SceneObject> notCountingInLeaderboardsWarning;
    engine::Ref<engine::Label> player1Level;
    engine::Ref<engine::Label> player2Level;
    engine::Ref<engine::SceneObject> star1;
    engine::Ref<engine::SceneObject> star2;
    engine::Ref<engine::Label> missionTitle;
    engine::Ref<engine::Sprite> missionFill;
    engine::Ref<engine::SceneObject> messageRematchButton;
    // Its object carries the button.
    engine::Ref<engine::Sprite> rematchButton;
    engine::Ref<engine::Label> rematchButtonLabel;
    engine::Ref<engine::Label> playerStarMatch;
    engine::Ref<engine::SceneObject> player1Pos;
    engine::Ref<engine::SceneObject> player2Pos;

    GameParams p;
    std::vector<engine::Ref<engine::Timeline>> timelines;
    std::vector<engine::Ref<engine::Timeline>> timelinesToPlay;
    int currentTimeline = 0;
    bool animFinished = false;

    // Shows the screen for the parameters and plays its queue: the winner, the winnings when there are
    // any, and the level gain when there is one.
    void ShowAnim(GameParams params);
    // The tap: ignored until the prompt shows; then hides the screen and calls the done callback once.
    void OnContinue();

    void DisableButtons();
    void DisableRematchOnly();
    void RematchSent();
    void UpdateButtons(RematchStatus status);

    void OnBackPressed() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTimelineFinished(engine::Timeline& sender, const engine::Timeline::FinishedEventArgs& args);
    void PlayNextAnim();
    void UpdateStarLevel();
    void SetRematchButton(const char* sprite, const char* label, bool enabled);

    // Between ShowAnim and the tap that continues.
    bool showing_ = false;
};
