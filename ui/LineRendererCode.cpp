/*
 * Moves the line's ends to the two objects each frame, then derives the texture's horizontal
 * repeat from their distance.
 */
#include "ui/LineRendererCode.h"

#include "engine/core/Math.h"

void LineRendererCode::Update() {
    if (!myPoint1 || !myPoint2) return;
    engine::Vector3 a = myPoint1->transform().position();
    engine::Vector3 b = myPoint2->transform().position();
    if (myLineRenderer) {
        myLineRenderer->SetPosition(0, a);
        myLineRenderer->SetPosition(1, b);
    }
    // Depth is ignored: points 5 apart in x and y with a factor of 0.5 give 2.5 repeats.
    adjustedXSize = xScaleFactor * engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
    if (!myMaterial) return;
    myMaterial->SetMainTexture(myTexture);
    myMaterial->SetMainTextureScale({adjustedXSize, myMaterial->mainTextureScale().y});
}
