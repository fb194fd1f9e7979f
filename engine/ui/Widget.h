#pragma once
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Color32.h"

namespace engine {

class Panel;
class SceneObject;

// A world-space box; empty (min = max = 0) when it encloses nothing.
struct WidgetBounds {
    Vector3 min;
    Vector3 max;
    bool empty = true;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    void Encapsulate(Vector3 point);
};

// A rectangle of the 2D interface: colour (its alpha is the widget's alpha), size, draw depth and the
// pivot around which it is laid out. Nothing is drawn yet; a renderer asks a widget for its geometry when
// the widget is marked changed, and the widget fills vertex, texture-coordinate and colour lists.
class Widget : public Component {
public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    // What a widget hands to a renderer, in its local space.
    struct Geometry {
        std::vector<Vector3> vertices;
        std::vector<Vector2> uvs;
        std::vector<Color32> colors;
    };

    Widget() = default;
    Widget(const Widget& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Widget>(*this); }

    Color color() const { return color_; }
    void SetColor(Color color);
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // The alpha with that of the panel it is drawn in.
    float finalAlpha() const;

    // Sizes are never negative.
    int width() const { return width_; }
    int height() const { return height_; }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDimensions(int width, int height);
    int depth() const { return depth_; }
    void SetDepth(int depth);
    Pivot pivot() const { return pivot_; }
    void SetPivot(Pivot pivot);
    // 0, 0.5 or 1 on each axis: where the pivot sits inside the rectangle, from the bottom left.
    Vector2 pivotOffset() const;

    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // The nearest panel at or above the widget's object.
    Panel* panel() const;

    // The box around the world corners of every active, enabled widget at or under `root`.
    static WidgetBounds CalculateAbsoluteWidgetBounds(const SceneObject* root);

    // Counts the changes a renderer would have to pick up.
    unsigned changeCount() const { return changeCount_; }
    // Set by every change and at creation; filling the geometry clears it.
    bool isChanged() const { return changed_; }
    void MarkAsChanged() {
        ++changeCount_;
        changed_ = true;
    }
    // The widget's quads; derived widgets add their own through OnFill.
    Geometry FillGeometry();

    // The part of the rectangle that is drawn, as fractions (x0, y0, x1, y1) from the bottom left; each
    // is clamped to [0, 1] where it is used.
    Vector4 drawRegion() const { return drawRegion_; }
    void SetDrawRegion(Vector4 region);
    // The drawn rectangle (x0, y0, x1, y1) in local space.
    virtual Vector4 drawingDimensions() const { return DrawingDimensions(nullptr); }
    // The atlas whose sheet the texture coordinates refer to (the widget's material), or none.
    virtual const Atlas* material() const { return nullptr; }

protected:
    // Sets a field that changes the look, marking the widget changed only when the value differs.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkAsChanged();
    }

    virtual void OnFill(Geometry& geometry);
    // The drawn rectangle of a sprite widget: the sprite's transparent paddings are left out, an odd
    // padded size losing one pixel more at the right or top. Without a sprite, the whole region.
    Vector4 DrawingDimensions(const Atlas::SpriteData* sprite) const;

private:
    Color color_ = Color::white();
    int width_ = 100;
    int height_ = 100;
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
    Vector4 drawRegion_{0, 0, 1, 1};
    unsigned changeCount_ = 0;
    bool changed_ = true;
};

}  // namespace engine
