#include "match/GameMechanicsUI.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/BocceBall.h"
#include "match/CameraBehaviour.h"
#include "match/StageConfig.h"

using engine::Vector3;

namespace {
// Balls wait in hand on this plane.
constexpr float kAimPlaneHeight = 0.5f;
}  // namespace

void GameMechanicsUI::Show() {
    gameObject()->SetActive(true);
    CameraBehaviour* behaviour = mainCamera.get();
    if (!behaviour) return;
    behaviour->StopFollowingAndReset();
    engine::Camera* camera = behaviour->MyCamera.get();
    if (!camera) camera = behaviour->GetComponent<engine::Camera>();
    if (!camera) return;
    engine::Ray ray = camera->ViewportPointToRay({0.5f, 0, 0});
    engine::Plane floor(Vector3::up(), {0, kAimPlaneHeight, 0});
    float enter = 0;
    if (floor.Raycast(ray, enter)) initialBallPosition_ = ray.GetPoint(enter);
}

void GameMechanicsUI::Hide() {
    gameObject()->SetActive(false);
}

void GameMechanicsUI::HideGameControls() {
    if (AreaMarkerController* marker = areaMarker.get()) marker->Hide(true);
    if (ArrowController* aim = arrow.get()) aim->Hide(true);
}

void GameMechanicsUI::CreateArena(int arenaType, Vector3 offset) {
    DestroyArena();
    const StageConfig* stages = StageConfig::instance();
    const engine::Prefab* prefab = stages ? stages->GetArena(arenaType) : nullptr;
    if (!prefab) {
        engine::Log::Warning("No arena of type " + std::to_string(arenaType));
        return;
    }
    engine::SceneObject* made = prefab->Instantiate();
    made->SetActive(true);
    made->transform().Translate(offset);
    arena = made;
}

void GameMechanicsUI::DestroyArena() {
    if (engine::SceneObject* old = arena.get()) engine::Object::DestroyImmediate(old);
    arena = nullptr;
}

void GameMechanicsUI::DestroyAllBalls() {
    for (const auto& ball : balls)
        if (BocceBall* b = ball.get()) engine::Object::DestroyImmediate(b->gameObject());
    balls.clear();
}

GameMechanicsUI::BocceBall* GameMechanicsUI::CreateBall(bool isTargetBall) {
    return CreateBall(isTargetBall ? palinaTemplate : ballTemplate);
}

GameMechanicsUI::BocceBall* GameMechanicsUI::CreateBall(const engine::Prefab* ballTemplate_) {
    if (!ballTemplate_) {
        engine::Log::Error("No ball template");
        return nullptr;
    }
    engine::SceneObject* made = ballTemplate_->Instantiate(gameObject());
    auto* ball = made->GetComponent<BocceBall>();
    if (!ball) {
        engine::Log::Error("The template " + ballTemplate_->name() + " makes no ball");
        engine::Object::DestroyImmediate(made);
        return nullptr;
    }
    ball->transform().SetPosition(initialBallPosition_);
    balls.emplace_back(ball);
    return ball;
}

OrvaneGames::Bocce::V2::PlayerSet GameMechanicsUI::NewPlayerSet() const {
    OrvaneGames::Bocce::V2::PlayerSet set;
    set.Init(&balls);
    return set;
}

bool GameMechanicsUI::isAllBallsStopped() const {
    for (const auto& ref : balls) {
        const BocceBall* ball = ref.get();
        if (ball && !ball->isDestroyed && !ball->isStopped()) return false;
    }
    return true;
}
