/*
 * Chooses one entry of a scrolling table and brings it to the middle of the view. Recenter and
 * Move pick an entry from the active children and hand it to CenterOn, which records it in
 * centered_ and starts the scrolling. The choice is therefore known before the view has arrived.
 */
#include "ui/UICenterOnChild.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "ui/UITools.h"

std::vector<engine::SceneObject*> UICenterOnChild::ShownEntries() const {
    std::vector<engine::SceneObject*> shown;
    // Inactive children are left out, so positions in this list, and the steps of Move, count
    // shown entries only.
    for (engine::SceneObject* child : gameObject()->Children())
        if (child->activeSelf()) shown.push_back(child);
    return shown;
}

void UICenterOnChild::CenterOn(engine::SceneObject* entry) {
    // Only direct children pass; an object nested deeper in an entry is ignored.
    if (!entry || entry->parent() != gameObject()) return;
    centered_ = entry;
    UITools::CenterOnScroll(&entry->transform(), scrollView.get());
}

void UICenterOnChild::Recenter() {
    // The spring may still be on its way to the centred entry: that entry is where it stops.
    if (engine::SceneObject* entry = centered_.get(); entry && entry->activeSelf()) {
        CenterOn(entry);
        return;
    }
    // The former choice is gone or hidden, so it is forgotten even if no shown entry can replace
    // it.
    centered_ = nullptr;
    engine::ScrollView* view = scrollView.get();
    engine::Panel* panel = view ? view->panel() : nullptr;
    std::vector<engine::SceneObject*> shown = ShownEntries();
    if (shown.empty()) return;
    // Without a view or panel there is no middle to measure from, and the first shown entry is
    // taken.
    engine::SceneObject* nearest = shown.front();
    if (panel) {
        auto corners = panel->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the panel.
        engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        float best = std::numeric_limits<float>::max();
        for (engine::SceneObject* entry : shown) {
            float distance = engine::Vector3::Distance(entry->transform().position(), middle);
            // The strict comparison lets the earlier entry win when two are equally near.
            if (distance < best) {
                best = distance;
                nearest = entry;
            }
        }
    }
    CenterOn(nearest);
}

void UICenterOnChild::Move(int steps) {
    std::vector<engine::SceneObject*> shown = ShownEntries();
    if (shown.empty()) return;
    auto at = std::find(shown.begin(), shown.end(), centered_.get());
    // When nothing is centred, or the centred entry is hidden, counting starts at the first shown
    // entry, so Move(1) then goes to the second. With three entries and the second centred,
    // Move(5) clamps 6 to 2, the last.
    const int from = at == shown.end() ? 0 : static_cast<int>(at - shown.begin());
    const int to = std::clamp(from + steps, 0, static_cast<int>(shown.size()) - 1);
    CenterOn(shown[static_cast<size_t>(to)]);
}
