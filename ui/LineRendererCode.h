#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

// Keeps a line between two objects and repeats its texture in proportion to the line's length.
class LineRendererCode : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> myLineRenderer;
    engine::Ref<engine::SceneObject> myPoint1;
    engine::Ref<engine::SceneObject> myPoint2;
    std::shared_ptr<engine::Material> myMaterial;
    // The texture's resource name.
    std::string myTexture;
    float xScaleFactor = 0;
    float adjustedXSize = 0;

protected:
    void Update() override;
};
