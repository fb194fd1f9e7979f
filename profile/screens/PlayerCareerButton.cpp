/*
 * Paints one career stage from its saved progress and opens the stage dialog on a tap. Init stores
 * the stage, index and layer and redraws everything from them; OnEnable calls it again with the
 * same values. The marker's pulse and the series countdown are routines, which Init stops before
 * it starts new ones. The dialog receives a completion that loads the match.
 */
#include "profile/screens/PlayerCareerButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/GameConstants.h"
#include "match/services/MatchParameters.h"
#include "profile/PlayerCareer.h"
#include "profile/screens/PlayerCareerDialog.h"
#include "profile/screens/PlayerCareerLayer.h"
#include "profile/QZPlayerSettings.h"
#include "ui/ScreenNavigation.h"
#include "ui/UITools.h"

void PlayerCareerButton::Init(StageDefinition& s, int i, PlayerCareerLayer* l) {
    stage = &s;
    index = i;
    layer = l;
    if (nameLabel) UITools::ChangeText(nameLabel, s.name);
    GameConstants::SetFlag(flagSprite, s.flag);
    if (indexLabel) {
        UITools::ChangeText(indexLabel, s.isOptional ? std::string("?") : std::to_string(i + 1));
        indexLabel->SetAlpha(1);
    }

    isActive = s.isActive();
    // An optional stage is not marked as current, even when its index is the highest reached.
    const bool current = !s.isOptional && i == PlayerCareer::instance().maxStageReached();
    for (const auto& star : stars) UITools::SetActive(star.get(), isActive);
    // Replaces the number written above: the stage at index 4 shows "5" while playable and "?"
    // otherwise.
    if (!isActive) UITools::ChangeText(indexLabel, std::string("?"));

    // Ends the pulse and countdown of an earlier Init. Without this, each re-enable would leave
    // another loop writing to the same marker and label. It has to stay ahead of both the marker's
    // start and InitSeries.
    StopAllRoutines();
    if (markerSprite) {
        UITools::SetActive(markerSprite.get(), current);
        if (current) StartRoutine(DoMarkAsCurrent());
    }

    if (background)
        UITools::ChangeSprite(background,
                              isActive ? activeBackgroundSpriteName : nonActiveBackgroundSpriteName);
    if (auto* own = GetComponent<engine::Widget>()) own->SetAlpha(isActive ? 1.0f : 0.3f);

    SetStarCount(s.stageScore().stars);
    for (const auto& widget : widgetsThatChangeColor) UITools::SetActive(widget.get(), isActive);
    const engine::Color base = buttonActiveColor;
    // For a pure blue region, a locked stage gets a blue of 0.2 and the current one (0.3, 0.3, 1).
    // Alpha is set last, so it doesn't depend on the scaling or blending.
    engine::Color tint = isActive ? base : base * 0.2f;
    if (current) tint = engine::Color::Lerp(base, engine::Color::white(), 0.3f);
    tint.a = isActive ? 1.0f : 0.25f;
    for (const auto& widget : widgetsThatChangeToButtonActiveColor) UITools::SetColor(widget, tint);

    if (!s.subStages.empty())
        InitSeries(current);
    else if (subtitleObject)
        subtitleObject->SetActive(false);
    if (lockSprite) UITools::SetActive(lockSprite.get(), false);
}

void PlayerCareerButton::InitSeries(bool current) {
    PlayerCareer::StageProgress progress = stage->stageProgress();
    // Done before the counts are read, so a lost series is drawn from its restarted state.
    if (progress.isLost()) progress.Reset();
    const int n = static_cast<int>(stage->subStages.size());
    const int played = progress.stage.playedGames;
    const int won = progress.stage.wonGames;
    // A playable series hides its number; the label remains only as the "?" of a locked one.
    UITools::SetActive(indexLabel.get(), !isActive);
    // The subtitle needs games left to play and no loss so far, on a series that is either current
    // or already begun. With three sub-matches, one played and one won shows it; none played on a
    // stage that isn't current hides it.
    UITools::SetActive(subtitleObject.get(),
                       isActive && played < n && (current || played > 0) && won >= played);
    const StageDefinition::SubStageDefinition& shown = *stage->SubStageAt(played);
    UITools::ChangeText(subTitle, shown.name);
    GameConstants::SetFlag(flag1, QZPlayerSettings::instance().Model().flag);
    StartRoutine(DoUpdateActiveMatch(shown));
}

void PlayerCareerButton::SetStarCount(int count) {
    // A count of 2 lights the stars at 0 and 1; a count of 0 lights none.
    for (size_t i = 0; i < stars.size(); ++i)
        UITools::ChangeSprite(stars[i],
                              static_cast<int>(i) < count ? activeStarSpriteName : nonActiveStarSpriteName);
}

engine::Vector3 PlayerCareerButton::centerPosition() const {
    const engine::Widget* widget = button ? button.get() : GetComponent<engine::Widget>();
    if (!widget) return transform().position();
    const auto corners = widget->worldCorners();
    // The midpoint of two opposite corners is the centre wherever the widget's pivot lies.
    return (corners[0] + corners[2]) * 0.5f;
}

engine::Vector3 PlayerCareerButton::bottomPosition() const {
    return connectorWidget ? connectorWidget->transform().position() : centerPosition();
}

void PlayerCareerButton::UpdateActiveMatch(const StageDefinition::SubStageDefinition& subStage) {
    StartRoutine(DoUpdateActiveMatch(subStage));
}

void PlayerCareerButton::OnClick() {
    engine::Log::Info(std::string("ISACTIVE ") + (isActive ? "True" : "False"));
    // The stage is asked again here, not the stored flag. A series doesn't open the dialog from
    // its button.
    if (!stage || !stage->isActive() || !stage->subStages.empty()) return;
    PlayerCareerDialog* dialog = layer ? layer->dialog.get() : nullptr;
    if (!dialog) return;
    // The completion captures the stage, not the button, so it stays valid if the button goes away
    // before Play is pressed.
    StageDefinition* s = stage;
    dialog->Show(*s, [s] {
        if (ScreenNavigation::instance)
            ScreenNavigation::instance->LoadMatch(s->GetMatchParameters());
        else
            engine::Log::Error("No scene switcher to start the career match " + s->stageId);
    });
}

void PlayerCareerButton::OnEnable() {
    // A button enabled before its first Init has no stage to draw yet.
    if (stage) Init(*stage, index, layer);
}

engine::Routine PlayerCareerButton::DoMarkAsCurrent() {
    engine::Ref<engine::Sprite> marker = markerSprite;
    if (!marker) co_return;
    for (;;) {
        // With a duration of 0.5 and a scale of 4, the marker at 0.25 seconds has scale 2 and
        // alpha 0.5. A duration of 0 skips the loop and goes straight to the faded end state.
        for (float elapsed = 0; elapsed < markerDuration; elapsed += engine::Time::UnscaledDeltaTime()) {
            const float t = engine::Mathf::Clamp01(markerDuration > 0 ? elapsed / markerDuration : 1);
            if (!marker) co_return;
            marker->transform().SetLocalScale(engine::Vector3::one() * (markerScale * t));
            marker->SetAlpha(1 - t);
            co_yield engine::NextFrame{};
        }
        // The marker may have been destroyed during a wait, so it is checked again after each one
        // before use.
        if (!marker) co_return;
        marker->transform().SetLocalScale(engine::Vector3::one() * markerScale);
        marker->SetAlpha(0);
        co_yield engine::WaitForSecondsRealtime{markerDelay};
    }
}

// The reference is held across the waits, so the sub-stage must outlive the routine: pass an
// element of the stage asset, not a local copy.
engine::Routine PlayerCareerButton::DoUpdateActiveMatch(const StageDefinition::SubStageDefinition& subStage) {
    if (!startsInLabel) co_return;
    for (;;) {
        // Read from the stage on every turn instead of being counted down, so late wake-ups add no
        // error.
        const auto remaining = subStage.gameParams.GetTimeTillNextMatch(*stage);
        if (remaining.count() <= 0) {
            UITools::ChangeText(startsInLabel, std::string("Starts Now!"));
            co_return;
        }
        UITools::ChangeText(startsInLabel,
                            "Starts: " + StageDefinition::GameParameters::FormatTimeSpan(remaining));
        co_yield engine::WaitForSecondsRealtime{1};
    }
}
