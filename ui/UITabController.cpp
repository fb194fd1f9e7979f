#include "ui/UITabController.h"

#include "ui/UITabButton.h"

void UITabController::SelectTab(UITabButton* selected) {
    if (started)
        OnTabSelected(selected);
    else
        activeTab = selected;
}

void UITabController::OnTabSelected(UITabButton* selected) {
    activeTab = selected;
    for (const auto& item : tabs) {
        bool isSelected = item.button.get() == selected;
        if (item.button) item.button->SetIsActive(isSelected);
        if (item.layer) item.layer->SetActive(isSelected);
    }
}

engine::SceneObject* UITabController::GetLayerForTab(const UITabButton* tab) const {
    if (!tab) return nullptr;
    for (const auto& item : tabs)
        if (item.button.get() == tab) return item.layer.get();
    return nullptr;
}

void UITabController::Start() {
    if (started) return;
    for (const auto& item : tabs)
        if (item.button) item.button->SetController(this);
    if (!activeTab && !tabs.empty()) activeTab = tabs.front().button;
    started = true;
}

void UITabController::OnEnable() {
    if (activeTab) OnTabSelected(activeTab.get());
}
