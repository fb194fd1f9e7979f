#include "ui/UITools.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "ui/UIStyledItem.h"

using engine::Vector3;

namespace {

constexpr float kSpringStrength = 8;

// The engine's usual text of a vector: "(x, y, z)" with one decimal.
std::string VectorText(Vector3 v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
    return buffer;
}

Vector3 Mid(Vector3 a, Vector3 b) {
    return (a + b) * 0.5f;
}

// The panel of a scroll view and the conversions into its space.
struct ScrollSpace {
    engine::ScrollView* view;
    engine::Panel* panel;

    engine::Transform& panelTransform() const { return panel->transform(); }
    Vector3 W(Vector3 world) const { return panelTransform().InverseTransformPoint(world); }
    Vector3 Corner(int i) const { return W(panel->worldCorners()[static_cast<size_t>(i)]); }
    // The panel object's local position moved back by d on the axes the view may move on.
    Vector3 Moved(float dx, float dy) const {
        Vector3 L = panelTransform().localPosition();
        float mH = view->canMoveHorizontally() ? 1.0f : 0.0f;
        float mV = view->canMoveVertically() ? 1.0f : 0.0f;
        return {L.x - mH * dx, L.y - mV * dy, L.z};
    }
    void MoveTo(Vector3 n, bool immediate) const {
        if (immediate)
            panelTransform().SetLocalPosition(n);
        else
            engine::SpringPanel::Begin(panel->gameObject(), n, kSpringStrength);
    }
};

std::optional<ScrollSpace> SpaceOf(engine::ScrollView* view) {
    if (!view) return std::nullopt;
    engine::Panel* panel = view->panel();
    if (!panel) return std::nullopt;
    return ScrollSpace{view, panel};
}

// Where the panel's object goes for target corner `corner` to meet the window's, the padding applied on
// the chosen axes.
Vector3 AlignedPosition(const ScrollSpace& space, const engine::Widget& target, int corner, float padX,
                        float padY) {
    Vector3 T = space.W(target.worldCorners()[static_cast<size_t>(corner)]);
    Vector3 P = space.Corner(corner);
    return space.Moved(T.x - P.x - padX, T.y - P.y - padY);
}

void AlignCorner(engine::Widget* target, engine::ScrollView* view, int corner, float padX, float padY,
                 bool immediate = false) {
    auto space = SpaceOf(view);
    if (!space || !target) return;
    space->MoveTo(AlignedPosition(*space, *target, corner, padX, padY), immediate);
}

// Halves rounded to even (nearbyint in the default rounding mode).
int HeightFor(float value) {
    constexpr float kLargest = 1e9f;
    return static_cast<int>(std::nearbyint(std::isfinite(value) ? std::fmin(value, kLargest) : 0.0f));
}

// A rotation about z that turns the up axis from `start` towards `end`.
engine::Quaternion LineRotation(Vector3 start, Vector3 end) {
    Vector3 d = end - start;
    float length = d.Magnitude();
    Vector3 u = length > 0.00001f ? d / length : Vector3::zero();
    float a = Vector3::Angle(u, Vector3::up());
    return engine::Quaternion::Euler(0, 0, start.x < end.x ? -a : a);
}

engine::Routine Repeat(int repeats, std::function<void()> work) {
    for (int i = 0; i < repeats; ++i) {
        work();
        co_yield engine::NextFrame{};
    }
}

// Repeats a move of a widget on a scroll view; both are held as handles, so a destroyed one reads none.
engine::Routine RepeatOn(engine::Widget* target, engine::ScrollView* view, int repeats,
                         std::function<void(engine::Widget*, engine::ScrollView*)> move) {
    engine::Ref<engine::Widget> t = target;
    engine::Ref<engine::ScrollView> v = view;
    return Repeat(repeats, [t, v, move] { move(t.get(), v.get()); });
}

}  // namespace

// ---- null-safe setters --------------------------------------------------------------------------------

void UITools::SetActive(engine::Component* beh, bool active) {
    if (beh && beh->gameObject()) beh->gameObject()->SetActive(active);
}
void UITools::SetActive(engine::SceneObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}
void UITools::SetActive(engine::Transform* trans, bool active) {
    if (trans) SetActive(trans->gameObject(), active);
}
void UITools::SetActive(engine::Widget* widget, bool active) {
    SetActive(static_cast<engine::Component*>(widget), active);
}

// The widgets' setters change nothing when the value is the same.
void UITools::ChangeSprite(engine::Sprite* sprite, const std::string& spriteName) {
    if (sprite) sprite->SetSpriteName(spriteName);
}

void UITools::ChangeText(engine::Label* label, const std::optional<std::string>& text) {
    if (label) label->SetText(text.value_or(std::string()));
}

void UITools::ChangeText(engine::Label* label, int text) {
    ChangeText(label, std::optional(std::to_string(text)));
}

void UITools::SetColor(engine::Widget* widget, engine::Color color) {
    if (widget) widget->SetColor(color);
}

void UITools::SetScreenPosition(engine::Widget* widget, Vector3 screenPos) {
    if (!widget) return;
    engine::InputCamera* camera = engine::InputCamera::mainCamera();
    if (camera) widget->transform().SetPosition(camera->ScreenToWorldPoint(screenPos));
}

void UITools::ChangeStyle(UIStyledItem* style, const std::string& styleName) {
    if (style) style->SetStyle(styleName);
}

void UITools::ChangeStyle(engine::Widget* widget, const std::string& styleName) {
    if (widget) ChangeStyle(widget->GetComponent<UIStyledItem>(), styleName);
}

// ---- scroll moves -------------------------------------------------------------------------------------

void UITools::CenterOnScroll(engine::Transform* target, engine::ScrollView* mScrollView) {
    auto space = SpaceOf(mScrollView);
    if (!space || !target) return;
    auto pc = space->panel->worldCorners();
    Vector3 T = space->W(target->position());
    Vector3 P = space->W(Mid(pc[0], pc[2]));
    space->MoveTo(space->Moved(T.x - P.x, T.y - P.y), false);
}

void UITools::CenterWidgetOnScroll(engine::Widget* target, engine::ScrollView* mScrollView) {
    engine::Log::Info("CenterWidgetOnScroll " + (target ? target->name() : std::string("(none)")));
    auto space = SpaceOf(mScrollView);
    if (!space || !target) return;
    auto tc = target->worldCorners();
    auto pc = space->panel->worldCorners();
    Vector3 T = space->W(Mid(tc[0], tc[2]));
    Vector3 P = space->W(Mid(pc[0], pc[2]));
    engine::Log::Info("Local Offset " + VectorText(T - P));
    engine::Log::Info("centerPanel " + VectorText(P) + " Center target " + VectorText(T));
    space->MoveTo(space->Moved(T.x - P.x, T.y - P.y), false);
}

void UITools::AlignToLeftOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding,
                                  bool alignImediate) {
    AlignCorner(target, mScrollView, 0, padding, padding, alignImediate);
}

void UITools::AlignToLeftOnScrollVisible(engine::Widget* target, engine::ScrollView* mScrollView,
                                         engine::Table* table, float padding, bool alignImediate) {
    auto space = SpaceOf(mScrollView);
    if (!space || !target) return;
    Vector3 A = AlignedPosition(*space, *target, 0, padding, padding);
    if (!table) {
        space->MoveTo(A, alignImediate);
        return;
    }
    engine::WidgetBounds bounds = engine::Widget::CalculateAbsoluteWidgetBounds(table->gameObject());
    Vector3 M = space->W(bounds.max);
    Vector3 P2 = space->Corner(2);
    Vector3 B = space->Moved(M.x - P2.x - padding, M.y - P2.y - padding);
    Vector3 chosen = B.x > A.x ? B : A;
    engine::Log::Info(VectorText(chosen));
    engine::Log::Info(VectorText(B));
    space->MoveTo(chosen, alignImediate);
}

void UITools::AlignToRightOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding) {
    AlignCorner(target, mScrollView, 2, padding, padding);
}

void UITools::AlignToTopOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding) {
    if (!SpaceOf(mScrollView)) return;
    if (!target) {
        engine::Log::Info("null exit");
        return;
    }
    AlignCorner(target, mScrollView, 1, 0, padding);
}

void UITools::AlignToBottomOnScroll(engine::Widget* target, engine::ScrollView* mScrollView, float padding) {
    AlignCorner(target, mScrollView, 0, 0, padding);
}

// ---- repeating routines -------------------------------------------------------------------------------

engine::Routine UITools::DoCenterOnScroll(engine::Transform* target, engine::ScrollView* mScrollView,
                                          int repeats) {
    engine::Ref<engine::SceneObject> object = target ? target->gameObject() : nullptr;
    engine::Ref<engine::ScrollView> view = mScrollView;
    return Repeat(repeats, [object, view] { CenterOnScroll(object ? &object->transform() : nullptr, view); });
}

engine::Routine UITools::DoCenterOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                          int repeats) {
    return DoCenterOnScroll(target ? &target->transform() : nullptr, mScrollView, repeats);
}

engine::Routine UITools::DoAlignToTopOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                              float padding, int repeats) {
    return RepeatOn(target, mScrollView, repeats, [padding](engine::Widget* t, engine::ScrollView* v) {
        AlignToTopOnScroll(t, v, padding);
    });
}

engine::Routine UITools::DoAlignToLeftOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                               float padding, int repeats) {
    return RepeatOn(target, mScrollView, repeats, [padding](engine::Widget* t, engine::ScrollView* v) {
        AlignToLeftOnScroll(t, v, padding, false);
    });
}

engine::Routine UITools::DoAlignToRightOnScroll(engine::Widget* target, engine::ScrollView* mScrollView,
                                                float padding, int repeats) {
    return RepeatOn(target, mScrollView, repeats, [padding](engine::Widget* t, engine::ScrollView* v) {
        AlignToRightOnScroll(t, v, padding);
    });
}

engine::Routine UITools::DoAlignToLeftOnScrollVisible(engine::Widget* target, engine::ScrollView* mScrollView,
                                                      engine::Table* table, float padding, int repeats) {
    engine::Ref<engine::Table> tab = table;
    return RepeatOn(target, mScrollView, repeats, [tab, padding](engine::Widget* t, engine::ScrollView* v) {
        AlignToLeftOnScrollVisible(t, v, tab, padding, false);
    });
}

engine::Routine UITools::DoReposition(engine::Table* table, int repeats) {
    engine::Ref<engine::Table> tab = table;
    auto reposition = [tab] {
        if (tab) tab->Reposition();
    };
    reposition();
    co_yield Repeat(repeats, reposition);
}

// ---- lines --------------------------------------------------------------------------------------------

void UITools::Line(engine::Sprite* sprite, Vector3 start, Vector3 end) {
    if (!sprite) return;
    auto corners = sprite->worldCorners();
    float h = std::fabs(corners[0].y - corners[1].y);
    // A sprite without height in the world has no scale to stretch by; it keeps its height.
    if (h > 0)
        sprite->SetHeight(HeightFor((end - start).Magnitude() / h * static_cast<float>(sprite->height())));
    sprite->transform().SetPosition(start);
    sprite->transform().SetRotation(LineRotation(start, end));
}

void UITools::LineLocalSpace(engine::Sprite* sprite, Vector3 start, Vector3 end) {
    if (!sprite) return;
    sprite->SetHeight(HeightFor((end - start).Magnitude()));
    sprite->transform().SetLocalPosition(start);
    sprite->transform().SetLocalRotation(LineRotation(start, end));
}
