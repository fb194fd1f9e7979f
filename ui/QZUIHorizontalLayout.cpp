/*
 * Spreads the object's child widgets over the container in columns of equal width. Enabling and
 * screen changes both lead to LayoutTwice, which restarts the routine that calls Layout now and
 * one frame later. Layout fills mChildren when it finds it empty and otherwise works from that
 * list.
 */
#include "ui/QZUIHorizontalLayout.h"

#include <algorithm>
#include <cctype>

namespace {
// Names as a person reads them: letters compared without case first.
bool NameBefore(const engine::Ref<engine::SceneObject>& a, const engine::Ref<engine::SceneObject>& b) {
    const std::string& x = a->name();
    const std::string& y = b->name();
    auto lower = [](unsigned char c) { return std::tolower(c); };
    bool less = std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                             [&](char p, char q) { return lower(p) < lower(q); });
    bool greater = std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(),
                                                [&](char p, char q) { return lower(p) < lower(q); });
    // Names that differ only in case fall back to the exact comparison, which keeps the order
    // definite: "apple" comes before "Banana", and "Item" before "item".
    return less || (!greater && x < y);
}
}  // namespace

void QZUIHorizontalLayout::Awake() {
    engine::Ref<QZUIHorizontalLayout> self = this;
    screenChanges_.Start([self] {
        if (self) self->OnChange();
    });
}

void QZUIHorizontalLayout::OnDestroy() {
    screenChanges_.Stop();
}

void QZUIHorizontalLayout::OnChange() {
    if (gameObject()->activeInHierarchy()) LayoutTwice();
}

void QZUIHorizontalLayout::LayoutTwice() {
    // Drops a second pass still pending from an earlier call, so repeated changes do not pile up
    // routines.
    StopAllRoutines();
    // A disabled layout lays nothing out, so there is nothing to start.
    if (isActiveAndEnabled()) StartRoutine(LayoutRoutine());
}

engine::Routine QZUIHorizontalLayout::LayoutRoutine() {
    Layout();
    co_yield engine::NextFrame{};
    Layout();
    co_yield engine::NextFrame{};
}

void QZUIHorizontalLayout::Layout() {
    if (!isActiveAndEnabled() || !container) return;
    // A list filled beforehand skips the filter and the sort. If every child in it is destroyed,
    // the next call gathers afresh.
    if (mChildren.empty()) {
        for (engine::SceneObject* child : gameObject()->Children())
            if (child->GetComponent<engine::Widget>() && (!hideInactive || child->activeInHierarchy()))
                mChildren.emplace_back(child);
        if (sorted) std::stable_sort(mChildren.begin(), mChildren.end(), NameBefore);
    }
    std::erase_if(mChildren, [](const engine::Ref<engine::SceneObject>& c) { return !c; });
    if (mChildren.empty()) return;

    const int n = static_cast<int>(mChildren.size());
    // Whole pixels: a width of 100 over 3 children gives 33 each and leaves 1 at the right.
    const int share = container->width() / n;
    const float x0 = container->localCorners()[0].x;
    for (int i = 0; i < n; ++i) {
        auto* widget = mChildren[static_cast<size_t>(i)]->GetComponent<engine::Widget>();
        if (!widget) continue;
        widget->SetWidth(share);
        float w = static_cast<float>(widget->width());
        engine::Vector3 p = widget->transform().localPosition();
        // Column edge plus pivot offset: with x0 = -150, w = 100 and a pivot offset of 0.5, the
        // child at i = 1 lands at -150 + 100 + 50 = 0.
        p.x = x0 + static_cast<float>(i) * w + widget->pivotOffset().x * w;
        widget->transform().SetLocalPosition(p);
    }
}
