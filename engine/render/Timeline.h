#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {

// Something a timeline runs at its time: started when the play reaches startTime, updated with its
// progress (0 to 1) while the play is inside [startTime, startTime + duration], ended once the play
// passes its end. An item of duration 0 is an event: start, update(1) and end in one go.
class TimelineItem {
public:
    virtual ~TimelineItem() = default;

    float startTime = 0;
    float duration = 0;

    virtual void OnItemStart() {}
    virtual void OnItemUpdate(float /*progress*/) {}
    virtual void OnItemEnd() {}

private:
    friend class Timeline;
    bool started_ = false;
    bool ended_ = false;
};

// Plays its items at their times, on real time by default (menus play while the game is paused). Each
// play raises `finished` once, so a chain of timelines never waits for ever: when it reaches its end, or
// at once when it cannot run (played while its object is inactive, then inside Play, or cut short by
// deactivating or disabling it), its remaining items then run to their end. Only Stop, and the destruction of
// its object, end a play without the event. It advances while its object is active.
class Timeline final : public Component {
public:
    struct FinishedEventArgs {
        float time = 0;  // the length that was played
    };

    Delegate<void(Timeline&, const FinishedEventArgs&)> finished;

    template <class T, class... Args>
    T& AddItem(Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        items_.push_back(std::move(item));
        return ref;
    }
    TimelineItem& AddItem(std::unique_ptr<TimelineItem> item);
    // An event item calling `action` at `time`.
    TimelineItem& AddAction(float time, std::function<void()> action);
    const std::vector<std::unique_ptr<TimelineItem>>& items() const { return items_; }

    // The longer of the set length and the end of the last item.
    float duration() const;
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

    // Starts from the beginning (items at time 0 run at once); playing again restarts.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    int playCount() const { return playCount_; }

    // Advances a playing timeline by dt seconds (the frame loop calls it in Update).
    void Advance(float dt);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Gives whether the play goes on.
    bool RunItems();
    // Runs the remaining items to their end and raises `finished`.
    void Finish();

    std::vector<std::unique_ptr<TimelineItem>> items_;
    float duration_ = 0;
    bool useUnscaledTime_ = true;
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
    unsigned long long playId_ = 0;
};

}  // namespace engine
