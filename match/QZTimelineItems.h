#pragma once
#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Timeline.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

// An item of a timeline, reached only while its timeline lives (the timeline owns its items).
template <class T>
struct TimelineItemRef {
    engine::Ref<engine::Timeline> timeline;
    T* item = nullptr;

    T* get() const { return timeline ? item : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

// The items the result screen's timelines are made of; each is set up by the scene and, where the
// showing decides, by the screen before the timeline plays. Missing widgets or objects are skipped.

// Eases the sprite's fill from `from` to `to` over the item (the sprite clamps it to 0..1).
class QZTweenFill : public engine::TimelineItem {
public:
    engine::Ref<engine::Sprite> widget;
    float from = 0;
    float to = 1;
    engine::EaseType easeType = engine::EaseType::Linear;

    void OnItemStart() override;
    void OnItemUpdate(float progress) override;
    void OnItemEnd() override;

private:
    void Fill(float value) const;
};

// Sets the label's text when fired.
class QZActionSetTextEvent : public engine::TimelineItem {
public:
    std::string text;
    engine::Ref<engine::Label> to;

    void OnItemStart() override;
};

// Moves `object` from `fromTrans`'s position plus `fromOffset` to `toTrans`'s plus `toOffset`.
class QZTweenPositionObjects : public engine::TimelineItem {
public:
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::SceneObject> fromTrans;
    engine::Ref<engine::SceneObject> toTrans;
    engine::Vector3 fromOffset;
    engine::Vector3 toOffset;

    void OnItemUpdate(float progress) override;
};

// Moves `transform` to the position of `match` on the flagged axes when fired.
class QZActionMatchPositionEvent : public engine::TimelineItem {
public:
    engine::Ref<engine::SceneObject> transform;
    engine::Ref<engine::SceneObject> match;
    bool matchx = true;
    bool matchy = true;
    bool matchz = false;

    void OnItemStart() override;
};
