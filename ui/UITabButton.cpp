#include "ui/UITabButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "ui/UIStyledItem.h"
#include "ui/UITabController.h"
#include "ui/UITools.h"

namespace {
constexpr float kColorDuration = 0.15f;
}

void UITabButton::StyleChange::Apply(bool isActive) const {
    UITools::ChangeStyle(item.get(), isActive ? styleNameActive : styleNameNotActive);
}

UITabButton::UITabButton(const UITabButton& other)
    : ButtonColor(other),
      onSelected(other.onSelected),
      activeColor(other.activeColor),
      tabLayer(other.tabLayer),
      changeSpriteNames(other.changeSpriteNames),
      activeSpriteName(other.activeSpriteName),
      disabledSpriteName(other.disabledSpriteName),
      styles(other.styles) {}

void UITabButton::SetController(UITabController* controller) {
    controller_ = controller;
}

void UITabButton::SetIsActive(bool value) {
    engine::Log::Info("Tab " + name() + " isActive " + (value ? "True" : "False"));
    isActive_ = value;
    UpdateColor(value, true);
}

void UITabButton::UpdateColor(bool shouldBeEnabled, bool immediate) {
    if (!isInitialised()) Init();
    engine::Color color = shouldBeEnabled ? activeColor : disabledColor;
    if (engine::SceneObject* target = tweenTarget.get()) {
        if (changeSpriteNames)
            if (auto* sprite = target->GetComponent<engine::Sprite>())
                sprite->SetSpriteName(shouldBeEnabled ? activeSpriteName : disabledSpriteName);
        TweenColorOn(target, kColorDuration, color, immediate);
    }
    UITools::SetColor(GetComponent<engine::Widget>(), color);
    for (const auto& change : styles) change.Apply(shouldBeEnabled);
}

void UITabButton::OnPress(bool isPressed) {
    if (!isActive_) ButtonColor::OnPress(isPressed);
}

void UITabButton::OnHover(bool) {}

void UITabButton::OnDragOver(engine::SceneObject* dragged) {
    if (!isActive_) ButtonColor::OnDragOver(dragged);
}

void UITabButton::OnDragOut(engine::SceneObject* dragged) {
    if (!isActive_) ButtonColor::OnDragOut(dragged);
}

void UITabButton::OnSelect(bool selected) {
    if (!isActive_) ButtonColor::OnSelect(selected);
}

void UITabButton::OnClick() {
    if (UITabController* c = controller()) c->OnTabSelected(this);
    onSelected.Invoke(this);
}
