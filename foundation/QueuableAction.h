#pragma once
#include <functional>

// An action of the serial action queue: started with a completion callback that it calls once it has
// finished; the queue starts the next action only then.
class QueuableAction {
public:
    using OnComplete = std::function<void()>;

    virtual ~QueuableAction() = default;
    virtual void DoStart(OnComplete onComplete) = 0;
    virtual void Stop() = 0;
    // Told after the action has completed, before the next one starts.
    virtual void OnDone() = 0;
};
