/*
 * Shows the result of a match as a queue of timelines and then waits for the player to continue.
 * The parameters are filled through chained setters and handed to ShowAnim, which prepares labels,
 * bars and tweens before it builds the queue. Each timeline's end event starts the next through
 * PlayNextAnim, and only after the last does OnContinue accept a tap, close the screen and call
 * the delegate. The rematch controls are separate from this queue.
 */
#include "match/MultiplayerGameDone.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"
#include "foundation/QZFormat.h"
#include "match/MatchController.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"
#include "ui/UITools.h"

using engine::SceneObject;

namespace {
constexpr int kMillions = 1000000;
constexpr int kThousands = 1000;

// The whole part of a progress value is the level and the fraction is the way to the next: 3.75 is
// level 3, three quarters done.
int WholeLevel(float progress) {
    return static_cast<int>(std::floor(progress));
}

}  // namespace

// ---- parameters ---------------------------------------------------------------------------------------

using GameParams = MultiplayerGameDone_GameParams;

// Takes flags, names and the winner from the match; winnings, levels, mission and delegate keep
// their defaults until the setters are called.
GameParams GameParams::FromMatch(const MatchController& match) {
    auto settings = MatchController::InitParameters();
    GameParams params;
    params.flag1 = settings->player1Flag;
    params.flag2 = settings->player2Flag;
    params.name1 = settings->player1Name;
    params.name2 = settings->player2Name;
    params.winnerIndex = match.PlayerWinnerTag();
    return params;
}

GameParams& GameParams::SetWinnings(int coins) {
    winnings = coins;
    return *this;
}

GameParams& GameParams::HidePlayerStars() {
    hideStars = true;
    return *this;
}

GameParams& GameParams::SetPlayerLevels(std::string player1, std::string player2) {
    level1 = std::move(player1);
    level2 = std::move(player2);
    hideStars = false;
    return *this;
}

GameParams& GameParams::SetLevelNames(std::string before, std::string after) {
    prevLevelName = std::move(before);
    newLevelName = std::move(after);
    return *this;
}

GameParams& GameParams::SetLevels(float before, float after) {
    prevLevel = before;
    currentLevel = after;
    return *this;
}

GameParams& GameParams::SetMissionProgress(std::string name, float before, float after) {
    missionName = std::move(name);
    prevMissionProgress = before;
    curMissionProgress = after;
    return *this;
}

GameParams& GameParams::SetDelegate(OnDone done) {
    onDone = std::move(done);
    return *this;
}

// Compares whole levels, so 2.9 to 3.1 counts as a level-up while 2.1 to 2.9 does not.
bool GameParams::isNextLevelReached() const {
    return WholeLevel(prevLevel) < WholeLevel(currentLevel);
}

// ---- showing ------------------------------------------------------------------------------------------

void MultiplayerGameDone::Awake() {
    // The set to listen to, not the order of play; ShowAnim chooses that for each showing.
    timelines = {pronounceWinner, addSkill,    newSkillLevel,     exitSkillLevel,
                 addCoins,        missionAnim, missionPassedAnim, missionExitAnim};
    for (const auto& timeline : timelines) {
        if (!timeline) continue;
        // Never twice: each end plays the next one.
        timeline->finished.Remove(this, &MultiplayerGameDone::OnTimelineFinished);
        timeline->finished.Add(this, &MultiplayerGameDone::OnTimelineFinished);
    }
}

// Takes this screen off the timelines' events, so one that ends later does not call into a
// destroyed object.
void MultiplayerGameDone::OnDestroy() {
    for (const auto& timeline : timelines)
        if (timeline) timeline->finished.RemoveAll(this);
}

void MultiplayerGameDone::ShowAnim(GameParams params) {
    p = std::move(params);
    GameConstants::SetFlag(flag1, p.flag1);
    GameConstants::SetFlag(flag2, p.flag2);
    UITools::SetActive(star1.get(), !p.hideStars);
    UITools::SetActive(star2.get(), !p.hideStars);
    UITools::ChangeText(name1.get(), p.name1);
    UITools::ChangeText(name2.get(), p.name2);
    UITools::ChangeText(winLabel.get(), QZFormat::FormatWinnings(p.winnings, kMillions, kThousands));
    UITools::ChangeText(player1Level.get(), p.level1);
    UITools::ChangeText(player2Level.get(), p.level2);
    UITools::ChangeText(levelTitle.get(), p.prevLevelName);

    // Index 0 is player 1; any other value sends the money and the label to player 2's place.
    SceneObject* winner = (p.winnerIndex != 0 ? player2Pos : player1Pos).get();
    if (toWinnerMoney) toWinnerMoney->toTrans = winner;
    if (toWinnerLabel) toWinnerLabel->match = winner;

    // On the screen stack, where the back key and the display find it.
    NavigationManager::PushIfAbsent(gameObject());
    // Both flags must be set before PlayNextAnim runs: OnTimelineFinished ignores ends while
    // showing_ is false, and an empty run of timelines sets animFinished at once.
    animFinished = false;
    showing_ = true;
    UITools::SetActive(touchToContinue.get(), false);

    // The bar starts at the fraction of the old level. For 3.75 to 4.25 it runs from 0.75 to 4.25
    // - 3 = 1.25.
    const float fill = p.prevLevel - std::floor(p.prevLevel);
    if (engine::Sprite* slider = levelSlider.get()) slider->SetFillAmount(fill);
    if (tweenFill) {
        tweenFill->from = levelSlider ? levelSlider->fillAmount() : fill;
        // Past 1 after a level-up: the bar fills completely.
        tweenFill->to = p.currentLevel - std::floor(p.prevLevel);
    }
    if (nextLevelTextLevel) nextLevelTextLevel->text = "Level " + std::to_string(WholeLevel(p.currentLevel));
    UITools::ChangeText(levelSubtitle.get(), "Level " + std::to_string(WholeLevel(p.prevLevel)));

    if (engine::Sprite* mission = missionFill.get()) mission->SetFillAmount(p.prevMissionProgress);
    UITools::ChangeText(missionTitle.get(), p.missionName);
    if (tweenMissionFill) {
        tweenMissionFill->from = p.prevMissionProgress;
        tweenMissionFill->to = p.curMissionProgress;
    }

    // The queue holds only the steps that have something to show. Winnings of 50 and levels 3.75
    // to 4.25 give winner, coins, skill, new level, exit; no winnings and an unchanged level give
    // the winner alone.
    timelinesToPlay.clear();
    currentTimeline = 0;
    timelinesToPlay.push_back(pronounceWinner);
    if (p.winnings > 0) timelinesToPlay.push_back(addCoins);
    if (p.prevLevel < p.currentLevel) {
        timelinesToPlay.push_back(addSkill);
        if (p.isNextLevelReached()) {
            if (setLevelText) setLevelText->text = p.newLevelName;
            timelinesToPlay.push_back(newSkillLevel);
        }
        timelinesToPlay.push_back(exitSkillLevel);
    }
    PlayNextAnim();
}

// The index already points past the playing timeline, hence the - 1 in the lookup. An end from any
// other timeline, or one after the screen has closed, is dropped so that the queue does not skip a
// step.
void MultiplayerGameDone::OnTimelineFinished(engine::Timeline& sender,
                                             const engine::Timeline::FinishedEventArgs&) {
    // Only the end of the one playing moves the queue on.
    if (!showing_ || currentTimeline <= 0 || currentTimeline > static_cast<int>(timelinesToPlay.size()) ||
        timelinesToPlay[static_cast<size_t>(currentTimeline - 1)].get() != &sender)
        return;
    PlayNextAnim();
}

// Plays the next timeline that exists and returns; its end event calls back here. When the queue
// is used up, it refreshes the level labels after a level-up and opens the way for OnContinue.
void MultiplayerGameDone::PlayNextAnim() {
    // A timeline the scene lacks is passed over rather than waited for.
    while (currentTimeline < static_cast<int>(timelinesToPlay.size())) {
        engine::Timeline* next = timelinesToPlay[static_cast<size_t>(currentTimeline)].get();
        // Counted first: a timeline that cannot play ends inside Play.
        ++currentTimeline;
        if (next) {
            next->Play();
            return;
        }
        engine::Log::Warning("The result screen lacks a timeline of its queue");
    }
    if (p.isNextLevelReached()) UpdateStarLevel();
    animFinished = true;
    UITools::SetActive(touchToContinue.get(), true);
}

// Reads the level from the profile rather than from the parameters, and writes it both here and on
// the star label of the match display.
void MultiplayerGameDone::UpdateStarLevel() {
    const std::string level = std::to_string(QZPlayerSettings::instance().Level());
    UITools::ChangeText(player1Level.get(), level);
    UITools::ChangeText(playerStarMatch.get(), level);
}

void MultiplayerGameDone::OnContinue() {
    // Taps and the back key have no effect until the queue has ended. Clearing the flag next makes
    // a second tap do nothing.
    if (!animFinished) return;
    animFinished = false;
    showing_ = false;
    UITools::SetActive(touchToContinue.get(), false);
    // If another screen lies on top, the pop is refused and this object is just deactivated.
    if (!NavigationManager::PopIfOnTop(gameObject(), true)) gameObject()->SetActive(false);
    // Once per showing.
    if (OnDone done = std::exchange(p.onDone, nullptr)) done();
}

void MultiplayerGameDone::OnBackPressed() {
    OnContinue();
}

// ---- rematch controls ---------------------------------------------------------------------------------

void MultiplayerGameDone::DisableButtons() {
    UITools::SetActive(rematchButton.get(), false);
    UITools::SetActive(messageRematchButton.get(), false);
}

void MultiplayerGameDone::DisableRematchOnly() {
    UITools::SetActive(rematchButton.get(), false);
}

// Sets look, caption and whether the button reacts in one place, so the three stay in step for
// each status.
void MultiplayerGameDone::SetRematchButton(const char* sprite, const char* label, bool enabled) {
    if (engine::Sprite* button = rematchButton.get()) {
        button->SetSpriteName(sprite);
        if (auto* component = button->gameObject()->GetComponent<engine::Button>())
            component->SetIsEnabled(enabled);
    }
    UITools::ChangeText(rematchButtonLabel.get(), label);
}

void MultiplayerGameDone::RematchSent() {
    SetRematchButton("btn-blue", "Sent", false);
}

void MultiplayerGameDone::UpdateButtons(RematchStatus status) {
    switch (status) {
        case RematchStatus::Unknown:
            SetRematchButton("btn-green", "Rematch", true);
            return;
        case RematchStatus::Accepted:
            SetRematchButton("btn-blue", "Accept Rematch", true);
            return;
        // Each status other than Unknown and Accepted is shown as declined.
        default:
            SetRematchButton("btn-red", "Rematch Declined", true);
            return;
    }
}
