#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace engine {

ButtonColor::ButtonColor(const ButtonColor& other)
    : Component(),
      TouchHandler(),
      hover(other.hover),
      pressed(other.pressed),
      disabledColor(other.disabledColor),
      duration(other.duration) {
    // A target inside the original's own object means the copy's own object.
    if (other.tweenTarget && other.tweenTarget.get() != other.gameObject()) tweenTarget = other.tweenTarget;
}

SceneObject* ButtonColor::target() const {
    return tweenTarget ? tweenTarget.get() : gameObject();
}

void ButtonColor::Init() {
    initialised_ = true;
    if (!tweenTarget) tweenTarget = gameObject();
    SceneObject* t = target();
    Widget* w = t ? t->GetComponent<Widget>() : nullptr;
    if (w) defaultColor_ = w->color();
}

Color ButtonColor::defaultColor() {
    if (!initialised_) Init();
    return defaultColor_;
}

void ButtonColor::SetDefaultColor(Color color) {
    if (!initialised_) Init();
    defaultColor_ = color;
}

Color ButtonColor::ColorFor(State state) {
    switch (state) {
        case State::Hover:
            return hover;
        case State::Pressed:
            return pressed;
        case State::Disabled:
            return disabledColor;
        case State::Normal:
            break;
    }
    return defaultColor();
}

void ButtonColor::TweenColorOn(SceneObject* target, float seconds, Color color, bool instant) {
    TweenColor* tc = TweenColor::Begin(target, seconds, color);
    if (tc && instant) {
        tc->SetValue(color);
        tc->SetEnabled(false);
    }
}

void ButtonColor::TweenTo(Color color, bool instant) {
    if (SceneObject* t = target()) TweenColorOn(t, duration, color, instant);
}

bool ButtonColor::EnabledWithHitArea() const {
    if (!enabled()) return false;
    auto* area = GetComponent<HitArea>();
    return area && area->enabled();
}

void ButtonColor::SetState(State state, bool instant) {
    if (!initialised_) Init();
    if (state_ == state && !instant) return;
    state_ = state;
    TweenTo(ColorFor(state), instant);
}

void ButtonColor::Awake() {
    if (!initialised_) Init();
}

void ButtonColor::OnEnable() {
    if (!initialised_) return;
    if (std::optional<bool> hovered = HoveredNow())
        OnHover(*hovered);
    else
        SetState(State::Normal, false);
}

std::optional<bool> ButtonColor::HoveredNow() const {
    switch (InputCamera::currentScheme()) {
        case InputCamera::ControlScheme::Controller:
            return InputCamera::selectedObject() == gameObject();
        case InputCamera::ControlScheme::Mouse:
            return InputCamera::hoveredObject() == gameObject();
        case InputCamera::ControlScheme::Touch:
            break;
    }
    return std::nullopt;
}

void ButtonColor::OnDisable() {
    if (!initialised_) return;
    state_ = State::Normal;
    SceneObject* t = target();
    if (!t) return;
    if (auto* tc = t->GetComponent<TweenColor>()) {
        tc->SetValue(defaultColor_);
        tc->SetEnabled(false);
    } else if (auto* w = t->GetComponent<Widget>()) {
        w->SetColor(defaultColor_);
    }
}

void ButtonColor::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    if (isPressed) {
        SetState(State::Pressed, false);
        return;
    }
    // Released: hovered again only where a pointer or a selection can rest on the button.
    const auto* touch = InputCamera::currentTouch();
    bool over = touch && touch->current.get() == gameObject();
    bool hovered = over && (InputCamera::currentScheme() == InputCamera::ControlScheme::Controller ||
                            (InputCamera::currentScheme() == InputCamera::ControlScheme::Mouse &&
                             InputCamera::hoveredObject() == gameObject()));
    SetState(hovered ? State::Hover : State::Normal, false);
}

void ButtonColor::OnHover(bool isOver) {
    if (!isEnabled()) return;
    SetState(isOver ? State::Hover : State::Normal, false);
}

void ButtonColor::OnSelect(bool selected) {
    if (!isEnabled()) return;
    if (InputCamera::currentScheme() == InputCamera::ControlScheme::Controller)
        OnHover(selected);
    else if (!selected && InputCamera::currentScheme() == InputCamera::ControlScheme::Touch)
        OnHover(false);
}

void ButtonColor::OnDragOver(SceneObject*) {
    if (isEnabled()) SetState(State::Pressed, false);
}

void ButtonColor::OnDragOut(SceneObject*) {
    if (isEnabled()) SetState(State::Normal, false);
}

// ---- button -------------------------------------------------------------------------------------------

bool Button::isEnabled() const {
    return EnabledWithHitArea();
}

void Button::SetIsEnabled(bool value) {
    if (isEnabled() == value) return;
    if (auto* area = GetComponent<HitArea>()) {
        area->SetEnabled(value);
        SetState(value ? State::Normal : State::Disabled, false);
    } else {
        SetEnabled(value);
    }
}

void Button::OnEnable() {
    if (isEnabled())
        ButtonColor::OnEnable();
    else
        SetState(State::Disabled, true);
}

void Button::OnClick() {
    if (!isEnabled()) return;
    Delegate<void()> handlers = onClick;
    handlers.Invoke();
}

}  // namespace engine
