/*
 * Holds the state of a 2D rectangle and turns it into corners, bounds and renderable geometry.
 * Setters compare the new value with the stored one and mark the widget changed only on a
 * difference; FillGeometry then calls the virtual OnFill and clears that mark. Size and pivot
 * determine the local corners, from which the world corners, the bounds and the drawn rectangle
 * are derived.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/SceneChanges.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Panel.h"

namespace engine {

// The change count and changed flag are left out on purpose of the list: they take their defaults,
// so a copy starts at count 0 and marked changed, ready for its first fill.
Widget::Widget(const Widget& other)
    : Component(),
      color_(other.color_),
      width_(other.width_),
      height_(other.height_),
      depth_(other.depth_),
      pivot_(other.pivot_),
      drawRegion_(other.drawRegion_) {}

// Going from alpha 0.5 to 0 crosses the visible limit and can raise a scene change; going from 1
// to 0.5 only marks the widget changed.
void Widget::SetColor(Color color) {
    // A text with no alpha is not read; any other alpha is.
    if ((color.a <= 0) != (color_.a <= 0) && ReadByViewers()) SceneChanges::Raise();
    Change(color_, color);
}

void Widget::SetAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    SetColor(c);
}

// The two alphas multiply: 0.5 in a panel whose final alpha is 0.5 gives 0.25.
float Widget::finalAlpha() const {
    const Panel* p = panel();
    return p ? color_.a * p->finalAlpha() : color_.a;
}

void Widget::SetWidth(int width) {
    SetDimensions(width, height_);
}
void Widget::SetHeight(int height) {
    SetDimensions(width_, height);
}

void Widget::SetDimensions(int width, int height) {
    // Clamping comes before the comparison, so setting -5 on a width of 0 counts as no change.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    MarkAsChanged();
}

void Widget::SetDepth(int depth) {
    Change(depth_, depth);
}

void Widget::SetPivot(Pivot pivot) {
    Change(pivot_, pivot);
}

Vector2 Widget::pivotOffset() const {
    switch (pivot_) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    // Reached only when pivot_ holds a value outside the enumeration; it is then treated as the
    // centre.
    return {0.5f, 0.5f};
}

// The pivot is the local origin. A 100 by 40 widget with pivot TopRight spans x from -100 to 0 and
// y from -40 to 0.
std::array<Vector3, 4> Widget::localCorners() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * static_cast<float>(width_);
    float y0 = -po.y * static_cast<float>(height_);
    float x1 = x0 + static_cast<float>(width_);
    float y1 = y0 + static_cast<float>(height_);
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    auto corners = localCorners();
    if (!gameObject()) return corners;
    for (auto& c : corners) c = transform().TransformPoint(c);
    return corners;
}

Panel* Widget::panel() const {
    return GetComponentInParent<Panel>();
}

void WidgetBounds::Encapsulate(Vector3 point) {
    // The first point replaces the zero min and max; otherwise the box would always stretch to
    // include the world origin.
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

WidgetBounds Widget::CalculateAbsoluteWidgetBounds(const SceneObject* root) {
    WidgetBounds bounds;
    if (!root || !root->IsAlive()) return bounds;
    for (const Widget* w : root->GetComponentsInChildren<Widget>())
        if (w->enabled())
            for (const auto& corner : w->worldCorners()) bounds.Encapsulate(corner);
    return bounds;
}

Widget::Geometry Widget::FillGeometry() {
    Geometry g;
    OnFill(g);
    // Cleared after OnFill, so a change marked during the fill does not leave the widget marked.
    changed_ = false;
    return g;
}

void Widget::OnFill(Geometry& geometry) {
    auto corners = localCorners();
    // Same order as localCorners, so each corner gets its matching texture coordinate.
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        geometry.vertices.push_back(corners[i]);
        geometry.uvs.push_back(uvs[i]);
        geometry.colors.push_back(Color32::From(color_));
    }
}

void Widget::SetDrawRegion(Vector4 region) {
    Change(drawRegion_, region);
}

// Paddings are scaled from sprite pixels to widget units. With a width of 102, a sprite 46 wide
// and paddings of 2 left and 3 right, the padded width is 51 and the scale 2: the left edge moves
// in by 4 and the right by (3 + 1) * 2 = 8, as 51 is odd.
Vector4 Widget::DrawingDimensions(const Atlas::SpriteData* sprite) const {
    const auto corners = localCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = corners[2].x, y1 = corners[2].y;
    if (sprite) {
        const float w = static_cast<float>(width_), h = static_cast<float>(height_);
        int paddedW = sprite->width + sprite->paddingLeft + sprite->paddingRight;
        int paddedH = sprite->height + sprite->paddingTop + sprite->paddingBottom;
        if (paddedW != 0) {
            float px = w / static_cast<float>(paddedW);
            x0 += static_cast<float>(sprite->paddingLeft) * px;
            x1 -= static_cast<float>(sprite->paddingRight + (paddedW % 2 != 0 ? 1 : 0)) * px;
        }
        if (paddedH != 0) {
            float py = h / static_cast<float>(paddedH);
            y0 += static_cast<float>(sprite->paddingBottom) * py;
            y1 -= static_cast<float>(sprite->paddingTop + (paddedH % 2 != 0 ? 1 : 0)) * py;
        }
    }
    // The region is applied to the rectangle left after padding, so (0, 0, 0.5, 1) keeps its left
    // half.
    const Vector4& r = drawRegion_;
    return {Mathf::Lerp(x0, x1, r.x), Mathf::Lerp(y0, y1, r.y), Mathf::Lerp(x0, x1, r.z),
            Mathf::Lerp(y0, y1, r.w)};
}

}  // namespace engine
