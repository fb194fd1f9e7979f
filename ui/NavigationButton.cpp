/*
 * Lets pointer events through to the toolkit's colour button only while this button is enabled,
 * and turns a click into a push or pop on the current NavigationManager. SetIsEnabled and OnEnable
 * keep the colour in step with the enabled state.
 */
#include "ui/NavigationButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "ui/NavigationManager.h"

using engine::Color;
using engine::InputCamera;

NavigationButton::NavigationButton(const NavigationButton& other)
    : ButtonColor(other),
      navigationType(other.navigationType),
      pushLayer(other.pushLayer),
      popBeforePush(other.popBeforePush),
      dragHighlight(other.dragHighlight) {}

bool NavigationButton::isEnabled() const {
    return EnabledWithHitArea();
}

void NavigationButton::SetIsEnabled(bool value) {
    // With a hit area on the object, only the area is switched and the component keeps its own
    // state.
    if (auto* area = GetComponent<engine::HitArea>())
        area->SetEnabled(value);
    else
        SetEnabled(value);
    UpdateColor(value, false);
}

void NavigationButton::UpdateColor(bool shouldBeEnabled, bool immediate) {
    if (!tweenTarget) return;
    if (!isInitialised()) Init();
    TweenColorOn(tweenTarget.get(), 0.15f, shouldBeEnabled ? defaultColor() : disabledColor, immediate);
}

void NavigationButton::OnEnable() {
    // Runs on each enabling, so colours and duration set in the scene are overwritten.
    hover = Color(1, 1, 1, 1);
    pressed = Color(150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1);
    duration = 0.1f;
    if (!isEnabled()) {
        UpdateColor(false, true);
        return;
    }
    if (!isInitialised()) return;
    if (std::optional<bool> hovered = HoveredNow())
        OnHover(*hovered);
    else
        UpdateColor(true, false);
}

void NavigationButton::OnPress(bool isPressed) {
    if (isEnabled()) ButtonColor::OnPress(isPressed);
}

void NavigationButton::OnHover(bool isOver) {
    if (isEnabled()) ButtonColor::OnHover(isOver);
}

void NavigationButton::OnSelect(bool selected) {
    if (isEnabled()) ButtonColor::OnSelect(selected);
}

// Without dragHighlight, only a touch that was pressed on this very button counts, so a drag begun
// elsewhere leaves it unlit.
bool NavigationButton::DragReaches() const {
    if (!isEnabled()) return false;
    if (dragHighlight) return true;
    const auto* touch = InputCamera::currentTouch();
    return touch && touch->pressed.get() == gameObject();
}

void NavigationButton::OnDragOver(engine::SceneObject* dragged) {
    if (DragReaches()) ButtonColor::OnDragOver(dragged);
}

void NavigationButton::OnDragOut(engine::SceneObject* dragged) {
    if (DragReaches()) ButtonColor::OnDragOut(dragged);
}

void NavigationButton::OnClick() {
    if (!isEnabled()) return;
    auto& nav = NavigationManager::instance;
    if (!nav) return;
    switch (navigationType) {
        case NavigationType::PopLayer:
            nav->Pop(false, true);
            break;
        case NavigationType::PushLayer:
            if (popBeforePush) nav->Pop(false, true);
            // nav refers to the static Ref, so this second test sees an instance that was cleared
            // while the pop ran layer code.
            if (nav) nav->Push(pushLayer.get(), false, true);
            break;
    }
}
