#include "ui/UISplineSprite.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/Vector3Ex.h"
#include "ui/UICameraPoints.h"

using engine::Atlas;
using engine::Rect;
using engine::Vector3;

namespace {
// Curve samples per segment between two points.
constexpr int kStepsPerSegment = 4;
}  // namespace

void UISplineSprite::ClearPoints() {
    points.clear();
    MarkAsChanged();
}

void UISplineSprite::AddPointWorld(Vector3 point) {
    points.push_back(gameObject() ? UICameraPoints::InParentSpace(transform(), point) : point);
    MarkAsChanged();
}

void UISplineSprite::SetAtlas(std::shared_ptr<const Atlas> atlas) {
    if (mAtlas == atlas) return;
    mAtlas = std::move(atlas);
    mSpriteSet = false;
    mSprite.reset();
    if (mSpriteName.empty()) {
        if (mAtlas && !mAtlas->sprites.empty()) SetAtlasSprite(mAtlas->FirstSprite());
    } else {
        // The same name, looked up again in the new atlas at the next fill.
        MarkAsChanged();
    }
}

void UISplineSprite::SetSpriteName(const std::string& name) {
    if (mSpriteName == name) return;
    mSpriteName = name;
    mSprite.reset();
    mSpriteSet = false;
    MarkAsChanged();
}

void UISplineSprite::SetAtlasSprite(const Atlas::SpriteData* sprite) {
    MarkAsChanged();
    mSpriteSet = true;
    if (sprite) {
        mSprite = *sprite;
        mSpriteName = sprite->name;
    } else {
        mSpriteName = mSprite ? mSprite->name : std::string();
        mSprite.reset();
    }
}

const Atlas::SpriteData* UISplineSprite::LookUpSprite() const {
    if (!mAtlas) return nullptr;
    if (!mSpriteName.empty()) return mAtlas->GetSprite(mSpriteName);
    return mAtlas->FirstSprite();
}

const Atlas::SpriteData* UISplineSprite::GetAtlasSprite() {
    if (!mSpriteSet) mSprite.reset();
    if (!mSprite && mAtlas) {
        if (const Atlas::SpriteData* found = LookUpSprite()) {
            SetAtlasSprite(found);
        } else if (mSpriteName.empty() && !mAtlas->sprites.empty()) {
            engine::Log::Error(mAtlas->name + " seems to have a null sprite!");
            return nullptr;
        }
    }
    return mSprite ? &*mSprite : nullptr;
}

void UISplineSprite::Update() {
    Widget::Update();
    if (isChanged() || !mSpriteSet) {
        mSpriteSet = true;
        mSprite.reset();
        MarkAsChanged();
    }
}

engine::Vector4 UISplineSprite::drawingDimensions() const {
    return DrawingDimensions(mSprite ? &*mSprite : LookUpSprite());
}

engine::Color32 UISplineSprite::VertexColor() const {
    engine::Color c = color();
    c.a = finalAlpha();
    if (mAtlas && mAtlas->premultipliedAlpha) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    return engine::Color32::From(c);
}

void UISplineSprite::OnFill(Geometry& geometry) {
    if (mAtlas && mAtlas->texture) {
        const Atlas::SpriteData* sprite = GetAtlasSprite();
        if (!sprite) return;
        Rect outer = sprite->rect();
        mOuterUV = mAtlas->ToTexCoords({outer.x + 2, outer.y + 2, outer.width - 4, outer.height - 4});
        mInnerUV = mAtlas->ToTexCoords(sprite->innerRect());
    }
    const int count = static_cast<int>(points.size());
    if (count < 2) return;

    const float uMin = mOuterUV.xMin(), vMin = mOuterUV.yMin(), uMax = mOuterUV.xMax(),
                vMax = mOuterUV.yMax();
    const float halfWidth = static_cast<float>(height()) * 0.5f;
    const engine::Color32 col = VertexColor();
    // The offset across the ribbon at a step, half its width to the right of the direction of travel.
    auto offsetOf = [halfWidth](Vector3 a, Vector3 b) {
        Vector3 dir = Vector3{b.x - a.x, b.y - a.y, 0}.Normalized();
        return Vector3{dir.y * halfWidth, -dir.x * halfWidth, 0};
    };

    bool first = true;
    Vector3 start;
    for (int d = 0; d + 1 < count; ++d) {
        const Vector3& p0 = points[d == 0 ? 0 : d - 1];
        const Vector3& p1 = points[d];
        const Vector3& p2 = points[d + 1];
        const Vector3& p3 = points[d + 2 == count ? d + 1 : d + 2];
        for (int i = 0; i < kStepsPerSegment; ++i) {
            Vector3 a = Vector3Ex::CatmullRomLerp(p0, p1, p2, p3, static_cast<float>(i) / kStepsPerSegment);
            Vector3 b =
                Vector3Ex::CatmullRomLerp(p0, p1, p2, p3, static_cast<float>(i + 1) / kStepsPerSegment);
            a.z = b.z = 0;
            Vector3 end = offsetOf(a, b);
            if (first) start = end;
            first = false;
            // Each quad starts on the previous quad's end edge, so neighbours share it.
            geometry.vertices.insert(geometry.vertices.end(), {a - start, a + start, b + end, b - end});
            geometry.uvs.insert(geometry.uvs.end(), {{uMin, vMin}, {uMin, vMax}, {uMax, vMax}, {uMax, vMin}});
            geometry.colors.insert(geometry.colors.end(), 4, col);
            start = end;
        }
    }
}
