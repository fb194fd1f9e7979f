#include "engine/render/Timeline.h"

#include <algorithm>

#include "engine/core/EngineWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct ActionItem final : TimelineItem {
    std::function<void()> action;
    void OnItemStart() override {
        if (action) action();
    }
};
}  // namespace

TimelineItem& Timeline::AddItem(std::unique_ptr<TimelineItem> item) {
    if (!item) item = std::make_unique<TimelineItem>();
    items_.push_back(std::move(item));
    return *items_.back();
}

TimelineItem& Timeline::AddAction(float time, std::function<void()> action) {
    auto& item = AddItem<ActionItem>();
    item.startTime = time;
    item.action = std::move(action);
    return item;
}

float Timeline::duration() const {
    float end = duration_;
    for (const auto& item : items_) end = std::max(end, item->startTime + std::max(0.0f, item->duration));
    return end;
}

void Timeline::Play() {
    playing_ = true;
    time_ = 0;
    ++playCount_;
    ++playId_;
    for (auto& item : items_) item->started_ = item->ended_ = false;
    if (!isActiveAndEnabled()) {
        // It would never advance: whoever waits for it must not wait for ever.
        Log::Warning("Timeline " + name() + " played while inactive: it ends at once");
        Finish();
        return;
    }
    RunItems();
}

void Timeline::Stop() {
    playing_ = false;
}

void Timeline::Update() {
    Advance(useUnscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Timeline::OnDisable() {
    // A play cut short ends now; one whose object goes away ends with it.
    if (playing_ && !gameObject()->IsBeingDestroyed()) Finish();
}

void Timeline::Advance(float dt) {
    if (!playing_) return;
    time_ += std::max(0.0f, dt);
    if (!RunItems()) return;
    if (time_ + 1e-6f < duration()) return;
    Finish();
}

void Timeline::Finish() {
    float length = duration();
    time_ = std::max(time_, length);
    if (!RunItems()) return;
    playing_ = false;
    time_ = length;
    FinishedEventArgs args{length};
    EngineWorld::Get().Call(this, "Timeline finished", [&] { finished.Invoke(*this, args); });
}

bool Timeline::RunItems() {
    unsigned long long play = playId_;
    Ref<Component> self(this);
    // Whether the play goes on: an item may stop or restart it, or destroy the timeline.
    auto goesOn = [&] { return self && playing_ && play == playId_; };
    // Items may be added while playing; index access keeps that safe.
    for (size_t i = 0; i < items_.size(); ++i) {
        TimelineItem& item = *items_[i];
        if (item.ended_ || time_ + 1e-6f < item.startTime) continue;
        float end = item.startTime + std::max(0.0f, item.duration);
        auto& w = EngineWorld::Get();
        if (!item.started_) {
            item.started_ = true;
            w.Call(this, "timeline item", [&] { item.OnItemStart(); });
            if (!goesOn()) return false;
        }
        bool done = time_ + 1e-6f >= end;
        float progress = done || item.duration <= 0 ? 1.0f : (time_ - item.startTime) / item.duration;
        w.Call(this, "timeline item", [&] { item.OnItemUpdate(progress); });
        if (!goesOn()) return false;
        if (done) {
            item.ended_ = true;
            w.Call(this, "timeline item", [&] { item.OnItemEnd(); });
            if (!goesOn()) return false;
        }
    }
    return true;
}

}  // namespace engine
