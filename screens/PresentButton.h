#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/UIStyledItem.h"

namespace engine {
class Label;
}
class Particle2D;

// The free gift as a button: its amount while it is due, a countdown rewritten once a second of real time
// otherwise. A tap collects a due gift; one that is not due only says when it will be.
class PresentButton : public engine::Component {
public:
    engine::Ref<engine::Label> coinText;
    // Optional: shown when the gift is collected.
    engine::Ref<Particle2D> particle;
    UIStyledItem::StyleSet active;
    UIStyledItem::StyleSet notActive;
    // Collects on every tap, due or not.
    bool isAlwaysActive = false;
    // Whether the gift was due at the last look.
    bool isButtonActive = false;
    float timeTillSetTime = 0;

    void OnClick();

protected:
    void OnEnable() override { UpdateButton(); }
    void Update() override;

private:
    void UpdateButton();
    void SetTimeToButton(bool force);
};
