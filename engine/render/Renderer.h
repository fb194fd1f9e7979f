#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What a renderer draws with: named colours ("_Color" is the main one, "_TintColor" and others as the
// shader has them), named numbers and textures by resource name. Nothing is drawn; the values are kept for
// whoever reads them.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // "_Color"; white until set.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    // A named colour; white when the material has none of that name.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    float GetFloat(std::string_view property) const;  // 0 when absent
    void SetFloat(std::string_view property, float value);
    bool HasProperty(std::string_view property) const;

    // "_MainTex": the resource name of the texture, empty for none.
    const std::string& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string resourceName) { SetTexture("_MainTex", std::move(resourceName)); }
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string resourceName);
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void SetMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    void SetMainTextureScale(Vector2 scale) { mainTextureScale_ = scale; }

private:
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    Vector2 mainTextureOffset_;
    Vector2 mainTextureScale_ = Vector2::one();
};

// Draws its object with a material. Enabled and disabled as any component (a hidden renderer).
class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& other);

    // The material as shared with other renderers (and with copies of this one).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Null is refused (logged).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: at first use a copy of the shared one is made, so that changes stay
    // on this renderer.
    Material& material();
    // Gives this renderer its own copy of `material`.
    void SetMaterial(const Material& material);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Renderer>(*this); }

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

// A fading trail behind a moving object.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other) = default;

    // How long a point of the trail lasts, in seconds (negative drops the trail).
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Drops the points laid so far.
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TrailRenderer>(*this); }

private:
    float time_ = 5;
    bool emitting_ = true;
    int clearCount_ = 0;
};

// A line through a list of points, in world space unless told otherwise.
class LineRenderer final : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Never negative; new points start at the origin.
    void SetPositionCount(int count);
    // The origin for an index outside the line.
    Vector3 GetPosition(int index) const;
    // An index outside the line is refused (logged).
    void SetPosition(int index, Vector3 position);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LineRenderer>(*this); }

private:
    std::vector<Vector3> positions_ = std::vector<Vector3>(2);
};

}  // namespace engine
