#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameArguments;
namespace OrvaneGames::Bocce::V2 {
struct CircleRangeMeasure;
}

// The scoring-area circle on the court, the scene object "AreaMarker": a flat disc of diameter 1 at scale
// 1, centred on the jack, whose radius shows how far the leading balls reach.
class AreaMarkerController : public engine::Component {
public:
    engine::Transform* myTransform = nullptr;

    // The marker of the scene object "AreaMarker", or null.
    static AreaMarkerController* Instance();

    // Disables or enables the marker's renderer.
    void Hide(bool hide);
    void Show();
    // Centres the marker on the point's x and z, keeping its own height.
    void SetOrigin(engine::Vector3 point);
    void SetDistance(float radius);
    // A radius that reaches the point.
    void pointTo(engine::Vector3 point);
    // The colour without its alpha: the marker keeps its transparency.
    void SetColor(engine::Color color);
    // The action-queue match's measure: hidden while nobody leads; otherwise centred on the target ball,
    // reaching the ball that bounds the scoring circle, in the leader's colour.
    void ShowWithMeasure(const OrvaneGames::Bocce::V2::CircleRangeMeasure& measure, const GameArguments* ga);

protected:
    void Awake() override;
};
