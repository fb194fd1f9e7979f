#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TouchHandler.h"

namespace engine {

class SceneObject;

// Colours a target widget by the state of a touch control: its own colour when normal, `hover` under
// the pointer, `pressed` while held and `disabledColor` when disabled, changing through a colour tween
// of `duration` seconds.
class ButtonColor : public Component, public TouchHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The object whose widget is coloured; none means the button's own object.
    Ref<SceneObject> tweenTarget;
    Color hover = Color::FromBytes(225, 200, 150);
    Color pressed = Color::FromBytes(183, 163, 123);
    Color disabledColor = Color::gray();
    float duration = 0.2f;

    ButtonColor() = default;
    ButtonColor(const ButtonColor& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ButtonColor>(*this); }

    // The target's colour when the button was first set up.
    Color defaultColor();
    void SetDefaultColor(Color color);
    bool isInitialised() const { return initialised_; }
    // Takes the target and its current colour; done on first use.
    void Init();

    virtual bool isEnabled() const { return enabled(); }
    virtual void SetIsEnabled(bool value) { SetEnabled(value); }

    State state() const { return state_; }
    void SetState(State state, bool instant);
    // The target object (the tween target, else the own object).
    SceneObject* target() const;
    // Whether the controller's selection or the mouse rests on this button; none with touches, which
    // hover nothing.
    std::optional<bool> HoveredNow() const;

    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;
    void OnSelect(bool selected) override;
    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Color ColorFor(State state);
    void TweenTo(Color color, bool instant);
    // Tweens the target's colour over `seconds`; instant sets it at once and leaves the tween stopped.
    static void TweenColorOn(SceneObject* target, float seconds, Color color, bool instant);
    // The component is enabled and its object has an enabled hit area.
    bool EnabledWithHitArea() const;

private:
    bool initialised_ = false;
    Color defaultColor_ = Color::white();
    State state_ = State::Normal;
};

// A touch control with a click notification. It takes touches only while its component is enabled and
// its object has an enabled hit area.
class Button : public ButtonColor {
public:
    Delegate<void()> onClick;

    Button() = default;
    Button(const Button& other) : ButtonColor(other), onClick(other.onClick) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    bool isEnabled() const override;
    // Switches the hit area, or the component itself when there is none.
    void SetIsEnabled(bool value) override;

    void OnClick() override;

protected:
    void OnEnable() override;
};

}  // namespace engine
