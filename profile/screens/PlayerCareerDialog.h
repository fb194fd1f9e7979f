#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "profile/PlayerCareerStageDefinition.h"

namespace engine {
class Label;
class Sprite;
class Table;
}  // namespace engine
class UIAnimationElement;

// The start dialog of a career stage: its stars and goal, the first-win prize, the waiting time and the
// play button, which starts the match once the wait is over (or bought off).
class PlayerCareerDialog : public engine::Component {
public:
    using StageDefinition = PlayerCareerStageDefinition::StageDefinition;
    using OnComplete = std::function<void()>;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Sprite> flagSprite;
    std::vector<engine::Ref<engine::Sprite>> stars;
    engine::Ref<engine::Label> energyLabel;
    engine::Ref<engine::SceneObject> energyObject;
    engine::Ref<engine::Label> playLabel;
    engine::Ref<engine::Sprite> humanFlagSprite;
    engine::Ref<engine::Table> skillsTable;
    engine::Ref<engine::SceneObject> skillDifferenceDisplayTemplate;
    engine::Ref<engine::SceneObject> prizeObject;
    engine::Ref<engine::Label> prizeLabel;
    engine::Ref<UIAnimationElement> animation;
    StageDefinition* stage = nullptr;
    OnComplete onComplete;
    // An equipment display that nothing reads.
    engine::Ref<UIAnimationElement> racketAndShoesAnimation;
    engine::Ref<engine::SceneObject> racketAndShoesAnimationObject;
    engine::Ref<engine::Label> racketAndShoesLabel;
    engine::Ref<engine::Sprite> racket;
    engine::Ref<engine::Sprite> shoes;

    // Pushes the dialog modally for the stage; onComplete starts its match.
    void Show(StageDefinition& stage, OnComplete onComplete);
    void ShowStage(StageDefinition& stage);
    void ShowTournament(StageDefinition&) {}
    // Star i is shown active when i < count, as the career result dialog shows its stars.
    static void SetStarCount(const std::vector<engine::Ref<engine::Sprite>>& stars, int count);
    void InitStats(const StageDefinition::GameParameters& gameParams);
    void SetTimeTillNextMatch();
    void OnPlay();
    void OnCancel();

protected:
    // A message box over the dialog hides it; shown again, its countdown goes on.
    void OnEnable() override;

private:
    // "Starts: " and the wait until it is over, then "Play".
    engine::Routine DoUpdateLabel();
    StageDefinition::GameParameters::TimeSpan Remaining() const;
};
