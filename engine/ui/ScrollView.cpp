/*
 * Answers which axes the view may move on and finds the panel beside it; it moves nothing itself.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Panel.h"

namespace engine {

bool ScrollView::canMoveHorizontally() const {
    // Under Custom only zero or non-zero counts, not sign or size, so the default {1, 0} allows
    // horizontal movement alone.
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

bool ScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0);
}

Panel* ScrollView::panel() const {
    return GetComponent<Panel>();
}

}  // namespace engine
