#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The shop's free gift: green with the amount while it is due, red with the time left while it is not.
class FreeCoinsButton : public engine::Component {
public:
    engine::Ref<engine::Label> coinText;
    engine::Ref<engine::Sprite> button;
    bool isButtonActive = false;

    void UpdateButton();
    void OnClick();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool known_ = false;
};

// One-time coins for liking the game's social page; the button hides itself once the page is liked.
class FBLikeButton : public engine::Component {
public:
    engine::Ref<engine::Label> ballText;
    // The object shown while the page is not liked; the button's own object when unset.
    engine::Ref<engine::SceneObject> target;

    void OnClick();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Follow();
    bool labelled_ = false;
};
