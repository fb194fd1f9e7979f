#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class UITabButton;

// A tab strip: tab buttons, each paired with the page it shows. Exactly the selected tab's page is active
// after a selection. A selection made before the strip starts is shown when it becomes active.
class UITabController : public engine::Component {
public:
    struct TabItem {
        engine::Ref<UITabButton> button;
        engine::Ref<engine::SceneObject> layer;
    };

    engine::Ref<UITabButton> activeTab;
    bool started = false;
    std::vector<TabItem> tabs;

    void SelectTab(UITabButton* selected);
    void OnTabSelected(UITabButton* selected);
    // The page of the first tab item of that button, or null.
    engine::SceneObject* GetLayerForTab(const UITabButton* tab) const;

protected:
    void Start() override;
    void OnEnable() override;
};
