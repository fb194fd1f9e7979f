/*
 * Shows a stage's goal, prize and stars, and decides what its play button does. Show stores the
 * stage and the caller's completion and fills the texts, while a routine keeps the play label in
 * step with the time left. OnPlay runs the completion once no wait remains; before that it offers
 * to clear the wait. The stage is null until the first Show, and the time queries rely on it being
 * set.
 */
#include "profile/screens/PlayerCareerDialog.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"
#include "match/CareerWinDialog.h"
#include "profile/PlayerCareer.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"
#include "ui/UIAnimationElement.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

void PlayerCareerDialog::Show(StageDefinition& s, OnComplete complete) {
    if (NavigationManager::instance) NavigationManager::instance->PushModal(gameObject());
    stage = &s;
    onComplete = std::move(complete);
    const StageDefinition::GameParameters& game = s.gameParams;
    UITools::ChangeText(energyLabel, game.energyRequired);
    UITools::SetActive(energyObject.get(), game.energyRequired > 0);
    // The prize is offered only until the stage is passed, and not when it is 0.
    UITools::SetActive(prizeObject.get(), !s.isPassed() && game.coins1Star > 0);
    UITools::ChangeText(prizeLabel, "+" + std::to_string(game.coins1Star));
    ShowStage(s);
}

void PlayerCareerDialog::ShowStage(StageDefinition& s) {
    const std::string& O = s.gameParams.opponentName;
    const int count = s.stageScore().stars;
    UITools::ChangeText(titleLabel, s.name);
    std::string description;
    // The goal follows the stars already earned: with one star and a two-star difference of 5, the
    // text asks for a win by 5 points. Three stars or more leave nothing to ask for.
    if (count <= 0)
        description = "Win match against " + O + " to complete this level!";
    else if (count == 1)
        description = "Win match against " + O + " with " +
                      std::to_string(s.gameParams.pointDifferenceTwoStars) +
                      " point difference for two stars!";
    else if (count == 2)
        description = "Win match against " + O + " with " +
                      std::to_string(s.gameParams.pointDifferenceTreeStars) +
                      " point difference for tree stars!";
    else
        description = O + " Dominated!";
    UITools::ChangeText(descriptionLabel, description);
    SetStarCount(stars, count);

    // Stops a label routine left by an earlier Show or started by OnEnable, so that only the one
    // started below writes to the play label.
    StopAllRoutines();
    // The games already played pick the next sub-match, whose texts replace the title and goal
    // written above. When there is none, those stay.
    if (const StageDefinition::SubStageDefinition* sub = s.SubStageAt(s.stageProgress().stage.playedGames)) {
        UITools::ChangeText(descriptionLabel, "Win " + sub->name + " to advance in " + s.name);
        UITools::ChangeText(titleLabel, s.name + " - " + sub->name);
    }
    InitStats(s.gameParams);
    SetTimeTillNextMatch();
    if (animation) animation->Play();
}

void PlayerCareerDialog::SetStarCount(const std::vector<engine::Ref<engine::Sprite>>& list, int count) {
    for (size_t i = 0; i < list.size(); ++i)
        CareerWinDialog::SetStarActive(list[i].get(), static_cast<int>(i) < count);
}

void PlayerCareerDialog::InitStats(const StageDefinition::GameParameters&) {
    GameConstants::SetFlag(humanFlagSprite, QZPlayerSettings::instance().Model().flag);
}

void PlayerCareerDialog::OnEnable() {
    // Before the first Show there is no stage, and the routine would dereference null.
    if (stage) SetTimeTillNextMatch();
}

void PlayerCareerDialog::SetTimeTillNextMatch() {
    StartRoutine(DoUpdateLabel());
}

PlayerCareerDialog::StageDefinition::GameParameters::TimeSpan PlayerCareerDialog::Remaining() const {
    return stage->gameParams.GetTimeTillNextMatch(*stage);
}

engine::Routine PlayerCareerDialog::DoUpdateLabel() {
    for (;;) {
        const auto remaining = Remaining();
        // Tested before the first wait, so a match that can start already gets "Play" without
        // showing a countdown.
        if (remaining.count() <= 0) break;
        UITools::ChangeText(playLabel,
                            "Starts: " + StageDefinition::GameParameters::FormatTimeSpan(remaining));
        // Checking every frame lets the label turn to "Play" soon after the wait ends or is
        // cleared in OnPlay.
        co_yield engine::NextFrame{};
    }
    UITools::ChangeText(playLabel, std::string("Play"));
}

void PlayerCareerDialog::OnPlay() {
    if (!stage) return;
    // A tutorial starts at once, whatever wait its stage reports.
    if (stage->isTutorial()) {
        if (onComplete) onComplete();
        return;
    }
    const auto remaining = Remaining();
    if (remaining.count() > 0) {
        // Starting early costs nothing: the answer only clears the wait, and the next press starts.
        constexpr int neededCoins = 0;
        if (!UIDialog::instance) return;
        // The answer arrives later, when the dialog may already show another stage, so the
        // callback keeps the stage that was asked about.
        StageDefinition* s = stage;
        UIDialog::instance->ShowYesNo("Match Not Started!",
                                      StageDefinition::GameParameters::FormatTimeSpan(remaining) +
                                          " till match starts. Start now for " + std::to_string(neededCoins) +
                                          " (Coin)",
                                      "Yes", "No", UIDialog::Callback([s](bool yes) {
                                          // Runs for both answers and before anything else, so the
                                          // message about missing coins opens after the pop and
                                          // isn't closed by it.
                                          if (NavigationManager::instance)
                                              NavigationManager::instance->Pop(false, true);
                                          if (!yes) return;
                                          QZPlayerSettings& profile = QZPlayerSettings::instance();
                                          if (profile.Model().coins < neededCoins) {
                                              if (UIDialog::instance)
                                                  UIDialog::instance->ShowNotEnoughCoins(neededCoins);
                                              return;
                                          }
                                          profile.walletManager().BuyItemCoins(neededCoins);
                                          // Resetting the time of the last game is what clears the
                                          // wait; the save right after keeps it cleared. The
                                          // completion isn't run here, so the match loads only on
                                          // another press.
                                          s->stageProgress().stage.lastPlayedTime = 0;
                                          PlayerCareer::instance().Save();
                                      }));
        return;
    }
    // The dialog doesn't pop itself here; what follows is up to the completion.
    if (onComplete) onComplete();
}

void PlayerCareerDialog::OnCancel() {
    // The completion is not called, so cancelling starts nothing.
    if (NavigationManager::instance) NavigationManager::instance->Pop(false, true);
}
