#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Widget;

// A group of widgets drawn together: its alpha multiplies theirs, and it may clip them to a window.
class Panel : public Component {
public:
    enum class Clipping { None, TextureMask, SoftClip, ConstrainButDontClip };

    Panel() = default;
    Panel(const Panel& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Panel>(*this); }

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // With the alpha of the panels above it.
    float finalAlpha() const;

    Clipping clipping = Clipping::None;
    // Centre (x, y) and size (z, w) of the clipping window, in the panel's local space.
    Vector4 baseClipRegion{0, 0, 300, 200};
    Vector2 clipOffset;
    Vector2 clipSoftness{4, 4};
    int depth = 0;

    bool hasClipping() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // Bottom left, top left, top right, bottom right of the clipping window.
    std::array<Vector3, 4> worldCorners() const;
    // Whether any of the widget's rectangle lies inside the clipping window; a panel that does not clip
    // shows every widget.
    bool IsVisible(const Widget& widget) const;
    // The size of what the panel shows: its clipping window, or the screen when it does not clip.
    Vector2 GetViewSize() const;
    float width() const { return GetViewSize().x; }
    float height() const { return GetViewSize().y; }

private:
    float alpha_ = 1;
};

}  // namespace engine
