#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/PlayerSet.h"

namespace engine {
class Prefab;
class SceneObject;
}  // namespace engine
class AreaMarkerController;
class ArrowController;
class CameraBehaviour;

// The court objects of the action-queue match: the arena, the balls of the current frame (index 0 the
// target ball, in creation order), the aiming arrow, the scoring-area marker and the camera. Long-lived
// and reused by every match; the templates, marker, arrow and camera are set in the scene.
class GameMechanicsUI : public engine::Component {
public:
    using BocceBall = OrvaneGames::Bocce::V2::BocceBall;

    const engine::Prefab* palinaTemplate = nullptr;
    const engine::Prefab* ballTemplate = nullptr;
    engine::Ref<AreaMarkerController> areaMarker;
    engine::Ref<ArrowController> arrow;
    engine::Ref<CameraBehaviour> mainCamera;
    OrvaneGames::Bocce::V2::BallList balls;
    engine::Ref<engine::SceneObject> arena;

    // Where new balls are placed: where the camera's view meets the aim plane at its bottom centre.
    engine::Vector3 initialBallPosition() const { return initialBallPosition_; }
    void SetInitialBallPosition(engine::Vector3 position) { initialBallPosition_ = position; }

    void Show();
    void Hide();
    void HideGameControls();
    void CreateArena(int arenaType, engine::Vector3 offset);
    void DestroyArena();
    void DestroyAllBalls();
    BocceBall* CreateBall(bool isTargetBall);
    // Null (logged) when the template is missing or makes no ball.
    BocceBall* CreateBall(const engine::Prefab* ballTemplate);
    OrvaneGames::Bocce::V2::PlayerSet NewPlayerSet() const;
    // Every ball is destroyed or stopped; true for none.
    bool isAllBallsStopped() const;

private:
    engine::Vector3 initialBallPosition_;
};
