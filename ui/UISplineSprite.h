#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

// A ribbon of constant width (the widget's height) drawn through `points` along a Catmull-Rom curve, every
// stretch of it showing one whole sprite of an atlas. The points are in the space of the widget's parent and
// are used as they stand for the vertices; the geometry is rebuilt at every fill.
class UISplineSprite : public engine::Widget {
public:
    std::vector<engine::Vector3> points;

    UISplineSprite() = default;
    UISplineSprite(const UISplineSprite&) = default;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UISplineSprite>(*this);
    }

    void ClearPoints();
    // A world point, stored in the space of the widget's parent.
    void AddPointWorld(engine::Vector3 point);

    const std::shared_ptr<const engine::Atlas>& atlas() const { return mAtlas; }
    // A different atlas drops the cached sprite; an empty sprite name then takes the atlas's first sprite.
    void SetAtlas(std::shared_ptr<const engine::Atlas> atlas);
    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(const std::string& name);

    // The current sprite, looked up by name (or the atlas's first one without a name) and cached; none
    // when the atlas lacks it.
    const engine::Atlas::SpriteData* GetAtlasSprite();
    void SetAtlasSprite(const engine::Atlas::SpriteData* sprite);

    // The sprite rectangle inside its borders, and inset by 2 pixels, in texture coordinates.
    engine::Rect innerUV() const { return mInnerUV; }
    engine::Rect outerUV() const { return mOuterUV; }

    const engine::Atlas* material() const override { return mAtlas.get(); }
    engine::Vector4 drawingDimensions() const override;

protected:
    void Update() override;
    void OnFill(Geometry& geometry) override;

private:
    // The atlas's sprite for the current name, without caching.
    const engine::Atlas::SpriteData* LookUpSprite() const;
    // The widget's colour with its final alpha, premultiplied when the atlas is.
    engine::Color32 VertexColor() const;

    std::shared_ptr<const engine::Atlas> mAtlas;
    std::string mSpriteName;
    // A copy, so that it stays valid whatever happens to the atlas.
    std::optional<engine::Atlas::SpriteData> mSprite;
    bool mSpriteSet = false;
    engine::Rect mInnerUV;
    engine::Rect mOuterUV;
};
