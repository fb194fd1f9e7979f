#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "ui/UILayer.h"

namespace engine {
class Prefab;
class ScrollView;
class Sprite;
}  // namespace engine
class CoachMessageBoard;
class PlayerCareerButton;
class PlayerCareerDialog;
class PlayerCareerStages;
class StageGroupLine;

// The career map: a button per stage at the stage's map position, animated lines between them coloured by
// region, framed regions, a pulse on the current stage and the coach's hint, scrolled to the furthest
// playable stage and scaled to the width of its scroll panel. Buttons, lines and frames are pooled and
// reused by position at every rebuild.
class PlayerCareerLayer : public UILayer {
public:
    bool updateContinuously = false;  // rebuilds every step inside the development environment only
    engine::Ref<CoachMessageBoard> coachBoard;
    engine::Ref<PlayerCareerDialog> dialog;
    engine::Ref<engine::SceneObject> tournamentLayer;
    // Templates; the prefabs live for the process.
    const engine::Prefab* buttonTemplate = nullptr;      // a stage without sub-stages
    const engine::Prefab* tournamentTemplate = nullptr;  // a stage with sub-stages
    const engine::Prefab* groupTemplate = nullptr;       // holds a StageGroupLine
    const engine::Prefab* lineTemplate = nullptr;        // a sprite, with or without a CareerLine
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::SceneObject> container;
    bool shouldShowFreeAppWelcome = false;
    bool isFirstTimeUser = false;
    engine::Ref<engine::SceneObject> multiplayerArrow;
    std::vector<engine::Ref<PlayerCareerButton>> buttons;
    std::vector<engine::Ref<StageGroupLine>> groupLines;
    std::vector<engine::Ref<engine::Sprite>> lines;

    // The stage asset; null (logged) when it can't be loaded, and the map stays empty.
    PlayerCareerStages* stageDefinition() const;

    void Init(bool center);
    // Both points in world space; gives the next line index.
    int DrawLine(int lineIndex, bool isActive, bool isPassed, engine::Color colour, engine::Vector3 from,
                 engine::Vector3 to);
    void ScaleToWidth();
    engine::Routine DoScaleToWidth(int times);
    void PassStage();
    void ResetCareer();
    void StartTutorial() {}
    engine::Transform* GetTransformForStage(int index) const;
    void OnExit(bool success);
    void OnBackPressed() override;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void ShowPromotion(const std::string& header) const;
    void Center(const std::vector<PlayerCareerButton*>& mainButtons);
};
