/*
 * Shows timed text messages: a message appears with an eased movement, holds, then switches its
 * own object off. ShowWithDuration sets the text and creates a routine, which Update advances
 * frame by frame. The central message grows in scale while the side message slides into place;
 * both share one routine that differs only in the function applied to the progress value.
 */
#include "match/GameScreenMessage.h"

#include <algorithm>

#include "engine/core/Easing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/QZ.h"

namespace {
// The shared shape of both messages: the appearing half second, eased by `apply`, then the hold.
template <class Apply>
engine::Routine AppearHoldHide(engine::SceneObject* self, float seconds, Apply apply) {
    float clock = 0;
    while (clock <= GameScreenCentralMessage::kAppear) {
        clock += engine::Time::DeltaTime();
        // Progress is twice the clock, so 0.25 seconds gives 0.5. The last pass runs past the half
        // second, and the clamp turns that into exactly 1, so the movement ends in its final pose.
        apply(std::clamp(2 * clock, 0.0f, 1.0f));
        co_yield engine::NextFrame{};
    }
    // The hold has its own clock, so a duration of 2 keeps the message up for about 2.5 seconds in
    // all.
    clock = 0;
    while (clock <= seconds) {
        clock += engine::Time::DeltaTime();
        co_yield engine::NextFrame{};
    }
    self->SetActive(false);
}
}  // namespace

void GameScreenCentralMessage::ShowWithDuration(const std::string& text, float seconds) {
    Init(text);
    action = Animate(seconds);
    // The first step is taken at once, so the message does not wait for the next Update to take
    // its starting pose.
    QZ::UpdateEnumerator(action);
}

void GameScreenCentralMessage::Init(const std::string& text) {
    // Drops a running animation, which would otherwise hide the new text when its own time ran
    // out. Called alone, Init leaves the message up until Hide.
    action = engine::Routine();
    if (engine::Label* l = label.get()) l->SetText(text);
    gameObject()->SetActive(true);
}

void GameScreenCentralMessage::Hide() {
    gameObject()->SetActive(false);
}

void GameScreenCentralMessage::Update() {
    QZ::UpdateEnumerator(action);
}

engine::Routine GameScreenCentralMessage::Animate(float seconds) {
    engine::Ref<engine::SceneObject> mover = moverTransform;
    // The routine outlives this call, so the mover is captured by value as a reference that can be
    // checked. The elastic curve swings past full size before it settles at 1.
    return AppearHoldHide(gameObject(), seconds, [mover](float t) {
        const float e = engine::Easing::OutElastic(t);
        if (engine::SceneObject* m = mover.get()) m->transform().SetLocalScale({e, e, e});
    });
}

void GameScreenMessage::ShowWithDuration(const std::string& text, float seconds) {
    Init(text);
    action = Animate(seconds);
    QZ::UpdateEnumerator(action);
}

void GameScreenMessage::Init(const std::string& text) {
    // As with the central message, an earlier routine must not switch off the new text.
    action = engine::Routine();
    if (engine::Label* l = label.get()) l->SetText(text);
    gameObject()->SetActive(true);
}

void GameScreenMessage::Hide() {
    gameObject()->SetActive(false);
}

void GameScreenMessage::Update() {
    QZ::UpdateEnumerator(action);
}

engine::Routine GameScreenMessage::Animate(float seconds) {
    engine::Ref<engine::SceneObject> mover = moverTransform;
    const engine::Vector3 from = startPosLocalOffset;
    // The offset shrinks to zero as the easing reaches 1: from (0, 100, 0), an eased value of 0.75
    // gives (0, 25, 0).
    return AppearHoldHide(gameObject(), seconds, [mover, from](float t) {
        const float e = engine::Easing::OutCirc(t);
        if (engine::SceneObject* m = mover.get()) m->transform().SetLocalPosition(from * (1 - e));
    });
}
