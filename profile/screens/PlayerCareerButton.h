#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TouchHandler.h"
#include "profile/PlayerCareerStageDefinition.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine
class PlayerCareerLayer;

// One stage on the career map: its number (or "?" while it is not playable), flag, stars and region
// colour, a pulsing marker on the current stage and, for a series, its next sub-match and countdown. A tap
// on a playable stage opens the map's stage dialog.
class PlayerCareerButton : public engine::Component, public engine::TouchHandler {
public:
    using StageDefinition = PlayerCareerStageDefinition::StageDefinition;

    engine::Ref<engine::Sprite> markerSprite;
    float markerDuration = 0.5f;                  // seconds of one pulse
    float markerDelay = 0.5f;                     // between pulses
    float markerScale = 4;                        // at the end of a pulse
    engine::Color buttonActiveColor{0, 0, 1, 1};  // the region's colour, set by the map
    engine::Color activeColor = engine::Color::white();
    engine::Color nonActiveColor = engine::Color::black();
    engine::Ref<engine::Sprite> background;
    std::string activeBackgroundSpriteName;
    std::string nonActiveBackgroundSpriteName;
    std::vector<engine::Ref<engine::Widget>> widgetsThatChangeToButtonActiveColor;
    std::vector<engine::Ref<engine::Widget>> widgetsThatChangeColor;
    engine::Ref<engine::Label> indexLabel;
    std::vector<engine::Ref<engine::Sprite>> stars;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Sprite> flagSprite;
    engine::Ref<engine::SceneObject> subtitleObject;
    engine::Ref<engine::Label> subTitle;
    std::string nonActiveStarSpriteName;
    std::string activeStarSpriteName;
    engine::Vector3 offsetForCoach;
    engine::Ref<engine::Widget> connectorWidget;
    StageDefinition* stage = nullptr;  // in the stage asset, which lives for the process
    engine::Ref<PlayerCareerLayer> layer;
    bool isActive = false;
    int index = 0;
    engine::Ref<engine::Widget> button;
    engine::Ref<engine::Sprite> flag1;
    engine::Ref<engine::Sprite> flag2;
    engine::Ref<engine::Label> startsInLabel;
    engine::Ref<engine::Sprite> lockSprite;

    // Shows the stage's saved progress; a lost series is reset (and saved) here.
    void Init(StageDefinition& stage, int index, PlayerCareerLayer* layer);
    void SetStarCount(int count);
    // World points: the middle of the button, and where lines attach.
    engine::Vector3 centerPosition() const;
    engine::Vector3 bottomPosition() const;
    void UpdateActiveMatch(const StageDefinition::SubStageDefinition& subStage);
    void OnClick() override;

    engine::Routine DoMarkAsCurrent();
    engine::Routine DoUpdateActiveMatch(const StageDefinition::SubStageDefinition& subStage);

protected:
    // Shows the saved progress again whenever the button comes back.
    void OnEnable() override;

private:
    void InitSeries(bool current);
};
