/*
 * Places the object on enabling and caches the lookup of its grid, including a lookup that found
 * none.
 */
#include "ui/FitGridInPanel.h"

#include "engine/core/SceneObject.h"

engine::Grid* FitGridInPanel::myGrid() {
    if (!gridLooked_) {
        grid_ = GetComponent<engine::Grid>();
        gridLooked_ = true;
    }
    return grid_.get();
}

void FitGridInPanel::OnEnable() {
    // Remembered once: measuring from an already shifted position would move the object further
    // left at each enabling.
    if (!started) {
        initPosition = transform().localPosition();
        started = true;
    }
    if (doCentre && panel)
        transform().SetLocalPosition(
            {initPosition.x - 0.25f * panel->width(), initPosition.y, initPosition.z});
}
