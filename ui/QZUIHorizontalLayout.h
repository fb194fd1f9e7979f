#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"
#include "ui/ScreenChangeWatch.h"

// Lays its child widgets out left to right in equal shares of the container's width. The children are
// gathered once (sorted by name when `sorted`); later changes among them are not noticed.
class QZUIHorizontalLayout : public engine::Component {
public:
    engine::Ref<engine::Widget> container;
    bool sorted = true;
    bool hideInactive = true;
    std::vector<engine::Ref<engine::SceneObject>> mChildren;

    void Layout();

protected:
    void Awake() override;
    void OnEnable() override { LayoutTwice(); }
    void OnDestroy() override;

private:
    void OnChange();
    // Now and again in the next frame, when the toolkit may have settled sizes.
    void LayoutTwice();
    engine::Routine LayoutRoutine();

    ScreenChangeWatch screenChanges_;
};
