#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "ui/ScreenChangeWatch.h"

// What the scale-to-fit components share: they scale their object so that the widgets under it fill a
// share of a panel along one axis, and centre it there; they fit every frame while enabled and once more
// on every screen resize or change of the screen stack (enabled or not, once created).
class PanelFitter : public engine::Component {
public:
    // Looked up among the object and its ancestors when neither it nor `widget` is set.
    engine::Ref<engine::Panel> panel;
    engine::Ref<engine::Widget> widget;
    bool schrinkOnly = false;
    engine::Transform* mTransform = nullptr;
    bool started = false;

    // One fit.
    virtual void Fit() = 0;

protected:
    void Awake() override { Setup(); }
    void Update() override { Fit(); }
    void OnDestroy() override;

    void Setup();
    // Axis 0 against the panel's bottom edge (corners 0 and 3), axis 1 against its left edge (corners 0 and
    // 1). Gives false, changing nothing, when there is no panel or no content.
    bool FitAlong(int axis, float space, bool center, float percent);

private:
    ScreenChangeWatch screenChanges_;
};
