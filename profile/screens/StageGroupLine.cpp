/*
 * Lays out one region's frame from its definition and the map's horizontal range, and can be run
 * again on a reused frame.
 */
#include "profile/screens/StageGroupLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZFormat.h"
#include "profile/PlayerCareerStageDefinition.h"
#include "ui/UITools.h"

namespace {

void SetEdgeHeight(engine::Sprite* edge, int height) {
    if (edge) edge->SetHeight(height);
}

}  // namespace

void StageGroupLine::Init(const PlayerCareerStageDefinition_StageGroupDefinition& group, int minx, int maxx,
                          float height) {
    gameObject()->SetActive(true);
    UITools::ChangeText(label, QZFormat::ToUpper(group.name));
    const engine::Color c = group.color;
    UITools::SetColor(line, engine::Color::Lerp(c, engine::Color::black(), 0.25f));
    UITools::SetColor(leftEdge, c);
    UITools::SetColor(rightEdge, c);

    engine::Transform& frame = transform();
    const float depth = frame.localPosition().z;
    frame.SetLocalPosition({group.position.x, group.position.y, depth});
    if (line) {
        // A scene without a quantum still gets a line as wide as the map.
        const int quant = std::max(sizeQuant, 1);
        // With stages from 100 to 500 and 300 added on each side the span is 1000, which rounds
        // down to 31 * 32 = 992.
        const long span = std::labs(2L * additionalWidth + maxx - minx);
        line->SetWidth(static_cast<int>(quant * (span / quant)));
        // The line is a child of the frame, so the middle of the map is taken relative to the
        // region: middle 300 and region at 50 give 250.
        line->transform().SetLocalPosition({(minx + maxx) * 0.5f - group.position.x, 0, depth});
    }
    // Bounded before the cast, because converting a float outside int's range is undefined.
    const float floored = std::isfinite(height) ? std::floor(std::clamp(height, 0.0f, 1e9f)) : 0.0f;
    SetEdgeHeight(leftEdge, static_cast<int>(floored));
    SetEdgeHeight(rightEdge, static_cast<int>(floored));
}
