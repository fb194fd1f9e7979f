#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// A button that pushes or pops a layer of the screen stack without code.
class NavigationButton : public engine::ButtonColor {
public:
    enum class NavigationType { PushLayer = 0, PopLayer = 1 };

    NavigationType navigationType = NavigationType::PushLayer;
    engine::Ref<engine::SceneObject> pushLayer;
    bool popBeforePush = false;
    // disabledColor is the toolkit's, here (0.5, 0.5, 0.5, 1).
    bool dragHighlight = false;

    NavigationButton() = default;
    NavigationButton(const NavigationButton& other);
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<NavigationButton>(*this);
    }

    // Only with an enabled hit area on the object.
    bool isEnabled() const override;
    void SetIsEnabled(bool value) override;
    void UpdateColor(bool shouldBeEnabled, bool immediate);

    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;
    void OnDragOver(engine::SceneObject* dragged) override;
    void OnDragOut(engine::SceneObject* dragged) override;
    void OnSelect(bool selected) override;
    void OnClick() override;

protected:
    void OnEnable() override;

private:
    bool DragReaches() const;
};
