/*
 * Fills one player's panel from plain values. Init writes the texts and the flag, then goes
 * through the same setters that later updates can call one at a time. Both icon rows are rebuilt
 * whole: restart the pool, take and place one element per slot, then hide the leftovers, so the
 * counts may grow or shrink between calls. A widget that is not there is skipped.
 */
#include "match/GameScreenPlayerDisplay.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"
#include "match/UIScoredBall.h"
#include "screens/UIBocceBall.h"

void GameScreenPlayerDisplay::Init(const InitAruguments& arguments) {
    if (engine::Label* l = nameLabel.get()) l->SetText(arguments.profile.Name);
    // Stars count from zero and the shown level from one, so 0 stars reads 1.
    if (engine::Label* l = starLevelLabel.get()) l->SetText(std::to_string(arguments.profile.Stars + 1));
    GameConstants::SetFlag(flagSprite, std::string_view(arguments.profile.Country));
    SetThrownBalls(arguments.totalBalls, arguments.thrownBalls, arguments.ballConfig);
    SetScore(arguments.maxScore, arguments.potentialScoredBalls, arguments.confirmedScoredBalls,
             arguments.playerColor);
    SetPlayerActive(false);
}

void GameScreenPlayerDisplay::SetThrownBalls(int totalBalls, int thrownBalls,
                                             const BocceShopConfig::BocceConfig* ballConfig) {
    const int w = ballsPool.templateWidth();
    ballsPool.ClearAndInit(false);
    const int n = std::max(totalBalls, 0);
    // Half the row's width: 4 icons 40 wide give (30 + 160) / 2 = 95, so their centres run from
    // -75 to 75.
    const float half = (static_cast<float>(std::max(n - 1, 0) * 10) + static_cast<float>(n * w)) * 0.5f;
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* icon = ballsPool.NextElement<engine::SceneObject>(true);
        if (!icon) break;
        if (auto* look = icon->GetComponent<UIBocceBall>()) look->SetBocceBall(ballConfig);
        icon->transform().SetLocalPosition(
            {static_cast<float>(w) * 0.5f + static_cast<float>((w + 10) * i) - half, 0, 0});
        // A spent icon keeps its place, so the others do not shift: 4 balls with 1 thrown hide
        // icon 3.
        icon->SetActive(i < n - thrownBalls);
    }
    ballsPool.HideUnused();
}

void GameScreenPlayerDisplay::SetScore(int slots, int pendingCount, int confirmedCount, engine::Color color) {
    scorePool.ClearAndInit(false);
    const int v = scorePool.templateHeight();
    const int m = std::max(slots, 0);
    const float span = static_cast<float>(std::max(m - 1, 0) * 5 + m * v);
    for (int i = 0; i < m; ++i) {
        engine::SceneObject* row = scorePool.NextElement<engine::SceneObject>(true);
        if (!row) break;
        // Both counts start at marker 0: confirmed 2 and pending 3 give two confirmed markers and
        // one possible.
        const UIScoredBall::ScoreType type = i < confirmedCount ? UIScoredBall::ScoreType::ConfirmedScore
                                             : i < pendingCount ? UIScoredBall::ScoreType::PossibleScore
                                                                : UIScoredBall::ScoreType::Empty;
        if (auto* marker = row->GetComponent<UIScoredBall>()) marker->Show(type, color);
        row->transform().SetLocalPosition(
            {0, static_cast<float>(v) * 0.5f + static_cast<float>((v + 5) * i) - span, 0});
    }
    scorePool.HideUnused();
}

void GameScreenPlayerDisplay::SetPlayerActive(bool active) {
    if (engine::SceneObject* frame = playerActiveContainer.get()) frame->SetActive(active);
}

void GameScreenPlayerDisplay::SetTimerFill(float fill) {
    if (engine::Sprite* s = timerFill.get()) s->SetFillAmount(fill);
}
