#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class UIStyledItem;
class UITabController;

// A tab of a tab strip. It colours itself (and may swap its sprite and restyle items) by whether it is
// the active tab; an active tab shows no press feedback, and no tab shows hover feedback.
class UITabButton : public engine::ButtonColor {
public:
    using OnTabSelectedDelegate = engine::Delegate<void(UITabButton*)>;

    struct StyleChange {
        engine::Ref<UIStyledItem> item;
        std::string styleNameActive;
        std::string styleNameNotActive;

        void Apply(bool isActive) const;
    };

    OnTabSelectedDelegate onSelected;
    // disabledColor (the toolkit's, (0.5, 0.5, 0.5, 1)) is the colour of an inactive tab.
    engine::Color activeColor = engine::Color::white();
    engine::Ref<engine::SceneObject> tabLayer;
    bool changeSpriteNames = false;
    std::string activeSpriteName;
    std::string disabledSpriteName;
    std::vector<StyleChange> styles;

    UITabButton() = default;
    UITabButton(const UITabButton& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UITabButton>(*this); }

    UITabController* controller() const { return controller_.get(); }
    void SetController(UITabController* controller);

    bool isActive() const { return isActive_; }
    // Logs the change and recolours at once.
    void SetIsActive(bool value);
    void UpdateColor(bool shouldBeEnabled, bool immediate);

    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;
    void OnDragOver(engine::SceneObject* dragged) override;
    void OnDragOut(engine::SceneObject* dragged) override;
    void OnSelect(bool selected) override;
    void OnClick() override;

private:
    engine::Ref<UITabController> controller_;
    bool isActive_ = false;
};
