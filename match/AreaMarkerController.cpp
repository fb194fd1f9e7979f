/*
 * Places, sizes and tints one flat disc through its transform and its renderer's material.
 * ShowWithMeasure drives the rest: it shows the disc, centres it, sizes it from that centre and
 * then tints it. The order matters, because pointTo measures from wherever the last SetOrigin left
 * the disc.
 */
#include "match/AreaMarkerController.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "match/BocceBall.h"
#include "match/BoccePlayer.h"
#include "match/GameArguments.h"
#include "match/PlayerSet.h"

AreaMarkerController* AreaMarkerController::Instance() {
    return engine::SceneObject::FindComponent<AreaMarkerController>("AreaMarker");
}

void AreaMarkerController::Awake() {
    // The setters use this pointer unchecked, so they may run only after Awake.
    myTransform = &transform();
    Hide(true);
}

void AreaMarkerController::Hide(bool hide) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(!hide);
}

void AreaMarkerController::Show() {
    // Hide switches only the renderer, but ShowWithMeasure puts the marker away by deactivating
    // the whole object, so both have to be undone here.
    gameObject()->SetActive(true);
    Hide(false);
}

void AreaMarkerController::SetOrigin(engine::Vector3 point) {
    engine::Vector3 at = myTransform->position();
    myTransform->SetPosition({point.x, at.y, point.z});
}

void AreaMarkerController::SetDistance(float radius) {
    engine::Vector3 scale = myTransform->localScale();
    // At scale 1 the disc is 1 across, so the scale equals the diameter: a radius of 1.5 gives 3.
    myTransform->SetLocalScale({2 * radius, scale.y, 2 * radius});
}

void AreaMarkerController::pointTo(engine::Vector3 point) {
    SetDistance((myTransform->position() - point).Magnitude());
}

void AreaMarkerController::SetColor(engine::Color color) {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    color.a = material.GetColor("_TintColor").a;
    material.SetColor("_TintColor", color);
}

void AreaMarkerController::ShowWithMeasure(const OrvaneGames::Bocce::V2::CircleRangeMeasure& measure,
                                           const GameArguments* ga) {
    if (!measure.isActive()) {
        gameObject()->SetActive(false);
        return;
    }
    Show();
    SetOrigin(measure.targetBall->transform().position());
    if (const auto* bound = measure.endOfScoringBall.get()) pointTo(bound->transform().position());
    const int leader = measure.playerToShowTag;
    // Without arguments, or with a leader outside the player list, the disc keeps its previous
    // colour.
    if (ga && leader >= 0 && leader < static_cast<int>(ga->players.size()))
        if (const auto& player = ga->players[static_cast<size_t>(leader)]) SetColor(player->data.color);
}
