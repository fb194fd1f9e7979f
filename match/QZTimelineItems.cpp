/*
 * Applies timeline items to sprites, labels and scene objects: the event items act once in
 * OnItemStart, while the tweens follow the progress passed to OnItemUpdate.
 */
#include "match/QZTimelineItems.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void QZTweenFill::Fill(float value) const {
    if (engine::Sprite* sprite = widget.get()) sprite->SetFillAmount(value);
}

void QZTweenFill::OnItemStart() {
    Fill(from);
}

void QZTweenFill::OnItemUpdate(float progress) {
    // From 0.2 to 0.7 with linear easing, progress 0.5 gives 0.45.
    Fill(from + (to - from) * engine::Easing::Evaluate(easeType, progress));
}

// Sets the exact end value, whatever progress the last update had.
void QZTweenFill::OnItemEnd() {
    Fill(to);
}

void QZActionSetTextEvent::OnItemStart() {
    if (engine::Label* label = to.get()) label->SetText(text);
}

void QZTweenPositionObjects::OnItemUpdate(float progress) {
    engine::SceneObject* moved = object.get();
    if (!moved || !fromTrans || !toTrans) return;
    // Both ends are read again on each update, so the path follows anchors that move during the
    // tween.
    engine::Vector3 start = fromTrans->transform().position() + fromOffset;
    engine::Vector3 end = toTrans->transform().position() + toOffset;
    moved->transform().SetPosition(start + (end - start) * progress);
}

void QZActionMatchPositionEvent::OnItemStart() {
    engine::SceneObject* moved = transform.get();
    if (!moved || !match) return;
    engine::Vector3 position = moved->transform().position();
    engine::Vector3 target = match->transform().position();
    // An axis without its flag keeps the object's current coordinate.
    if (matchx) position.x = target.x;
    if (matchy) position.y = target.y;
    if (matchz) position.z = target.z;
    moved->transform().SetPosition(position);
}
